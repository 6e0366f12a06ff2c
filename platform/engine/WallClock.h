#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// The time of day as the player's device knows it. Real time by default; a test can fix it and move it
// forward so that "now" is known exactly. Safe to read from any thread.
class WallClock {
public:
    // Milliseconds since the Unix epoch.
    static int64_t nowMillis();
    static int64_t nowSeconds();
    // The current time broken down in the local time zone.
    static std::tm localTime();
    static std::tm localTimeAt(int64_t epochMillis);
    // The instant of a local date and time (month 1..12), as epoch milliseconds.
    static int64_t fromLocal(int year, int month, int day, int hour, int minute, int second);

    // Freezes the clock at `epochMillis`; it moves only through advance() from then on.
    static void set(int64_t epochMillis);
    static void setLocal(int year, int month, int day, int hour, int minute, int second);
    // Moves a frozen clock forward (or back, for a negative amount). Does nothing on real time.
    static void advance(int64_t millis);
    static void useRealTime();
    static bool isFrozen();
};

}  // namespace engine
