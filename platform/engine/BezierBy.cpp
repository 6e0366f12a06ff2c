/*
 * Moves a node along a curve by offsets from its start. Each update first takes in whatever moved
 * the node since the last one, then writes the new position.
 */
#include "engine/BezierBy.h"

#include "engine/Node.h"

namespace engine {

namespace {
Vec2 cubic(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t) {
    // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* action = new BezierBy();
    action->initWithDuration(duration);
    action->config_ = config;
    action->autorelease();
    return action;
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition_ = target->getPosition();
    previousPosition_ = startPosition_;
}

void BezierBy::update(float t) {
    Vec2 offset = t >= 1.0f ? config_.endPosition
                            : cubic(Vec2::ZERO, config_.controlPoint1, config_.controlPoint2, config_.endPosition, t);
    // A change since the last write came from elsewhere and shifts the start. With start 0 and
    // last write 10, a node found at 13 moves the start to 3, so an offset of 20 gives 23.
    startPosition_ += target_->getPosition() - previousPosition_;
    Vec2 next = startPosition_ + offset;
    target_->setPosition(next);
    previousPosition_ = next;
}

}  // namespace engine
