/*
 * Notes the target's angle at the start and sets start plus a share of the turn on each update, so
 * rounding errors do not build up over frames.
 */
#include "engine/RotateBy.h"

#include "engine/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->delta_ = degrees;
    action->autorelease();
    return action;
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// From 30 by 90 degrees, t = 0.5 sets 75.
void RotateBy::update(float t) { target_->setRotation(start_ + delta_ * t); }

}  // namespace engine
