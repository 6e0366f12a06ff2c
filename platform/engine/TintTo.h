/*
 * Declares an interval action that blends between two colours.
 */
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Color.h"

namespace engine {

// Changes the target's colour to a colour.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    TintTo() = default;

private:
    // Fixed at creation and copied by clone.
    Color3B end_;
    // Read from the target at each start, so a clone does not inherit it.
    Color3B start_;
};

}  // namespace engine
