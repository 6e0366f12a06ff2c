/*
 * Fades the target from the colour it has at the start to a fixed end colour. startWithTarget
 * records the first, and update mixes the two by t.
 */
#include "engine/TintTo.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {
// Needs t within 0 to 1, or the result may not fit a byte. From 200 to 100 at t = 0.25 it gives
// 175.
uint8_t blend(uint8_t from, uint8_t to, float t) { return static_cast<uint8_t>(std::lround(from + (to - from) * t)); }
}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    action->initWithDuration(duration);
    action->end_ = color;
    action->autorelease();
    return action;
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::clone() const { return create(duration_, end_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    // Past the end the exact end colour is set, with no rounding.
    if (t >= 1.0f) {
        target_->setColor(end_);
        return;
    }
    float clamped = t < 0.0f ? 0.0f : t;
    target_->setColor(
        Color3B(blend(start_.r, end_.r, clamped), blend(start_.g, end_.g, clamped), blend(start_.b, end_.b, clamped)));
}

}  // namespace engine
