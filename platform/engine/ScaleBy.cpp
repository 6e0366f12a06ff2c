/*
 * Animates a node's scale from the value it has at the start to that value times a factor per
 * axis. startWithTarget has to run before update, which derives both ends of the movement from the
 * captured start scale.
 */
#include "engine/ScaleBy.h"

#include "engine/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy();
    action->initWithDuration(duration);
    action->factorX_ = factorX;
    action->factorY_ = factorY;
    action->autorelease();
    return action;
}

ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    // A start of 2 and a factor of 1.5 end at 3, so t = 0.5 sets 2.5.
    float endX = startX_ * factorX_;
    float endY = startY_ * factorY_;
    if (t >= 1.0f) {
        target_->setScale(endX, endY);
    } else {
        target_->setScale(startX_ + (endX - startX_) * t, startY_ + (endY - startY_) * t);
    }
}

}  // namespace engine
