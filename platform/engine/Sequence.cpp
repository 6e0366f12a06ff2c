/*
 * Plays child actions back to back on one clock. The create method retains the children and
 * records each start time as the sum of the durations before it; update turns t into seconds and
 * takes the child at current_ through start, update and stop, moving on until one is unfinished.
 */
#include "engine/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    double total = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        sequence->actions_.push_back(action);
        sequence->startTimes_.push_back(total);
        total += action->getDuration();
    }
    sequence->initWithDuration(static_cast<float>(total));
    sequence->autorelease();
    return sequence;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_) action->release();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    // Children are copied as well, so two sequences do not drive the same action objects.
    for (FiniteTimeAction* action : actions_) copies.push_back(action->clone());
    return create(copies);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    // Past the end, update finds no child to run until startWithTarget resets the position.
    current_ = actions_.size();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double now = static_cast<double>(t) * duration_;
    // Finish every child whose time is over, then bring the current one up to `now`; a child that
    // ends mid-frame hands the rest of the frame to the next.
    while (current_ < actions_.size()) {
        FiniteTimeAction* child = actions_[current_];
        if (!currentStarted_) {
            child->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double start = startTimes_[current_];
        const double length = child->getDuration();
        float local = 1.0f;
        // With children of 1 and 2 seconds, t = 0.5 means 1.5 seconds: the first gets 1 and is
        // stopped, the second gets 0.25. At t = 1 the remaining children all get 1, whatever the
        // rounding.
        if (t < 1.0f && length > 0.0 && now < start + length - TIME_TOLERANCE) {
            local = static_cast<float>(std::max(0.0, (now - start) / length));
        }
        child->update(local);
        if (local < 1.0f) return;
        child->stop();
        ++current_;
        currentStarted_ = false;
    }
}

}  // namespace engine
