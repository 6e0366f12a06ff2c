/*
 * Drives several actions from one clock. The children are retained for the life of the spawn and
 * started together; update turns the shared progress into each child's own, and finished_ records
 * which children have been stopped, so that none is updated or stopped again before the next
 * start.
 */
#include "engine/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        spawn->actions_.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    // Sized here as well as on start, because stop and update index it in step with actions_.
    spawn->finished_.assign(spawn->actions_.size(), false);
    spawn->initWithDuration(longest);
    spawn->autorelease();
    return spawn;
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_) action->release();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions_) copies.push_back(action->clone());
    return create(copies);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
    }
    // Marked after the loop so that a second stop reaches no child.
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    // With children of 1 and 3 seconds, t = 0.5 gives now = 1.5: the first gets 1.0 and is
    // stopped, the second gets 0.5.
    const double now = static_cast<double>(t) * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* child = actions_[i];
        const double length = child->getDuration();
        float local = 1.0f;
        // A child of zero length, or within the tolerance of its end, goes straight to 1.0; at t =
        // 1 all unfinished children do.
        if (t < 1.0f && length > 0.0 && now < length - TIME_TOLERANCE) {
            local = static_cast<float>(std::max(0.0, now / length));
        }
        child->update(local);
        if (local >= 1.0f) {
            child->stop();
            finished_[i] = true;
        }
    }
}

}  // namespace engine
