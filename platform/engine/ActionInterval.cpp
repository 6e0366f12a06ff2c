/*
 * Sums frame times and turns them into the progress handed to update(), starting from zero at each
 * start.
 */
#include "engine/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float seconds) {
    duration_ = std::max(seconds, 0.0f);
    elapsed_ = 0.0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float progress = 1.0f;
    // At 0.5 s of a 2 s action this gives 0.25. With a zero duration and no negative frame time
    // the test fails, so nothing is divided by zero.
    if (elapsed_ < duration_ - TIME_TOLERANCE) progress = static_cast<float>(std::max(0.0, elapsed_ / duration_));
    update(progress);
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_ - TIME_TOLERANCE; }

}  // namespace engine
