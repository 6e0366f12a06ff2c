/*
 * Interpolates linearly between two stored percentages and passes each result to the target timer.
 */
#include "engine/ProgressFromTo.h"

#include "engine/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    auto* action = new ProgressFromTo();
    action->initWithDuration(duration);
    action->from_ = fromPercent;
    action->to_ = toPercent;
    action->autorelease();
    return action;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(getDuration(), from_, to_); }

void ProgressFromTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
        // From 20 to 80, t = 0.5 gives 20 + 60 * 0.5 = 50.
        timer->setPercentage(from_ + (to_ - from_) * t);
    }
}

}  // namespace engine
