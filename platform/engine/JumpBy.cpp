/*
 * Moves the target in hops relative to its own position. startWithTarget() must run first, as it
 * records the base that update() builds on. Each update adds to that base whatever else moved the
 * target since the last one.
 */
#include "engine/JumpBy.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new JumpBy();
    action->initWithDuration(duration);
    action->delta_ = delta;
    action->height_ = height;
    action->jumps_ = jumps < 1 ? 1 : jumps;
    action->autorelease();
    return action;
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition_ = target->getPosition();
    previousPosition_ = startPosition_;
}

void JumpBy::update(float t) {
    // Each hop is a parabola that peaks at `height` halfway through the hop.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // With height 80, hop 0.25 lifts by 60 and hop 0.5 by 80.
    float lift = t >= 1.0f ? 0.0f : height_ * 4.0f * hop * (1.0f - hop);
    // If another action moved the target by 3, the base moves by 3 as well.
    startPosition_ += target_->getPosition() - previousPosition_;
    Vec2 next = startPosition_ + Vec2(delta_.x * t, delta_.y * t + lift);
    target_->setPosition(next);
    previousPosition_ = next;
}

}  // namespace engine
