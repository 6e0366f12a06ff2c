/*
 * Pins down how the bet slip reads typed amounts, adds them up and matches server answers to the
 * stakes it has sent. An amount moves from prepared, through send(), to a stake awaiting its
 * answer. answer() then compares the server's own-bet totals for Tài and Xỉu with what the slip
 * already knows and confirms the stakes that explain the growth. The last argument of send(),
 * noteListed() and answer() numbers the connection, which limits the stakes an answer can confirm.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "minigames/taixiu/TaiXiuBetSlip.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(TaiXiuBetSlipTest, ATypedAmountIsItsLeadingDigits) {
    struct Case {
        std::string typed;
        int64_t read;
    };
    // Reading starts at the first character and stops at the first that is not a digit, so "500k"
    // gives 500 while a leading sign, space or letter gives 0. A value beyond the 64-bit range is
    // held at the maximum instead of wrapping: one above it already reads as kMax.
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
    // A sum past either end stays at that end, while opposite extremes add normally: kMin + kMax
    // is -1. Plain signed addition would be undefined behaviour for kMax + 1.
    for (const Case& c : {Case{1000, 2000, 3000}, Case{kMax, 1, kMax}, Case{kMax, kMax, kMax}, Case{kMin, -1, kMin},
                          Case{kMin, kMax, -1}, Case{0, 0, 0}}) {
        TaiXiuBetSlip slip;
        slip.add(c.first);
        slip.add(c.second);
        EXPECT_EQ(slip.shown(), c.total) << c.first << " + " << c.second;
    }
}

// Reduces an answer to its confirmed amounts, in the answer's order, so tests can compare them
// with a plain list.
std::vector<int64_t> amounts(const TaiXiuBetSlip::Answer& answer) {
    std::vector<int64_t> confirmed;
    for (const TaiXiuBetSlip::Stake& stake : answer.confirmed) confirmed.push_back(stake.amount);
    return confirmed;
}

TEST(TaiXiuBetSlipTest, AnAnswerConfirmsTheStakesItsOwnBetGrewByTheOneInFlightFirst) {
    struct Case {
        int64_t ownTai;
        std::vector<int64_t> confirmed;
        bool answersInFlight;
    };
    // An older Tài stake of 1000 left unanswered, then 2000 in flight.
    for (const Case& c : {Case{2000, {2000}, true}, Case{1000, {1000}, false}, Case{3000, {1000, 2000}, true},
                          Case{500, {}, false}, Case{0, {}, false}}) {
        SCOPED_TRACE(c.ownTai);
        TaiXiuBetSlip slip;
        slip.add(1000);
        slip.send(kTaiXiuStatus_Tai, 0);
        // Gives up waiting without dropping the stake: it can still be confirmed later, and a
        // second one can be sent meanwhile.
        slip.stopAwaiting();
        slip.add(2000);
        slip.send(kTaiXiuStatus_Tai, 0);
        const TaiXiuBetSlip::Answer answer = slip.answer(c.ownTai, 0, 0);
        EXPECT_EQ(amounts(answer), c.confirmed);
        EXPECT_EQ(answer.answersInFlight, c.answersInFlight);
        // The first answer raised the known total to ownTai, so the same total again means no
        // growth.
        EXPECT_TRUE(amounts(slip.answer(c.ownTai, 0, 0)).empty()) << "a repeated answer confirms nothing";
    }
}

TEST(TaiXiuBetSlipTest, WhatTheSlipKnowsOfASideIsWhatTheServerListedThere) {
    TaiXiuBetSlip slip;
    // The 1000 was already on Tài before this slip sent anything, so it is the base from which
    // growth is counted.
    slip.noteListed(1000, 0);
    slip.add(2000);
    slip.send(kTaiXiuStatus_Tai, 0);
    EXPECT_TRUE(amounts(slip.answer(0, 2000, 0)).empty()) << "an answer naming Xỉu does not confirm a Tài stake";
    // Tài grew from 1000 to 3000, which is exactly the 2000 still waiting there. Xỉu is already
    // known at 2000 from the previous answer, so the 500 below is matched by growth to 2500.
    EXPECT_EQ(amounts(slip.answer(3000, 2000, 0)), std::vector<int64_t>{2000});
    slip.add(500);
    slip.send(kTaiXiuStatus_Xiu, 0);
    EXPECT_EQ(amounts(slip.answer(3000, 2500, 0)), std::vector<int64_t>{500});
}

TEST(TaiXiuBetSlipTest, AStakeOfALostConnectionKeepsItsSideButNoAnswerConfirmsIt) {
    TaiXiuBetSlip slip;
    slip.add(1000);
    slip.send(kTaiXiuStatus_Tai, 0);
    slip.stopAwaiting();
    slip.add(2000);
    // The second stake goes out on connection 1 while the first belongs to connection 0.
    slip.send(kTaiXiuStatus_Tai, 1);
    // Growth of 3000 would cover both stakes, yet only the one sent on the answering connection is
    // confirmed.
    EXPECT_EQ(amounts(slip.answer(3000, 0, 1)), std::vector<int64_t>{2000}) << "the one stake of this connection";
    EXPECT_TRUE(slip.hasUnansweredOn(kTaiXiuStatus_Tai));
    slip.add(500);
    slip.send(kTaiXiuStatus_Tai, 1);
    // With an older stake of the same connection open, a total without growth would leave it
    // unclear which stake is meant. Here the older one belongs to connection 0, so the answer
    // settles the 500 as not taken and it returns to the prepared amount.
    EXPECT_TRUE(slip.answer(0, 0, 1).answersInFlight) << "the stake in flight is the only one this answer can be for";
    EXPECT_EQ(slip.prepared(), 500);
}

TEST(TaiXiuBetSlipTest, AnAmountAnAnswerDidNotTakeIsOfferedAgainAndLeavesThePreparedAmountWhenTakenAfterAll) {
    struct Case {
        const char* name;
        std::function<void(TaiXiuBetSlip&)> meanwhile;
        int64_t preparedAfter;
    };
    // Each case changes the box between the refusal and the late confirmation. Confirming removes
    // the returned 1000 if it is still there: 1000 - 1000 = 0 and 1500 - 1000 = 500. After a
    // cancel it is gone already, so the new 500 must stay whole.
    const std::vector<Case> cases = {
        {"left in the box", [](TaiXiuBetSlip&) {}, 0},
        {"more added", [](TaiXiuBetSlip& slip) { slip.add(500); }, 500},
        {"cancelled, then more added",
         [](TaiXiuBetSlip& slip) {
             slip.clearPrepared();
             slip.add(500);
         },
         500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaiXiuBetSlip slip;
        slip.add(1000);
        slip.send(kTaiXiuStatus_Tai, 0);
        // The total did not grow, so the only stake is answered but not confirmed, and its amount
        // goes back into the box.
        const TaiXiuBetSlip::Answer refused = slip.answer(0, 0, 0);
        EXPECT_TRUE(refused.answersInFlight);
        EXPECT_TRUE(refused.confirmed.empty());
        EXPECT_FALSE(slip.isAwaiting());
        EXPECT_FALSE(slip.hasUnansweredOn(kTaiXiuStatus_Tai)) << "not shown as staked";
        EXPECT_EQ(slip.prepared(), 1000);
        c.meanwhile(slip);
        // The total now shows the 1000 after all, so a refused stake must still be remembered for
        // matching.
        EXPECT_EQ(amounts(slip.answer(1000, 0, 0)), std::vector<int64_t>{1000});
        EXPECT_EQ(slip.prepared(), c.preparedAfter);
    }
}

TEST(TaiXiuBetSlipTest, TheEndOfTheRoundClearsEverything) {
    TaiXiuBetSlip slip;
    // Fills each kind of state before clearing: a listed bet, a stake in flight and a prepared
    // amount.
    slip.noteListed(700, 0);
    slip.add(1000);
    slip.send(kTaiXiuStatus_Tai, 0);
    slip.add(300);
    slip.clear();
    EXPECT_FALSE(slip.hasUnansweredOn(kTaiXiuStatus_Tai));
    EXPECT_EQ(slip.listed(kTaiXiuStatus_Tai), 0);
    EXPECT_EQ(slip.shown(), 0);
}

}  // namespace
