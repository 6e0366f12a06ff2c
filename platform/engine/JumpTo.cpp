/*
 * Hops the target from its position at the start to a fixed end. update() works from the stored
 * start alone, so moves made by others meanwhile are overwritten. startWithTarget() must run
 * before it.
 */
#include "engine/JumpTo.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new JumpTo();
    action->initWithDuration(duration);
    action->end_ = position;
    action->height_ = height;
    action->jumps_ = jumps < 1 ? 1 : jumps;
    action->autorelease();
    return action;
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    if (t >= 1.0f) {
        target_->setPosition(end_);
        return;
    }
    // With 2 jumps, t = 0.25 gives hop 0.5, the peak, and t = 0.5 gives hop 0, a landing.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float lift = height_ * 4.0f * hop * (1.0f - hop);
    Vec2 delta = end_ - start_;
    target_->setPosition(start_ + Vec2(delta.x * t, delta.y * t + lift));
}

}  // namespace engine
