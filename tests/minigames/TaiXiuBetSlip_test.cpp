#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "minigames/taixiu/TaiXiuBetSlip.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(TaiXiuBetSlipTest, ATypedAmountIsItsLeadingDigits) {
    struct Case {
        std::string typed;
        int64_t read;
    };
    for (const Case& c : {Case{"", 0}, Case{"500", 500}, Case{"500k", 500}, Case{"-500", 0}, Case{"abc", 0},
                          Case{" 7", 0}, Case{"9223372036854775807", kMax}, Case{"9223372036854775808", kMax},
                          Case{"99999999999999999999999", kMax}}) {
        EXPECT_EQ(TaiXiuBetSlip::readTyped(c.typed), c.read) << '"' << c.typed << '"';
    }
}

TEST(TaiXiuBetSlipTest, SumsStopAtTheLimits) {
    struct Case {
        int64_t first;
        int64_t second;
        int64_t total;
    };
    for (const Case& c : {Case{1000, 2000, 3000}, Case{kMax, 1, kMax}, Case{kMax, kMax, kMax}, Case{kMin, -1, kMin},
                          Case{kMin, kMax, -1}, Case{0, 0, 0}}) {
        TaiXiuBetSlip slip;
        slip.add(c.first);
        slip.add(c.second);
        EXPECT_EQ(slip.total(), c.total) << c.first << " + " << c.second;
    }
}

TEST(TaiXiuBetSlipTest, AnAnswerConfirmsWhatWentOutAndKeepsWhatWasPreparedSince) {
    // Each step: what the player does, then the slip's total and what a confirmation would return.
    TaiXiuBetSlip slip;
    slip.add(1000);
    EXPECT_EQ(slip.send(), 1000);
    slip.add(500);
    EXPECT_EQ(slip.total(), 1500);
    slip.replacePrepared(200);
    EXPECT_EQ(slip.total(), 1200) << "a typed amount replaces only what was prepared after the press";
    EXPECT_EQ(slip.confirm(), 1000);
    EXPECT_EQ(slip.total(), 200);
    EXPECT_EQ(slip.confirm(), 0) << "a second answer confirms nothing";

    EXPECT_EQ(slip.send(), 200);
    slip.add(300);
    slip.clearPrepared();
    EXPECT_EQ(slip.total(), 200) << "Cancel clears only what was prepared; the unanswered amount stays";
    EXPECT_EQ(slip.send(), 200) << "an unanswered amount goes again with the next press";
    slip.clear();
    EXPECT_EQ(slip.total(), 0);
}

}  // namespace
