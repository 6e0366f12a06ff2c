/*
 * Checks that the dialog stays right when the server repeats, reorders or drops its answers, and
 * when it balances the sides in mid-round. Stake tests compare the total in an answer with what
 * the side last held: growth that covers the stake out books it, and a copy or an older total
 * books nothing. Result tests send a round's dice again and expect no second roll, no second
 * floating win and no second request for money. The remaining tests count requests, so that an
 * unanswered question is asked again and a long frame does not multiply it. Rounds are told apart
 * by their session text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Utils/Utility.h"
#include "minigames/TaiXiuStakeAnswersTest.h"

namespace {

// A server that repeats, reorders and loses answers and balances the sides.
class TaiXiuRepeatedAnswersTest : public TaiXiuStakeAnswersTest {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp. The amounts are those the tests
    // below stake.
    TaiXiuRepeatedAnswersTest() { quickBets = {300, 500, 700, 1000, 2000}; }

    // Rows pass their own name as the session, so each opens a new round and the bets booked in
    // the row before do not count.
    void betOnTai(const std::string& session) {
        serverSendsRound(kTaiXiuState_Betting, 25, session);
        choose(TaiXiuBoard::kTagTaiSelect);
    }
    size_t deductionsShown(const std::string& text) const {
        const std::vector<std::string> shown = floatingMoney();
        return static_cast<size_t>(std::count(shown.begin(), shown.end(), text));
    }
    std::string taiTotalShown() {
        // The total rolls towards its value, so it is given a second to settle. Reading it
        // therefore moves the game clock too.
        advance(1.0f);
        return inDiceFrame<engine::ui::Text>(TaiXiuBoard::kTagTaiTotalBet)->getString();
    }
    // The dialog hands out a pointer to its three dice; copying them lets a later roll be compared
    // with plain values.
    std::vector<int> dice() const { return {dialog->getFinalDice(), dialog->getFinalDice() + 3}; }
    // Round 7 (6-5-4, +1950) walked to its end, from a betting of one second.
    void walkRoundSeven() {
        serverSendsRound(kTaiXiuState_Betting, 1, "7");
        ticks(1);
        serverSendsResult({6, 5, 4}, 1950, "12:00:30", 100000, 15);
        // Eight ticks take the walk through the roll and the win up to the point where the dialog
        // asks for the next round.
        ticks(8);
    }
};

TEST_F(TaiXiuRepeatedAnswersTest, ACopyOfTheLastBetAnswerAfterABalancingChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> then;
        int64_t booked;
        size_t waves;
    };
    const std::vector<Case> cases = {
        {"then the 500's own answer", [this] { serverAnswersBet(1100, 0); }, 1500, 1},
        {"then the 500 refused by a notice", [this] { serverNoticeArrives(); }, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        betOnTai(c.name);
        stakeOf(1000);
        serverAnswersBet(1000, 0);
        stakeOf(500);
        // The balancing leaves 600 of the 1000 on Tài while the 500 is still out. The booked bet
        // is not lowered by it; only the label and the base for later answers are.
        serverRefunds(600);
        const size_t waves = coinWaves();

        // Against the new base of 600 this total looks like a growth of 400, so it has to be
        // recognised as a copy of the last answer.
        serverAnswersBet(1000, 0);
        EXPECT_EQ(dialog->getMyBetTai(), 1000) << "nothing booked";
        EXPECT_EQ(coinWaves(), waves);
        EXPECT_EQ(deductionsShown("-1.000"), 1u) << "nothing floated";
        EXPECT_TRUE(dialog->isBetInFlight()) << "nothing freed";
        EXPECT_EQ(myBetLabels().first, "600") << "nothing relabelled";
        EXPECT_EQ(taiTotalShown(), "0") << "the balancing's totals stay";

        // Counted again, because reading the total let a second pass in which waves may have
        // landed.
        const size_t wavesBefore = coinWaves();
        // The 500's own answer is 600 + 500 = 1100, which raises the booked bet to 1500. After a
        // notice it stays at 1000.
        c.then();
        EXPECT_EQ(dialog->getMyBetTai(), c.booked);
        EXPECT_EQ(coinWaves(), wavesBefore + c.waves);
        EXPECT_FALSE(dialog->isBetInFlight());
        // Lets the floating texts go, so that the next row again finds exactly one "-1.000".
        advance(3.0f);
    }
}

TEST_F(TaiXiuRepeatedAnswersTest, AnOlderBetAnswerChangesNothingOnItsSideAndEndsNoWait) {
    struct Case {
        const char* name;
        // 1000 and 2000 on Tài, answered [3000, 0] in the end.
        std::function<void()> confirmBoth;
    };
    const std::vector<Case> cases = {
        {"a late copy of the first answer",
         [this] {
             stakeOf(1000);
             serverAnswersBetWith({1000, 0});
             stakeOf(2000);
             serverAnswersBetWith({3000, 0});
         }},
        {"the two answers swapped on the way",
         [this] {
             stakeOf(1000);
             // The notice ends the first wait, but the 1000 stays unanswered, so the total of 3000
             // confirms both stakes at once.
             serverNoticeArrives();
             stakeOf(2000);
             serverAnswersBetWith({3000, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        betOnTai(c.name);
        c.confirmBoth();
        ASSERT_EQ(dialog->getMyBetTai(), 3000);
        stakeOf(500);

        // A total below the 3000 already booked can only be old. It must neither lower the bet nor
        // free Bet for the 500 still out.
        serverAnswersBetWith({1000, 0});
        EXPECT_EQ(dialog->getMyBetTai(), 3000);
        EXPECT_TRUE(dialog->isBetInFlight()) << "it ends no wait";
        EXPECT_EQ(myBetLabels().first, "3.000");

        serverNoticeArrives();
        advance(3.0f);  // the earlier waves land, so the coin pool has coins for the next one
        const size_t waves = coinWaves();
        stakeOf(700);
        // 3000 + 700 = 3700. Had the 500 been accepted too, the total would be 4200.
        serverAnswersBetWith({3700, 0});
        EXPECT_EQ(dialog->getMyBetTai(), 3700) << "the 700 alone: the refused 500 is never booked";
        EXPECT_EQ(coinWaves(), waves + 1);
        EXPECT_FALSE(dialog->isBetInFlight());
        advance(2.0f);
    }
}

TEST_F(TaiXiuRepeatedAnswersTest, ALateAnswerAfterABalancingDoesNotBookTheStakeOut) {
    betOnTai("7");
    stakeOf(1000);
    serverAnswersBetWith({1000, 0});
    stakeOf(500);
    serverAnswersBetWith({1500, 0});
    // From here the side holds 800 by the server's count, while 1500 remains booked.
    serverRefunds(800);
    stakeOf(300);

    // This is 200 above the 800, too little for the 300 that is out, so nothing is booked and the
    // stake keeps waiting.
    serverAnswersBetWith({1000, 0});
    EXPECT_EQ(dialog->getMyBetTai(), 1500);
    const size_t waves = coinWaves();
    // 800 + 300 = 1100 covers the stake exactly, and the booked bet goes from 1500 to 1800.
    serverAnswersBetWith({1100, 0});
    EXPECT_EQ(dialog->getMyBetTai(), 1800) << "the 300 stayed out for its own answer";
    EXPECT_EQ(coinWaves(), waves + 1);
}

TEST_F(TaiXiuRepeatedAnswersTest, AnAnswerHoldingTheStakeOutAndAnotherDevicesBooksTheStake) {
    betOnTai("7");
    stakeOf(1000);
    // The total grew by 500 more than this device staked. Only the stake sent from here is booked,
    // so the extra never enters the player's own figure.
    serverAnswersBetWith({1500, 0});
    EXPECT_EQ(dialog->getMyBetTai(), 1000);
    EXPECT_FALSE(dialog->isBetInFlight());
}

TEST_F(TaiXiuRepeatedAnswersTest, AGrowthBelowTheOneStakeOutBooksNothing) {
    betOnTai("7");
    stakeOf(1000);
    // A stake is booked whole or not at all: 600 does not cover the 1000, so there is no part
    // booking and no coin wave.
    serverAnswersBetWith({600, 0});
    EXPECT_EQ(dialog->getMyBetTai(), 0);
    EXPECT_EQ(coinWaves(), 0u);
    EXPECT_FALSE(dialog->isBetInFlight()) << "it ends the wait as a notice does";
}

TEST_F(TaiXiuRepeatedAnswersTest, ARoundsResultSentAgainIsARepeatWhateverItsMoneyAfterAndSeconds) {
    walkRoundSeven();
    const size_t money = moneyRequests();
    ASSERT_EQ(dice(), (std::vector<int>{6, 5, 4}));

    serverSendsRound(kTaiXiuState_WaitingNextRound, 10, "7");
    // Same dice, win and time as the first result, with only the seconds changed.
    serverSendsResult({6, 5, 4}, 1950, "12:00:30", 100000, 9);
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingNextRound) << "the wait is not cut";

    serverSendsRound(kTaiXiuState_Betting, 25, "8");
    choose(TaiXiuBoard::kTagTaiSelect);
    stake();
    // The money after now differs as well: 100000 + 1950 = 101950. Taken for a new result, it
    // would end round 8's betting and drop the stake in flight.
    serverSendsResult({6, 5, 4}, 1950, "12:00:30", 101950, 15);
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Betting) << "betting goes on";
    EXPECT_TRUE(dialog->isBetInFlight()) << "Bet held";
    EXPECT_EQ(dialog->getCurTaiXiuStatus(), kTaiXiuStatus_Tai) << "the side kept";
    EXPECT_TRUE(board->getIsBettingBoardOpen());

    // Brings the countdown to 5. Two ticks after the copy it has to read 3; had the copy's own 3
    // seconds been taken over, it would read 1.
    ticks(dialog->getCountdown() - 5);
    serverSendsResult({6, 5, 4}, 1950, "12:00:30", 103900, 3);
    ticks(2);
    EXPECT_EQ(dialog->getCountdown(), 3);
    EXPECT_TRUE(floatingMoney().empty()) << "\"+1.950\" floated once";
    EXPECT_EQ(moneyRequests(), money);

    // Other dice and another time make this a new result, which is walked even though betting
    // still has seconds left.
    serverSendsResult({2, 2, 3}, 3900, "12:01:00", 105850, 15);
    ticks(6);
    EXPECT_EQ(dice(), (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(floatingMoney(), std::vector<std::string>{"+3.900"});
    EXPECT_EQ(moneyRequests(), money + 1);
}

TEST_F(TaiXiuRepeatedAnswersTest, TheResultOfAWalkADetailBeganFloatsItsWinOnceInThatWalk) {
    serverSendsRound(kTaiXiuState_Betting, 1, "7");
    // Betting ends and the wait for a result runs out, so the dice first arrive in a round detail
    // and start the walk without a win.
    ticks(1 + TaiXiuDialog::kResultWaitSeconds);
    const size_t money = moneyRequests();
    serverSendsRolledRound("7", {6, 5, 4});
    ASSERT_EQ(dialog->getBoardState(), kTXBoardState_Rolling);
    ticks(1);
    // Comes one second into the roll. It has to add its win to the walk under way, not start
    // another: the win is floating six ticks after the detail began the walk.
    serverSendsResult({6, 5, 4}, 1950, "12:00:30", 100000, 15);
    ticks(5);
    EXPECT_EQ(floatingMoney(), std::vector<std::string>{"+1.950"});
    ticks(2);
    EXPECT_EQ(moneyRequests(), money + 1);

    serverSendsRound(kTaiXiuState_WaitingNextRound, 10, "7");
    serverSendsResult({6, 5, 4}, 1950, "12:00:30", 100000, 9);
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingNextRound) << "the wait is not cut";
    ticks(6);
    EXPECT_TRUE(floatingMoney().empty());
    EXPECT_EQ(moneyRequests(), money + 1);
}

TEST_F(TaiXiuRepeatedAnswersTest, TheRoundJustWalkedAnsweredInItsResultStageRollsNothing) {
    struct Case {
        const char* name;
        const char* session;
        std::function<void()> walk;
    };
    const std::vector<Case> cases = {
        {"walked from its result", "7", [this] { walkRoundSeven(); }},
        {"walked from a detail", "9",
         [this] {
             serverSendsRound(kTaiXiuState_Betting, 1, "9");
             ticks(1 + TaiXiuDialog::kResultWaitSeconds);
             serverSendsRolledRound("9", {6, 5, 4});
             ticks(8);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.walk();
        const size_t money = moneyRequests();
        const size_t asks = countCommand(TAIXIU_GET_DATA);
        // The server still reports the result stage of a round already shown. The dialog keeps the
        // result up and asks again after kRoundAskSeconds.
        serverSendsRolledRound(c.session, {6, 5, 4});
        EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Result) << "no second roll";
        ticks(TaiXiuDialog::kRoundAskSeconds);
        EXPECT_EQ(moneyRequests(), money);
        EXPECT_EQ(countCommand(TAIXIU_GET_DATA), asks + 1) << "the round asked for again";
        // A wait of zero seconds and one tick take the board out of the result stage before the
        // next row.
        serverSendsRound(kTaiXiuState_WaitingNextRound, 0, c.session);
        ticks(1);
    }
    // The time differs from that of round seven's result, and round nine was walked without one,
    // so the dice are what marks this as a repeat.
    serverSendsResult({6, 5, 4}, 1950, "12:00:31");
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingNextRound)
        << "a result with the dice of the round a detail walked, in that round, is a repeat";
}

TEST_F(TaiXiuRepeatedAnswersTest, AnAskForTheRoundUnansweredIsAskedAgainAtEachLapse) {
    struct Case {
        const char* name;
        std::function<void()> askedFor;
    };
    const std::vector<Case> cases = {
        {"at -8", [this] { walkRoundSeven(); }},
        {"after a 3 s wait",
         [this] {
             serverSendsRound(kTaiXiuState_WaitingNextRound, 3, "7");
             ticks(4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = countCommand(TAIXIU_GET_DATA);
        // Brings the dialog to its first ask, which is then left unanswered.
        c.askedFor();
        EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 1);
        EXPECT_EQ(clockText(), "00:00");
        // The count holds until the last second of a lapse and then rises by one, so after three
        // lapses it stands at before + 4.
        for (int lapse = 1; lapse <= 3; ++lapse) {
            ticks(TaiXiuDialog::kRoundAskSeconds - 1);
            EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + lapse);
            ticks(1);
            EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + lapse + 1) << "asked again at lapse " << lapse;
        }
        serverSendsRound(kTaiXiuState_Betting, 20, "8");
        EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Betting) << "the next betting taken";
        const size_t asked = countCommand(TAIXIU_GET_DATA);
        ticks(15);
        EXPECT_EQ(countCommand(TAIXIU_GET_DATA), asked) << "the answer ends the asks";
        ticks(5);
        // The row's name makes the time unique, so the second row's result is not taken for a copy
        // of the first.
        serverSendsResult({1, 2, 3}, 0, std::string("12:00:00 ") + c.name);
        ticks(8);
    }
}

TEST_F(TaiXiuRepeatedAnswersTest, ALongFrameTicksEachSecondAndSendsEachRequestOnce) {
    serverSendsRound(kTaiXiuState_Betting, 30, "7");
    const size_t updates = countCommand(TAIXIU_UPDATE_DATA);
    // One frame of 20 seconds: the countdown has to drop from 30 to 10, yet the requests that fall
    // due within the frame go out as one.
    director()->mainLoop(20.0f);
    EXPECT_EQ(dialog->getCountdown(), 10);
    EXPECT_EQ(countCommand(TAIXIU_UPDATE_DATA), updates + 1);

    ticks(10);
    ASSERT_EQ(dialog->getBoardState(), kTXBoardState_WaitingResult);
    const size_t asks = countCommand(TAIXIU_GET_DATA);
    // The same rule while waiting for a result: the long frame asks for the round a single time.
    director()->mainLoop(20.0f);
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), asks + 1);
}

}  // namespace
