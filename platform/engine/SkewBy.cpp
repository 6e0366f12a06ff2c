/*
 * Adds a skew to whatever skew the target has when the action starts. The start angles are read
 * once in startWithTarget, which must run before update, and each update computes from them rather
 * than from the previous step.
 */
#include "engine/SkewBy.h"

#include "engine/Node.h"

namespace engine {

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) {
    auto* action = new SkewBy();
    action->initWithDuration(duration);
    action->deltaX_ = deltaX;
    action->deltaY_ = deltaY;
    action->autorelease();
    return action;
}

SkewBy* SkewBy::clone() const { return create(duration_, deltaX_, deltaY_); }

void SkewBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

// From a start of 10 with a delta of 20, t = 0.5 gives 20 and t = 1 gives 30.
void SkewBy::update(float t) {
    target_->setSkewX(startX_ + deltaX_ * t);
    target_->setSkewY(startY_ + deltaY_ * t);
}

}  // namespace engine
