/*
 * Moves a node along a curve between absolute positions, reading its start when the action begins.
 * Each update overwrites the position, so moves made by others in between are lost.
 */
#include "engine/BezierTo.h"

#include "engine/Node.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* action = new BezierTo();
    action->initWithDuration(duration);
    action->config_ = config;
    action->autorelease();
    return action;
}

BezierTo* BezierTo::clone() const { return create(duration_, config_); }

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    // The end is set directly, so rounding in the weights cannot leave the node slightly off it.
    if (t >= 1.0f) {
        target_->setPosition(config_.endPosition);
        return;
    }
    float u = 1.0f - t;
    target_->setPosition(start_ * (u * u * u) + config_.controlPoint1 * (3.0f * u * u * t) +
                         config_.controlPoint2 * (3.0f * u * t * t) + config_.endPosition * (t * t * t));
}

}  // namespace engine
