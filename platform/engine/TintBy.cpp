/*
 * Shifts a colour over time, working from the colour the target had when the action started.
 * Because update computes from start_ and not from the current colour, steps do not add up;
 * startWithTarget must therefore run first.
 */
#include "engine/TintBy.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {
uint8_t shifted(uint8_t from, int16_t delta, float t) {
    // Clamped to the byte range: 200 with a delta of 100 gives 250 at t = 0.5, but 300 at t = 1,
    // which becomes 255.
    long value = std::lround(from + delta * t);
    return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}
}  // namespace

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* action = new TintBy();
    action->initWithDuration(duration);
    action->deltaR_ = deltaRed;
    action->deltaG_ = deltaGreen;
    action->deltaB_ = deltaBlue;
    action->autorelease();
    return action;
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(float t) {
    target_->setColor(
        Color3B(shifted(start_.r, deltaR_, t), shifted(start_.g, deltaG_, t), shifted(start_.b, deltaB_, t)));
}

}  // namespace engine
