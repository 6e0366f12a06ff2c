/*
 * Checks a clock and a random source that a test can take control of. The clock is frozen at a
 * chosen instant and moved by hand, or handed back to the system's time. The random source is
 * seeded to repeat a sequence, or fed unit values that decide the next draws. Both are used
 * through static calls and keep their setting between them, so each test first sets the state it
 * needs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>

#include "engine/Random.h"
#include "engine/WallClock.h"

using engine::Random;
using engine::WallClock;

namespace {

int64_t systemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

TEST(WallClockTest, AFrozenClockMovesOnlyWhenAdvanced) {
    WallClock::set(1700000000123LL);
    EXPECT_EQ(WallClock::nowMillis(), 1700000000123LL);
    // Whole seconds only: the 123 ms are dropped.
    EXPECT_EQ(WallClock::nowSeconds(), 1700000000LL);
    WallClock::advance(2000);
    EXPECT_EQ(WallClock::nowMillis(), 1700000002123LL);

    WallClock::useRealTime();
    WallClock::advance(1000000);  // ignored on real time
    // Read between two readings of the system's clock, however long the machine takes between them.
    const int64_t before = systemMillis();
    const int64_t now = WallClock::nowMillis();
    const int64_t after = systemMillis();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST(WallClockTest, LocalTimeBreaksDownInTheLocalZone) {
    ::setenv("TZ", "ICT-7", 1);
    ::tzset();
    // The zone has to be set before this call, since the fields are read as local time. In a POSIX
    // zone string the sign is reversed, so ICT-7 lies seven hours east of UTC.
    WallClock::setLocal(2024, 3, 9, 21, 30, 5);
    std::tm now = WallClock::localTime();
    EXPECT_EQ(now.tm_year + 1900, 2024);
    EXPECT_EQ(now.tm_mon + 1, 3);
    EXPECT_EQ(now.tm_mday, 9);
    EXPECT_EQ(now.tm_hour, 21);
    EXPECT_EQ(now.tm_min, 30);
    EXPECT_EQ(now.tm_sec, 5);
    // UTC+7 with no summer time (a POSIX zone string needs no zone database).
    EXPECT_EQ(WallClock::nowMillis(), 1709994605LL * 1000);  // 14:30:05 UTC
    // Three hours after 21:30:05 is 00:30:05, which has to carry into the next day.
    WallClock::advance(3 * 3600 * 1000);
    EXPECT_EQ(WallClock::localTime().tm_mday, 10);
    EXPECT_EQ(WallClock::localTime().tm_hour, 0);
}

TEST(RandomTest, ASeedRepeatsTheSequence) {
    Random::seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::intBetween(0, 100));
    Random::seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::intBetween(0, 100), first[static_cast<size_t>(i)]);
}

TEST(RandomTest, DrawsStayInTheirRangeAndReachBothEnds) {
    Random::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::intBetween(3, 15);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 15);
        seen.insert(v);
        double r = Random::realBetween(1.2, 1.6);
        ASSERT_GE(r, 1.2);
        ASSERT_LT(r, 1.6);
        int64_t n = Random::nonNegative();
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 2147483648LL);
    }
    // 3 to 15 with both ends included are 13 values, and 2000 draws make it practically certain
    // that each one turns up. Real draws differ in leaving out their upper end.
    EXPECT_EQ(seen.size(), 13u);
    EXPECT_EQ(Random::intBetween(5, 5), 5);
    // Bounds given in the wrong order still yield a value between them.
    int swapped = Random::intBetween(10, 0);
    EXPECT_GE(swapped, 0);
    EXPECT_LE(swapped, 10);
}

TEST(RandomTest, QueuedUnitValuesDecideTheNextDraws) {
    // Each draw below takes one value, in this order. 0.999 reaches the top of 0 to 100, and 0.5
    // gives half of 360. 7.0 and -1.0 lie outside the unit range and are pulled back into it.
    Random::queueUnitValues({0.0, 0.999, 0.5, 7.0, -1.0});
    EXPECT_EQ(Random::intBetween(0, 100), 0);
    EXPECT_EQ(Random::intBetween(0, 100), 100);
    EXPECT_DOUBLE_EQ(Random::realBetween(0, 360), 180.0);
    EXPECT_EQ(Random::intBetween(0, 11), 11);  // clamped below 1
    EXPECT_EQ(Random::nonNegative(), 0);       // clamped to 0
}
