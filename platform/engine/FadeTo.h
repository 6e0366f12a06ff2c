/*
 * Declares an action that fades opacity to a set value over its duration.
 */
#pragma once

#include <cstdint>

#include "engine/ActionInterval.h"

namespace engine {

// Changes the target's opacity to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo() = default;
    bool initWithOpacity(float duration, uint8_t opacity);

private:
    uint8_t end_ = 255;
    // Replaced by the target's opacity each time the action starts.
    uint8_t start_ = 255;
};

}  // namespace engine
