/*
 * Maps the progress of the whole run onto rounds of the inner action, with completed_ counting the
 * rounds already finished. One update can finish several rounds, so a long frame skips none.
 */
#include "engine/Repeat.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        Log::write("Repeat::create: null action");
        return nullptr;
    }
    auto* repeat = new Repeat();
    action->retain();
    repeat->inner_ = action;
    repeat->times_ = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() { inner_->release(); }

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // update() has already stopped the inner action after each finished round, so it is stopped
    // here only while rounds remain.
    if (completed_ < times_) inner_->stop();
    completed_ = times_;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double round = inner_->getDuration();
    const double now = static_cast<double>(t) * duration_;
    while (completed_ < times_) {
        const double roundStart = completed_ * round;
        // With 3 rounds of 2 s, t = 0.5 gives now = 3. Round 0 is finished, and round 1 starts at
        // 2 and gets (3 - 2) / 2 = 0.5. At t = 1 all remaining rounds finish, whatever the
        // rounding.
        if (t < 1.0f && round > 0.0 && now < roundStart + round - TIME_TOLERANCE) {
            // A round may end up to TIME_TOLERANCE early, which would make the next round's
            // progress slightly negative.
            inner_->update(static_cast<float>(std::max(0.0, (now - roundStart) / round)));
            return;
        }
        inner_->update(1.0f);
        inner_->stop();
        ++completed_;
        if (completed_ < times_) inner_->startWithTarget(target_);
    }
}

}  // namespace engine
