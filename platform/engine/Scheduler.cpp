/*
 * Drives callbacks from update, which runs the queued functions, walks the updates and the timers,
 * and then compacts. While ticking_ is set, additions go to the pending lists and removals only
 * mark entries; compact erases the marked ones and merges the pending ones. The entries of one
 * target share a counted TargetState with its pause flag, made by the first attach and dropped by
 * the last detach. The mutex guards the engine-thread queue alone, so everything else belongs on
 * the engine thread.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace engine {

// Shared by the update and the timers of one target, so pausing it sets a single flag instead of
// walking the entries.
struct Scheduler::TargetState {
    bool paused = false;
    unsigned entries = 0;
};

struct Scheduler::UpdateEntry {
    const void* target = nullptr;
    int priority = 0;
    Callback callback;
    TargetState* state = nullptr;
    bool cancelled = false;
};

struct Scheduler::TimerEntry {
    const void* target = nullptr;
    std::string key;
    Callback callback;
    double interval = 0.0;
    unsigned repeat = 0;
    double delay = 0.0;
    // Seconds gathered towards the next call; while waitingForDelay is set they count towards the
    // delay instead.
    double elapsed = 0.0;
    unsigned timesFired = 0;
    bool waitingForDelay = false;
    TargetState* state = nullptr;
    bool cancelled = false;
};

namespace {
// Summed frame times carry rounding errors; this slack keeps a timer from slipping to the next
// frame over a tiny shortfall.
constexpr double kTolerance = ActionInterval::TIME_TOLERANCE;
}

Scheduler::Scheduler() = default;
// Defined here because the unique_ptr members need the complete entry types to delete them, and
// the header only declares those types.
Scheduler::~Scheduler() = default;

// ---- targets ----

Scheduler::TargetState* Scheduler::attach(const void* target, bool paused) {
    auto& slot = targets_[target];
    if (!slot) {
        slot = std::make_unique<TargetState>();
        slot->paused = paused;
    } else if (paused) {
        // Scheduling with `paused` set also pauses the entries the target already has, but
        // scheduling without it does not resume a paused target.
        slot->paused = true;
    }
    ++slot->entries;
    return slot.get();
}

void Scheduler::detach(const void* target) {
    auto found = targets_.find(target);
    // The pause flag goes with the last entry, so a target scheduled again later starts with the
    // flag it is given then.
    if (found != targets_.end() && --found->second->entries == 0) targets_.erase(found);
}

template <class Entry>
void Scheduler::cancel(Entry& entry) {
    // Keeps the count right: a second detach for the same entry could free the state while other
    // entries of the target still point to it.
    if (entry.cancelled) return;
    entry.cancelled = true;
    // The detach below may free the state, so the entry must not keep a pointer to it.
    entry.state = nullptr;
    hasCancelled_ = true;
    detach(entry.target);
}

// Does nothing for a target without entries; the pause is not remembered for entries scheduled
// later.
void Scheduler::pauseTarget(const void* target) {
    auto found = targets_.find(target);
    if (found != targets_.end()) found->second->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto found = targets_.find(target);
    if (found != targets_.end()) found->second->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto found = targets_.find(target);
    return found != targets_.end() && found->second->paused;
}

// ---- per-frame updates ----

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback callback) {
    if (!callback) {
        Log::write("Scheduler::scheduleUpdate: empty callback ignored");
        return;
    }
    if (UpdateEntry* existing = findUpdate(target)) {
        if (existing->priority == priority) return;
        // If this was the target's only entry, its state is dropped too and attach below builds a
        // new one from `paused`.
        cancel(*existing);
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->callback = std::move(callback);
    entry->state = attach(target, paused);
    if (ticking_) {
        pendingUpdates_.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    // After every entry of equal priority: equal priorities run in order of scheduling.
    auto position = std::upper_bound(
        updates_.begin(), updates_.end(), entry->priority,
        [](int priority, const std::unique_ptr<UpdateEntry>& existing) { return priority < existing->priority; });
    updates_.insert(position, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (UpdateEntry* existing = findUpdate(target)) cancel(*existing);
    if (!ticking_) compact();
}

bool Scheduler::isUpdateScheduled(const void* target) const { return findUpdate(target) != nullptr; }

Scheduler::UpdateEntry* Scheduler::findUpdate(const void* target) const {
    // Each live entry is counted in targets_, so a target missing there has none and the lists
    // need no search.
    if (targets_.find(target) == targets_.end()) return nullptr;
    // The pending list counts as well, so an entry added earlier in the same tick is found and not
    // added twice.
    for (const auto* list : {&updates_, &pendingUpdates_}) {
        for (const auto& entry : *list) {
            if (!entry->cancelled && entry->target == target) return entry.get();
        }
    }
    return nullptr;
}

// ---- timers ----

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback) {
        Log::format("Scheduler::schedule: empty callback for \"%s\" ignored", key.c_str());
        return;
    }
    if (TimerEntry* existing = findTimer(key, target)) {
        // Keeps its callback and the time already run, so a repeated call does not push it back.
        existing->interval = interval > 0.0f ? interval : 0.0;
        return;
    }
    auto entry = std::make_unique<TimerEntry>();
    entry->target = target;
    entry->key = key;
    entry->callback = std::move(callback);
    entry->interval = interval > 0.0f ? interval : 0.0;
    entry->repeat = repeat;
    entry->delay = delay > 0.0f ? delay : 0.0;
    entry->waitingForDelay = delay > 0.0f;
    entry->state = attach(target, paused);
    (ticking_ ? pendingTimers_ : timers_).push_back(std::move(entry));
}

void Scheduler::schedule(Callback callback, const void* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (TimerEntry* existing = findTimer(key, target)) cancel(*existing);
    if (!ticking_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

Scheduler::TimerEntry* Scheduler::findTimer(const std::string& key, const void* target) const {
    if (targets_.find(target) == targets_.end()) return nullptr;
    for (const auto* list : {&timers_, &pendingTimers_}) {
        for (const auto& entry : *list) {
            if (!entry->cancelled && entry->target == target && entry->key == key) return entry.get();
        }
    }
    return nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    // Ends early when the target has no live entries; those still in the lists are already marked.
    if (targets_.find(target) == targets_.end()) return;
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& entry : *list) {
            if (entry->target == target) cancel(*entry);
        }
    }
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (auto& entry : *list) {
            if (entry->target == target) cancel(*entry);
        }
    }
    if (!ticking_) compact();
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& entry : *list) cancel(*entry);
    }
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (auto& entry : *list) cancel(*entry);
    }
    if (!ticking_) compact();
}

// ---- the tick ----

void Scheduler::runOnEngineThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(queueMutex_);
    engineThreadQueue_.push_back(std::move(fn));
}

void Scheduler::runEngineThreadQueue() {
    std::vector<std::function<void()>> queued;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Swapping takes the whole queue at once and keeps the lock short.
        queued.swap(engineThreadQueue_);
    }
    // Run without the lock: a function may queue more (for the next frame).
    for (auto& fn : queued) fn();
}

void Scheduler::update(float dt) {
    // Runs before ticking_ is set, so entries scheduled by a queued function go straight into the
    // main lists and already take part in this tick.
    runEngineThreadQueue();
    ticking_ = true;
    runUpdates(dt);
    runTimers(dt);
    ticking_ = false;
    compact();
}

void Scheduler::runUpdates(float dt) {
    const size_t count = updates_.size();
    for (size_t i = 0; i < count; ++i) {
        UpdateEntry& entry = *updates_[i];
        // The order of the tests matters: a cancelled entry has a null state.
        if (entry.cancelled || entry.state->paused) continue;
        entry.callback(dt);
    }
}

void Scheduler::runTimers(float dt) {
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        TimerEntry& timer = *timers_[i];
        if (timer.cancelled || timer.state->paused) continue;
        advanceTimer(timer, dt);
    }
}

void Scheduler::advanceTimer(TimerEntry& timer, float dt) {
    // With a delay of 1.0, an interval of 0.5 and 1.6 seconds gathered, the timer fires with 1.0,
    // keeps 0.6, fires again with 0.5 and carries 0.1 into the next frame.
    timer.elapsed += dt;
    if (timer.waitingForDelay) {
        if (timer.elapsed < timer.delay - kTolerance) return;
        timer.waitingForDelay = false;
        timer.elapsed -= timer.delay;
        fire(timer, static_cast<float>(timer.delay));
        // A per-frame timer starts its rounds in the next frame, never twice in this one.
        if (timer.interval <= 0.0) {
            timer.elapsed = 0.0;
            return;
        }
    } else if (timer.interval <= 0.0) {
        // A per-frame timer gathers no time, so an interval set later by schedule is counted from
        // this frame on, and its callback gets the real frame time.
        timer.elapsed = 0.0;
        fire(timer, dt);
        return;
    }
    // Catch up with every interval that has passed, carrying the remainder.
    while (!timer.cancelled && timer.elapsed >= timer.interval - kTolerance) {
        // Subtracted before the call, so the remainder is right even if the callback cancels the
        // timer and ends the loop.
        timer.elapsed -= timer.interval;
        fire(timer, static_cast<float>(timer.interval));
    }
}

void Scheduler::fire(TimerEntry& timer, float dt) {
    if (timer.cancelled) return;
    ++timer.timesFired;
    // The first call counts too: a repeat of 0 makes it the last one, a repeat of 2 gives three
    // calls.
    bool last = timer.repeat != REPEAT_FOREVER && timer.timesFired > timer.repeat;
    // A finished timer is cancelled before its last call, so the callback may schedule the same
    // key again.
    if (last) cancel(timer);
    // The entry still exists here even when it has just been cancelled or the callback unschedules
    // it, because erasing waits until ticking_ is cleared.
    timer.callback(dt);
}

void Scheduler::compact() {
    // Cancelled entries are erased from the pending lists too, before the merge below, so they do
    // not reach the main lists.
    if (hasCancelled_) {
        hasCancelled_ = false;
        auto isCancelled = [](const auto& entry) { return entry->cancelled; };
        updates_.erase(std::remove_if(updates_.begin(), updates_.end(), isCancelled), updates_.end());
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(), isCancelled), timers_.end());
        pendingUpdates_.erase(std::remove_if(pendingUpdates_.begin(), pendingUpdates_.end(), isCancelled),
                              pendingUpdates_.end());
        pendingTimers_.erase(std::remove_if(pendingTimers_.begin(), pendingTimers_.end(), isCancelled),
                             pendingTimers_.end());
    }
    // Merged in the order they were added, which together with insertUpdate keeps equal priorities
    // in order of scheduling.
    for (auto& entry : pendingUpdates_) insertUpdate(std::move(entry));
    pendingUpdates_.clear();
    for (auto& entry : pendingTimers_) timers_.push_back(std::move(entry));
    pendingTimers_.clear();
}

// Leaves out entries that are marked but not yet erased, so the count is right during a tick as
// well.
size_t Scheduler::getUpdateCount() const {
    size_t count = 0;
    for (const auto* list : {&updates_, &pendingUpdates_}) {
        for (const auto& entry : *list) count += entry->cancelled ? 0 : 1;
    }
    return count;
}

size_t Scheduler::getTimerCount() const {
    size_t count = 0;
    for (const auto* list : {&timers_, &pendingTimers_}) {
        for (const auto& entry : *list) count += entry->cancelled ? 0 : 1;
    }
    return count;
}

}  // namespace engine
