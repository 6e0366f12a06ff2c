#pragma once

#include <cstdint>

#include "engine/ActionInterval.h"
#include "engine/Color.h"

namespace engine {

// Adds a (possibly negative) amount to each colour component of the target.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    TintBy() = default;

private:
    int16_t deltaR_ = 0;
    int16_t deltaG_ = 0;
    int16_t deltaB_ = 0;
    Color3B start_;
};

}  // namespace engine
