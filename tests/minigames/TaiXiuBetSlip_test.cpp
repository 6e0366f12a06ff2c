#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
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
        EXPECT_EQ(slip.shown(), c.total) << c.first << " + " << c.second;
    }
}

TEST(TaiXiuBetSlipTest, AStakeGoesOutOnceAndAnAnswerConfirmsItOnItsOwnSide) {
    TaiXiuBetSlip slip;
    slip.add(1000);
    EXPECT_EQ(slip.send(kTaiXiuStatus_Tai), 1000);
    slip.add(500);
    slip.replacePrepared(200);
    EXPECT_EQ(slip.shown(), 1200) << "a typed amount replaces only what was prepared after the press";
    EXPECT_FALSE(slip.confirm(0, 1000).has_value()) << "an answer naming Xỉu does not confirm a Tài stake";
    EXPECT_FALSE(slip.confirm(0, 0).has_value()) << "nor does one naming no side";

    slip.stopAwaiting();
    EXPECT_EQ(slip.shown(), 200) << "a stake given up leaves the box";
    EXPECT_EQ(slip.send(kTaiXiuStatus_Xiu), 200) << "and never goes out again";
    EXPECT_TRUE(slip.hasUnansweredOn(kTaiXiuStatus_Tai));

    const std::optional<TaiXiuBetSlip::Stake> late = slip.confirm(1000, 200);
    ASSERT_TRUE(late.has_value());
    EXPECT_EQ(late->side, kTaiXiuStatus_Tai) << "answers are matched in the order the stakes went out";
    EXPECT_EQ(late->amount, 1000);
    EXPECT_FALSE(late->inFlight);
    const std::optional<TaiXiuBetSlip::Stake> awaited = slip.confirm(1000, 200);
    ASSERT_TRUE(awaited.has_value());
    EXPECT_EQ(awaited->side, kTaiXiuStatus_Xiu);
    EXPECT_TRUE(awaited->inFlight);
    EXPECT_FALSE(slip.confirm(1000, 200).has_value()) << "a repeated answer confirms nothing";
}

TEST(TaiXiuBetSlipTest, ARefusedStakeGoesBackAmongThePreparedAmount) {
    TaiXiuBetSlip slip;
    slip.add(1000);
    slip.send(kTaiXiuStatus_Tai);
    slip.add(2000);
    slip.takeBack();
    EXPECT_FALSE(slip.hasUnansweredOn(kTaiXiuStatus_Tai));
    EXPECT_EQ(slip.prepared(), 3000);
    slip.send(kTaiXiuStatus_Tai);
    slip.stopAwaiting();
    slip.takeBack();
    EXPECT_TRUE(slip.hasUnansweredOn(kTaiXiuStatus_Tai)) << "only the stake awaited can be taken back";
    slip.clear();
    EXPECT_FALSE(slip.hasUnansweredOn(kTaiXiuStatus_Tai));
    EXPECT_EQ(slip.shown(), 0);
}

}  // namespace
