/*
 * Moves the target's skew in a straight line from the angles read in startWithTarget, which must
 * run before update, to fixed end angles.
 */
#include "engine/SkewTo.h"

#include "engine/Node.h"

namespace engine {

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    auto* action = new SkewTo();
    action->initWithDuration(duration);
    action->endX_ = skewX;
    action->endY_ = skewY;
    action->autorelease();
    return action;
}

SkewTo* SkewTo::clone() const { return create(duration_, endX_, endY_); }

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

// From t = 1 on, the end angle is set directly, so the target lands on it exactly, without float
// rounding and without overshoot.
void SkewTo::update(float t) {
    target_->setSkewX(t >= 1.0f ? endX_ : startX_ + (endX_ - startX_) * t);
    target_->setSkewY(t >= 1.0f ? endY_ : startY_ + (endY_ - startY_) * t);
}

}  // namespace engine
