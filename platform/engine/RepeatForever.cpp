/*
 * Overrides step() rather than update(), passing the frame time straight to the inner action and
 * restarting it whenever it is done.
 */
#include "engine/RepeatForever.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        Log::write("RepeatForever::create: null action");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    action->retain();
    repeat->inner_ = action;
    repeat->initWithDuration(action->getDuration());
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() { inner_->release(); }

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // Handled apart because a round without length has no time to use up, so the loop below might
    // not end.
    if (inner_->getDuration() <= TIME_TOLERANCE) {
        // A round without length runs once per frame.
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    while (inner_->isDone()) {
        // Read before the restart, which begins a new round. With a round of 1 s and 2.5 s
        // elapsed, 1.5 s is passed on, and the loop checks again in case that fills another round.
        double leftover = std::max(0.0, inner_->getElapsed() - inner_->getDuration());
        inner_->stop();
        inner_->startWithTarget(target_);
        inner_->step(static_cast<float>(leftover));
    }
}

}  // namespace engine
