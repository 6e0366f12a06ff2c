/*
 * Moves a target's opacity in a straight line from its value at the start to a fixed end.
 */
#include "engine/FadeTo.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithOpacity(duration, opacity);
    action->autorelease();
    return action;
}

bool FadeTo::initWithOpacity(float duration, uint8_t opacity) {
    initWithDuration(duration);
    end_ = opacity;
    return true;
}

FadeTo* FadeTo::clone() const { return create(duration_, end_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (t >= 1.0f) {
        target_->setOpacity(end_);
        return;
    }
    // The bytes are promoted to int, so fading down works: from 200 to 100 at t = 0.25 gives 175.
    // The clamp covers a t below 0, which could leave the range of uint8_t.
    float value = std::round(start_ + (end_ - start_) * t);
    target_->setOpacity(static_cast<uint8_t>(value < 0.0f ? 0.0f : (value > 255.0f ? 255.0f : value)));
}

}  // namespace engine
