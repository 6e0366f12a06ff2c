/*
 * Checks that a rolling 64-bit counter stays exact at the ends of its range: a sum that would
 * overflow stops at the limit, and a distance wider than int64_t still lands on its target. Each
 * test sets a start, begins a roll and hands the counter to a helper that advances it frame by
 * frame until it stops.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "scenes/Main/RollingCount.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Rolls to the end, checking that no frame moves the value away from where it is heading.
int64_t rollToTheEnd(RollingCount& count, bool upward) {
    // The cap of 200 frames turns a roll that never ends into a failed check instead of a hang.
    for (int frame = 0; frame < 200 && count.isRolling(); ++frame) {
        const int64_t before = count.value();
        count.advance();
        EXPECT_TRUE(upward ? count.value() >= before : count.value() <= before) << "ran back at frame " << frame;
    }
    EXPECT_FALSE(count.isRolling());
    return count.value();
}

TEST(RollingCountTest, RollsPastThe64BitLimitsStopAtTheLimit) {
    struct Case {
        const char* name;
        float effectSeconds;
        int64_t start;
        int64_t delta;
        int64_t end;
    };
    // kMax - 5 plus 100 lies 95 past the top, so it must end on kMax; 0 plus kMax just fits.
    const Case cases[] = {
        {"up past the top", 0.3f, kMax - 5, 100, kMax}, {"down past the bottom", 0.3f, kMin + 5, -100, kMin},
        {"the whole range up", 0.3f, 0, kMax, kMax},    {"one frame, the whole range", 0.001f, 1, kMax, kMax},
        {"one frame, down", 0.001f, -1, kMin, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RollingCount count(c.effectSeconds);
        count.setValue(c.start);
        count.rollBy(c.delta);
        EXPECT_EQ(rollToTheEnd(count, c.delta > 0), c.end);
    }
}

TEST(RollingCountTest, ARollToATargetBeyondA64BitDistanceEndsOnTheTarget) {
    RollingCount count(0.3f);
    // From kMin to kMax is 2^64 - 1, more than an int64_t difference can hold.
    count.setValue(kMin);
    count.rollTo(kMax);
    EXPECT_EQ(rollToTheEnd(count, true), kMax);
    count.rollTo(kMin);
    EXPECT_EQ(rollToTheEnd(count, false), kMin);
    count.rollTo(kMax - 1);
    count.rollTo(kMax);  // finishes the first roll, then rolls the last 1
    EXPECT_EQ(rollToTheEnd(count, true), kMax);
}

}  // namespace
