/*
 * Keeps a single atomic that holds either a frozen time or the marker for real time. Every reading
 * of the current time goes through nowMillis(), so freezing affects seconds and local time alike,
 * while the local conversions follow the process time zone.
 */
#include "engine/WallClock.h"

#include <atomic>
#include <chrono>

namespace engine {

namespace {
// Frozen time in epoch milliseconds, or kRealTime.
constexpr int64_t kRealTime = INT64_MIN;
std::atomic<int64_t> frozenMillis{kRealTime};
}  // namespace

int64_t WallClock::nowMillis() {
    // Loaded once, so the value tested is the value returned even if another thread changes it in
    // between.
    int64_t frozen = frozenMillis.load();
    if (frozen != kRealTime) return frozen;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::nowSeconds() {
    int64_t ms = nowMillis();
    // Rounds down before 1970 too: -1 ms gives -1, -1000 gives -1 and -1001 gives -2, where plain
    // division would turn -1 into 0.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

std::tm WallClock::localTime() { return localTimeAt(nowMillis()); }

std::tm WallClock::localTimeAt(int64_t epochMillis) {
    std::time_t seconds =
        static_cast<std::time_t>(epochMillis >= 0 ? epochMillis / 1000 : -((-epochMillis + 999) / 1000));
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

int64_t WallClock::fromLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;  // let the zone rules decide summer time
    return static_cast<int64_t>(std::mktime(&parts)) * 1000;
}

// The marker itself is moved up by one millisecond, so that set() leaves the clock frozen for any
// argument.
void WallClock::set(int64_t epochMillis) { frozenMillis.store(epochMillis == kRealTime ? kRealTime + 1 : epochMillis); }

void WallClock::setLocal(int year, int month, int day, int hour, int minute, int second) {
    set(fromLocal(year, month, day, hour, minute, second));
}

void WallClock::advance(int64_t millis) {
    // A failed exchange reloads `frozen`, so concurrent advances add up, and a switch to real time
    // ends the loop.
    int64_t frozen = frozenMillis.load();
    while (frozen != kRealTime && !frozenMillis.compare_exchange_weak(frozen, frozen + millis)) {
    }
}

void WallClock::useRealTime() { frozenMillis.store(kRealTime); }

bool WallClock::isFrozen() { return frozenMillis.load() != kRealTime; }

}  // namespace engine
