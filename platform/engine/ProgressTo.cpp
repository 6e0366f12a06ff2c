/*
 * Captures the timer's percentage in startWithTarget, which has to run before update, then moves
 * in a straight line to the goal. A clone takes only the duration and the goal.
 */
#include "engine/ProgressTo.h"

#include "engine/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float toPercent) {
    auto* action = new ProgressTo();
    action->initWithDuration(duration);
    action->to_ = toPercent;
    action->autorelease();
    return action;
}

ProgressTo* ProgressTo::clone() const { return create(getDuration(), to_); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    from_ = timer != nullptr ? timer->getPercentage() : 0.0f;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
        // From 20 to 80, t = 0.5 gives 20 + 60 * 0.5 = 50.
        timer->setPercentage(from_ + (to_ - from_) * t);
    }
}

}  // namespace engine
