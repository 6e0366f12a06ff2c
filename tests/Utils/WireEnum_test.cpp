/*
 * Checks that a number from the wire becomes an enum value only if it is in the list passed by the
 * caller.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Utils/WireEnum.h"
#include "support/LogCapture.h"

namespace {

// The gaps make 1 an unknown value that still lies between known ones.
enum Stage { kStageZero = 0, kStageTwo = 2, kStageFive = 5 };

TEST(WireEnumTest, OnlyTheEnumsOwnValuesAreRead) {
    struct Case {
        long long wire;
        bool known;
    };
    for (const Case& c : {Case{0, true}, Case{2, true}, Case{5, true}, Case{1, false}, Case{7, false}, Case{-1, false},
                          Case{INT_MIN, false}, Case{LLONG_MAX, false}}) {
        LogCapture log;
        // Starts at a real value, so a rejected read can be seen to leave the output untouched.
        Stage read = kStageTwo;
        EXPECT_EQ(WireEnum::read(c.wire, {kStageZero, kStageTwo, kStageFive}, &read, "stage"), c.known) << c.wire;
        EXPECT_EQ(read, c.known ? static_cast<Stage>(c.wire) : kStageTwo) << c.wire;
        EXPECT_EQ(log.anyContains("no known value"), !c.known) << c.wire;
    }
}

TEST(WireEnumTest, AnUnknownValueTakesTheFallback) {
    // The fallback need not be in the list of known values.
    EXPECT_EQ(WireEnum::readOr(7, {kStageZero, kStageTwo}, kStageFive, "stage"), kStageFive);
    EXPECT_EQ(WireEnum::readOr(2, {kStageZero, kStageTwo}, kStageFive, "stage"), kStageTwo);
}

}  // namespace
