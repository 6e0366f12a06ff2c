#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Calls time-driven callbacks once per frame. A target is any object address that owns entries
// (a node, a controller); node-less callbacks simply use their owner's address.
//
// A tick runs the functions queued for the engine thread, then the per-frame updates (lower
// priority values first, equal priorities in order of scheduling), then the interval timers in
// order of scheduling. Entries added during a tick first run in the next tick; an entry removed
// during a tick is not called again, and no other entry is skipped or called twice.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned REPEAT_FOREVER = 0xfffffffeu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Per-frame update of a target with a priority. Scheduling it again with the same priority
    // changes nothing; with another priority it replaces the entry.
    void scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // A timer: first call after `delay` seconds (or after `interval` without delay), then every
    // `interval` seconds (every frame when 0), `repeat` more times (REPEAT_FOREVER for ever).
    // Scheduling a key the target already has only sets its interval: the callback and the time
    // already run are kept. A finished timer's key is free again in its last call.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, const void* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Both the update and every timer of the target.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Callable from any thread: `fn` runs on the engine thread at the start of the next tick.
    void runOnEngineThread(std::function<void()> fn);

    // One tick: the engine-thread queue, the updates, the timers.
    void update(float dt);
    // Only the engine-thread queue (a paused director still runs it).
    void runEngineThreadQueue();

    size_t getUpdateCount() const;
    size_t getTimerCount() const;

private:
    struct TargetState;
    struct UpdateEntry;
    struct TimerEntry;

    void runUpdates(float dt);
    void runTimers(float dt);
    void advanceTimer(TimerEntry& timer, float dt);
    void fire(TimerEntry& timer, float dt);
    void compact();
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    TargetState* attach(const void* target, bool paused);
    void detach(const void* target);
    template <class Entry>
    void cancel(Entry& entry);
    UpdateEntry* findUpdate(const void* target) const;
    TimerEntry* findTimer(const std::string& key, const void* target) const;

    // Entries are only marked cancelled during a tick and erased after it, so the lists never
    // change shape while they are walked; entries added during a tick wait in the pending lists.
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<std::unique_ptr<TimerEntry>> timers_;
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;
    std::vector<std::unique_ptr<TimerEntry>> pendingTimers_;
    // Present while the target has entries.
    std::unordered_map<const void*, std::unique_ptr<TargetState>> targets_;
    bool ticking_ = false;
    bool hasCancelled_ = false;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> engineThreadQueue_;
};

}  // namespace engine
