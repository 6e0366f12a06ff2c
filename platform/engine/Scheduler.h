#pragma once

#include <deque>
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

    // Per-frame update of a target with a priority; scheduling it again changes the callback and
    // priority.
    void scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // A timer: first call after `delay` seconds (or after `interval` without delay), then every
    // `interval` seconds (every frame when 0), `repeat` more times (REPEAT_FOREVER for ever).
    // Scheduling an existing key of the target again replaces its timing and callback.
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

    void update(float dt);

    size_t getUpdateCount() const;
    size_t getTimerCount() const;

private:
    struct UpdateEntry;
    struct TimerEntry;

    void runEngineThreadQueue();
    void runUpdates(float dt);
    void runTimers(float dt);
    void fireTimer(TimerEntry& timer, float dt);
    void compact();
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    UpdateEntry* findUpdate(const void* target) const;
    TimerEntry* findTimer(const std::string& key, const void* target) const;
    void setPaused(const void* target, bool paused);

    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<std::unique_ptr<TimerEntry>> timers_;
    std::unordered_map<const void*, bool> pausedTargets_;
    bool ticking_ = false;
    bool needsCompaction_ = false;
    size_t updatesAddedDuringTick_ = 0;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> engineThreadQueue_;
};

}  // namespace engine
