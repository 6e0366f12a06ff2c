/*
 * Plays a scripted server against the Tài Xỉu betting dialog and checks which stakes it books,
 * when the Bet button is freed and what its labels show. Tests open a round with serverSendsRound,
 * pick a side, send a stake and feed in an answer; the dialog is expected to work out from the
 * growth of the listed own bet which amounts were taken. Later tests move frames, ticks and the
 * wall clock to follow a round from betting through its result to the next. The last group swaps
 * accounts in the middle of a round. Pairs of amounts run Tài first, then Xỉu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AppDelegate.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "engine/WallClock.h"
#include "engine/ui/EditBox.h"
#include "login.pb.h"
#include "minigames/TaiXiuStakeAnswersTest.h"
#include "minigames/taixiu/AnimatedCoin.h"
#include "minigames/taixiu/AnimatedCoinWave.h"
#include "payment.pb.h"
#include "player.pb.h"
#include "scenes/lobby/NewLoginScene.h"
#include "support/AcceptedLogIn.h"
#include "ui/kTagNewDialog_Button.h"

namespace {

// Each case leaves a first stake of 1000 without its answer in a different way, then sends 2000.
// The answer must book 2000 whether it lists 2000 (the first stake was not taken) or 3000 (the
// first was already listed by round data), because what counts is the growth since the last list.
TEST_F(TaiXiuStakeAnswersTest, AnAnswerConfirmsTheStakeItsOwnBetGrewByWhereverAnOlderStakeWasLeft) {
    struct Case {
        const char* name;
        std::function<void()> leaveTheFirstStake;
        // The own Tài bet the answer to the second stake lists.
        int32_t listed;
    };
    const std::vector<Case> cases = {
        {"freed by a server notice", [this] { serverSends(SYSTEM_CMD, serverNotice(1, "Not now")); }, 2000},
        {"given up after 15 s", [this] { advance(15.1f); }, 2000},
        {"cut off by a lost connection", [this] { loseConnection(); }, 2000},
        {"cut off, and the same round's data after the reconnect lists it",
         [this] {
             loseConnection();
             // The round data lists 1000 on Tài, so growth is measured from there: the later
             // answer of 3000 grew by 2000, exactly the second stake.
             serverSendsRound(kTaiXiuState_Betting, 25, "7", 1000, 0);
         },
         3000},
        {"pressed during the wait for the round", [this] { serverSendsRound(kTaiXiuState_Betting, 25, "7"); }, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting state is chosen by the word "wait" in the case's name, so renaming a case
        // can change what it tests.
        const bool duringTheWait = std::string(c.name).find("wait") != std::string::npos;
        // Every case here reuses session "7", and data for the same session keeps its stakes, so
        // the dialog has to be emptied by hand between cases.
        dialog->resetAllValues();
        serverSendsRound(duringTheWait ? kTaiXiuState_WaitingNextRound : kTaiXiuState_Betting, 25, "7");
        choose(TaiXiuBoard::kTagTaiSelect);
        stake();
        c.leaveTheFirstStake();
        // Counted after the first stake was left, so the one extra wave expected below belongs to
        // the answer to the second stake.
        const size_t waves = coinWaves();
        tapQuickBet(60);  // 2000
        tapBet();
        // The second press must carry 2000 alone, not 3000 with the abandoned 1000 added; the
        // growth check below depends on it.
        ASSERT_EQ(sentBets().back(), Bet(2000, 0));

        serverAnswersBetWith({c.listed, 0});
        EXPECT_EQ(dialog->getMyBetTai(), 2000) << "the answer books its own stake";
        EXPECT_EQ(coinWaves(), waves + 1);
        EXPECT_FALSE(dialog->isBetInFlight()) << "and frees Bet";
        EXPECT_EQ(amountShown(), "0");
        // The label shows the server's total while getMyBetTai holds what was booked from answers.
        // They differ in the case with round data: 3000 on the label, 2000 booked.
        EXPECT_EQ(myBetLabels().first, Utility::convertGold(c.listed, true));
        tapBet();
        EXPECT_EQ(sentBets().back(), Bet(2000, 0)) << "nothing left to send";
        advance(2.0f);
    }
}

// Zeros, negative amounts and an empty list all count as "no own bet". The stake is then not
// booked, Bet is freed without waiting for the time-out, and the 1000 returns to the box so that
// one more press sends it again.
TEST_F(TaiXiuStakeAnswersTest, AnAnswerListingNoOwnBetFreesBetAtOnceAndOffersTheAmountAgain) {
    const std::vector<std::pair<const char*, std::vector<int32_t>>> answers = {
        {"zeros", {0, 0}}, {"negative", {-5, -1}}, {"no list", {}}};
    for (const auto& [name, own] : answers) {
        SCOPED_TRACE(name);
        dialog->resetAllValues();
        serverSendsRound(kTaiXiuState_Betting, 25, "7");
        choose(TaiXiuBoard::kTagTaiSelect);
        stake();
        // Taken after the first send, so the second tap must add exactly one bet.
        const size_t sent = sentBets().size();
        serverAnswersBetWith(own);
        EXPECT_FALSE(dialog->isBetInFlight());
        EXPECT_EQ(dialog->getMyBetTai(), 0);
        EXPECT_EQ(amountShown(), "1.000");
        tapBet();
        EXPECT_EQ(sentBets().size(), sent + 1);
        EXPECT_EQ(sentBets().back(), Bet(1000, 0));
        serverAnswersBetWith({1000, 0});
    }
}

// An amount put back in the box is still remembered as sent. When a later answer lists 1000, the
// growth from 0 to 1000 matches it, so it is booked and removed from the box; if it stayed there,
// the next press would stake the same 1000 twice.
TEST_F(TaiXiuStakeAnswersTest, AnAmountPutBackThatALaterAnswerTakesAfterAllLeavesTheBox) {
    serverSendsRound(kTaiXiuState_Betting, 25, "7");
    choose(TaiXiuBoard::kTagTaiSelect);
    stake();
    serverAnswersBetWith({0, 0});
    ASSERT_EQ(amountShown(), "1.000");
    EXPECT_EQ(coinWaves(), 0u) << "an amount put back is not shown as staked";

    serverAnswersBetWith({1000, 0});
    EXPECT_EQ(dialog->getMyBetTai(), 1000);
    EXPECT_EQ(coinWaves(), 1u);
    EXPECT_EQ(amountShown(), "0");
    tapBet();
    // The whole list is compared, so the tap on an empty box must have sent nothing.
    EXPECT_EQ(sentBets(), std::vector<Bet>{Bet(1000, 0)});
}

// A system notice frees Bet in the first test, but a notice raised by a payment answer must not.
// The stake stays in flight and its amount stays in the box until the bet's own answer arrives.
TEST_F(TaiXiuStakeAnswersTest, ARefusedCardWhileAStakeTravelsLeavesTheStakeToItsOwnAnswer) {
    serverSendsRound(kTaiXiuState_Betting, 25, "7");
    // The card request goes out before the stake, so the refusal that arrives while the stake
    // travels has a request of its own to belong to.
    NewPaymentController::getInstance()->requestVerifyPurchase_Card("1234 5678", "SR01", VTT);
    choose(TaiXiuBoard::kTagTaiSelect);
    stake();
    PaymentMessage refusal;
    refusal.set_command(VERIFY_PURCHASED);
    refusal.mutable_verifypurchaseresponse()->set_issuccess(false);
    refusal.mutable_verifypurchaseresponse()->mutable_msg()->add_lang("The card was used already");
    serverSends(PAYMENT_CMD, refusal);
    // Shows that the refusal was really handled; without this the checks that the bet is untouched
    // could pass because nothing arrived.
    ASSERT_EQ(childrenTagged(SceneBase::kTagError).size(), 1u) << "the card's notice";
    EXPECT_TRUE(dialog->isBetInFlight()) << "a card's refusal says nothing of the bet";
    EXPECT_EQ(amountShown(), "1.000");

    serverAnswersBetWith({1000, 0});
    EXPECT_EQ(dialog->getMyBetTai(), 1000);
    EXPECT_EQ(coinWaves(), 1u);
    EXPECT_EQ(amountShown(), "0");
    tapBet();
    EXPECT_EQ(sentBets(), std::vector<Bet>{Bet(1000, 0)}) << "the amount went out once";
}

// After a reconnect the session decides: "8" clears the chosen side and the own bet, while "7"
// with 1000 listed keeps both.
TEST_F(TaiXiuStakeAnswersTest, ARoundOfAnotherSessionStartsCleanAndTheSameRoundKeepsItsStakes) {
    struct Case {
        const char* session;
        int32_t listedTai;
        bool keeps;
    };
    for (const Case& c : {Case{"8", 0, false}, Case{"7", 1000, true}}) {
        SCOPED_TRACE(c.session);
        dialog->resetAllValues();
        serverSendsRound(kTaiXiuState_Betting, 25, "7");
        choose(TaiXiuBoard::kTagTaiSelect);
        stake();
        serverAnswersBetWith({1000, 0});
        // The app in the background through the round's end (no ticks), then a reconnect.
        loseConnection();
        serverSendsRound(kTaiXiuState_Betting, 25, c.session, c.listedTai, 0);
        EXPECT_EQ(dialog->getCurTaiXiuStatus(), c.keeps ? kTaiXiuStatus_Tai : kTaiXiuStatus_None);
        EXPECT_TRUE(inDiceFrame(TaiXiuBoard::kTagTaiSelect)->isVisible());
        // Choosing Tài hides the Xỉu frame, so a visible Xỉu frame means that no side is chosen
        // any more.
        EXPECT_EQ(inDiceFrame(TaiXiuBoard::kTagXiuSelect)->isVisible(), !c.keeps);
        // The refund leaves 600 of the stake. With the side kept, the Tài label drops from 1000 to
        // 600; after a new session there is no stake for it to apply to and the label stays 0.
        serverRefunds(600);
        EXPECT_EQ(myBetLabels().first, c.keeps ? "600" : "0") << "the refund side is this round's";
        advance(1.0f);
    }
}

// While one result is being walked, a different one arriving must not replace the dice, pay again
// or start a second walk.
TEST_F(TaiXiuStakeAnswersTest, AResultWhileTheWindowWalksOneChangesNothing) {
    serverSendsRound(kTaiXiuState_Betting, 3, "7");
    ticks(3);
    serverSendsResult({6, 5, 4}, 5000, "12:00:30");
    const size_t moneyBefore = moneyRequests();
    const size_t detailsBefore = countCommand(TAIXIU_GET_DATA);
    for (int step = 1; step <= 8; ++step) {
        dialog->clock(1);
        // The intruding result comes once near the start of the walk and once near its end. It
        // differs in dice and time but carries the same 5000, so the dice and the count of money
        // requests are what tell the two apart.
        if (step == 1 || step == 7) serverSendsResult({1, 1, 2}, 5000, "12:00:31");
        if (step == 7) {
            EXPECT_EQ(floatingMoney(), std::vector<std::string>{"+5.000"});
        }
    }
    // getFinalDice gives a pointer to the dice, so the three values are copied into a vector to be
    // compared as a whole.
    EXPECT_EQ(std::vector<int>(dialog->getFinalDice(), dialog->getFinalDice() + 3), (std::vector<int>{6, 5, 4}));
    EXPECT_EQ(moneyRequests(), moneyBefore + 1);
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), detailsBefore + 1);
    ticks(8);
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), detailsBefore + 2) << "the ask at -8 unanswered, asked again";
    EXPECT_EQ(moneyRequests(), moneyBefore + 1) << "no second walk";
    EXPECT_EQ(std::vector<int>(dialog->getFinalDice(), dialog->getFinalDice() + 3), (std::vector<int>{6, 5, 4}));
}

TEST_F(TaiXiuStakeAnswersTest, AResultDuringBettingCutsItShortUnlessItRepeatsTheLastOneWalked) {
    struct Case {
        const char* name;
        std::function<void()> arrives;
        bool walked;
    };
    // Each case's last round rolls at its own time, so no case repeats the one before it.
    std::string lastWalked;
    // The first case captures lastWalked by reference because the loop gives it a new value before
    // each arrival; a copy would hold the empty string from here.
    const std::vector<Case> cases = {
        {"the last result repeated",
         [this, &lastWalked] {
             serverSendsResult({6, 5, 4}, 5000, lastWalked);
         },
         false},
        {"another result with betting time left",
         [this] {
             serverSendsResult({1, 2, 3}, 0, "12:00:00");
         },
         true},
        {"this round's result a second early",
         [this] {
             ticks(23);
             serverSendsResult({2, 2, 3}, 0, "12:01:00");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ticks(8);  // the end of the last case's walk
        // The case's index becomes the minute, giving 12:00:30, 12:01:30 and 12:02:30. The
        // subtraction works because c refers to an element of the vector; with a copied loop
        // variable it would be meaningless.
        lastWalked = "12:0" + std::to_string(&c - cases.data()) + ":30";
        serverSendsRound(kTaiXiuState_Betting, 3, "6");
        ticks(3);
        serverSendsResult({6, 5, 4}, 5000, lastWalked);
        ticks(8);
        serverSendsRound(kTaiXiuState_Betting, 25, "7");
        choose(TaiXiuBoard::kTagTaiSelect);
        stake();

        c.arrives();
        EXPECT_EQ(dialog->getBoardState(), c.walked ? kTXBoardState_Rolling : kTXBoardState_Betting);
        // A result that was accepted has cut betting short, so the checks on the surviving stake
        // do not apply. Its walk is finished by the ticks at the top of the next pass.
        if (c.walked) continue;
        EXPECT_TRUE(board->getIsBettingBoardOpen());
        EXPECT_EQ(dialog->getCurTaiXiuStatus(), kTaiXiuStatus_Tai);
        ticks(10);
        EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Betting);
        serverAnswersBetWith({1000, 0});
        EXPECT_EQ(dialog->getMyBetTai(), 1000) << "the stake in flight is still confirmed";
        // With the 10 ticks above this makes 25, the full betting time of the round.
        ticks(15);
    }
}

// With a single stake out, its answer books the amount sent, even if an update has already listed
// it or a balancing has lowered the listed total. The booked sum and the label can therefore
// differ.
TEST_F(TaiXiuStakeAnswersTest, TheOneStakeOutIsConfirmedByItsAnswerWhateverWasListedMeanwhile) {
    // Holds every amount this test passes to stakeOf.
    quickBets = {300, 500, 700, 1000, 2000};
    struct Case {
        const char* name;
        std::function<void()> before;
        int32_t amount;
        // Runs between the press and its answer, whereas before() runs ahead of the press.
        std::function<void()> meanwhile;
        int32_t answeredTai;
        int64_t booked;
        size_t waves;
    };
    const std::vector<Case> cases = {
        {"an update lists it before its answer", [] {}, 1000, [this] { serverSendsUpdate(1000, 0); }, 1000, 1000, 1},
        {"a balancing leaves 600 of a confirmed 1000",
         [this] {
             // Of the 1000 booked, 600 remains listed after the refund. Staking 300 gives an
             // answer of 900, which is below 1000 yet still confirms the 300: booked 1000 + 300 =
             // 1300, label 900.
             stakeOf(1000);
             serverAnswersBetWith({1000, 0});
             serverRefunds(600);
         },
         300, [] {}, 900, 1300, 2},
        {"the same, with an update listing 600 before the press",
         [this] {
             // Here the update lists 600 before the press, so the answer of 2600 grew by 2000.
             // Measured from the old 1000 it would be 1600, which no stake matches. Booked is 1000
             // + 2000 = 3000.
             stakeOf(1000);
             serverAnswersBetWith({1000, 0});
             serverRefunds(600);
             serverSendsUpdate(600, 0);
         },
         2000, [] {}, 2600, 3000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name doubles as the session, so each case is a new round and starts clean without
        // resetAllValues.
        serverSendsRound(kTaiXiuState_Betting, 25, c.name);
        choose(TaiXiuBoard::kTagTaiSelect);
        // Counted ahead of before(), so the expected waves include the stake made there: 2 in the
        // balancing cases.
        const size_t waves = coinWaves();
        c.before();
        stakeOf(c.amount);
        c.meanwhile();
        serverAnswersBetWith({c.answeredTai, 0});
        EXPECT_FALSE(dialog->isBetInFlight()) << "Bet is free at once";
        EXPECT_EQ(dialog->getMyBetTai(), c.booked) << "the amounts sent";
        EXPECT_EQ(coinWaves(), waves + c.waves) << "one wave per stake";
        EXPECT_EQ(amountShown(), "0");
        EXPECT_EQ(myBetLabels().first, Utility::convertGold(c.answeredTai, true)) << "the labels as the answer lists";
        const size_t sent = sentBets().size();
        // A further stake shows that the answer left the dialog in working order: the press sends,
        // and the answer to it lists the previous total plus 500.
        stakeOf(500);
        EXPECT_EQ(sentBets().size(), sent + 1) << "the next press sends";
        serverAnswersBetWith({c.answeredTai + 500, 0});
        advance(2.0f);
    }
}

// Several stakes can be unanswered at once, and an answer may cover more than one. With 500, 300
// and 700 out, growth of 800 means 500 + 300, so Bet stays held for the 700; growing on to 1500
// adds 700 and frees it. Growth of 700 at the start means the 700 alone.
TEST_F(TaiXiuStakeAnswersTest, StakesOutAreMatchedByTheAmountsThatMakeTheGrowth) {
    quickBets = {300, 500, 700, 1000, 2000};
    struct Answer {
        int32_t tai;
        int64_t booked;
        // Counted from the start of the case, not per answer: 800 brings two waves and 1500 makes
        // it three.
        size_t waves;
        bool betHeld;
    };
    struct Case {
        const char* name;
        std::vector<Answer> answers;
    };
    // 500 and 300 given up to notices, then 700 out.
    const std::vector<Case> cases = {
        {"the 500's answer lost, the 300's grown by 800, then the 700's",
         {Answer{800, 800, 2, true}, Answer{1500, 1500, 3, false}}},
        {"grown by 700: the 700 alone", {Answer{700, 700, 1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serverSendsRound(kTaiXiuState_Betting, 25, c.name);
        choose(TaiXiuBoard::kTagTaiSelect);
        const size_t waves = coinWaves();
        stakeOf(500);
        // The notice frees Bet for the next press, but the 500 must stay known as sent, or a later
        // answer could not be matched with it.
        serverNoticeArrives();
        stakeOf(300);
        serverNoticeArrives();
        stakeOf(700);
        ASSERT_EQ(sentBets().back(), Bet(700, 0)) << "each amount went out alone";
        for (const Answer& answer : c.answers) {
            SCOPED_TRACE(answer.tai);
            serverAnswersBetWith({answer.tai, 0});
            EXPECT_EQ(dialog->getMyBetTai(), answer.booked);
            EXPECT_EQ(coinWaves(), waves + answer.waves);
            EXPECT_EQ(dialog->isBetInFlight(), answer.betHeld) << "Bet is freed by the answer that books the 700";
        }
        advance(2.0f);
    }
}

// Guards the time the matching takes. Thirty stakes of 300 and thirty of 500 come to 24000, so
// 9001 lies within reach in size, but 60 stakes have 2^60 subsets and none gives that sum.
TEST_F(TaiXiuStakeAnswersTest, SixtyStakesOutAndAnAnswerNothingMakesExactly) {
    quickBets = {300, 500, 700, 1000, 2000};
    serverSendsRound(kTaiXiuState_Betting, 25, "7");
    choose(TaiXiuBoard::kTagTaiSelect);
    for (int i = 0; i < 60; ++i) {
        stakeOf(i % 2 == 0 ? 300 : 500);
        serverNoticeArrives();
    }
    ASSERT_EQ(sentBets().size(), 60u);
    // No set of stakes of 300 and 500 makes 9001: a search of every set would not end.
    serverAnswersBetWith({9001, 0});
    // Just the limits are fixed: something is booked, and no more than the answer lists. Which
    // stakes are picked is left open.
    EXPECT_GT(dialog->getMyBetTai(), 0) << "what fits is booked";
    EXPECT_LE(dialog->getMyBetTai(), 9001);
}

// An answer may show no growth on the side staked. It ends the wait and books nothing, but the
// stake stays known, so its own answer can still book it later while another stake is travelling.
TEST_F(TaiXiuStakeAnswersTest, AnAnswerConfirmingNothingSentEndsTheWaitAndTheStakesOwnAnswerStillBooksIt) {
    quickBets = {300, 500, 700, 1000, 2000};
    struct Case {
        const char* name;
        // An own Tài bet that the round data lists although this dialog did not send it.
        int listedTai;
        int selectTag;
        int32_t amount;
        // Tài, then Xỉu.
        std::vector<int32_t> refusal;
        // lateOwn is the first stake's real answer, arriving after 300 more was sent; nextsOwn
        // then answers the 300. In the first case Xỉu goes 0, 500, 800, so 500 is booked first and
        // 300 after it.
        std::vector<int32_t> lateOwn;
        std::vector<int32_t> nextsOwn;
    };
    const std::vector<Case> cases = {
        {"500 on Xỉu answered [1000, 0] beside a Tài 1000 staked elsewhere",
         1000,
         TaiXiuBoard::kTagXiuSelect,
         500,
         {1000, 0},
         {1000, 500},
         {1000, 800}},
        {"1000 on Tài answered [0, 1000]", 0, TaiXiuBoard::kTagTaiSelect, 1000, {0, 1000}, {1000, 1000}, {1300, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serverSendsRound(kTaiXiuState_Betting, 25, c.name, c.listedTai, 0);
        choose(c.selectTag);
        const bool onTai = c.selectTag == TaiXiuBoard::kTagTaiSelect;
        auto booked = [this, onTai] { return onTai ? dialog->getMyBetTai() : dialog->getMyBetXiu(); };
        const size_t waves = coinWaves();
        stakeOf(c.amount);
        serverAnswersBetWith(c.refusal);
        EXPECT_FALSE(dialog->isBetInFlight()) << "Bet is free at once";
        EXPECT_EQ(booked(), 0);
        EXPECT_EQ(coinWaves(), waves);
        // The box is emptied here, unlike after an answer that lists no own bet at all, which puts
        // the amount back.
        EXPECT_EQ(amountShown(), "0");

        stakeOf(300);
        EXPECT_EQ(sentBets().back(), onTai ? Bet(300, 0) : Bet(0, 300)) << "the new amount goes out alone";
        serverAnswersBetWith(c.lateOwn);
        EXPECT_EQ(booked(), c.amount) << "the stake's own answer books it";
        EXPECT_TRUE(dialog->isBetInFlight()) << "and frees nothing of the 300";
        // Nothing has grown, as with the refusal above, but this repeats the bet answer just
        // before it. It must be ignored, or the 300 would lose its wait to an old message.
        serverAnswersBetWith(c.lateOwn);
        EXPECT_EQ(booked(), c.amount) << "once";
        EXPECT_TRUE(dialog->isBetInFlight()) << "a repeat ends no wait";
        serverAnswersBetWith(c.nextsOwn);
        EXPECT_EQ(booked(), c.amount + 300);
        EXPECT_FALSE(dialog->isBetInFlight());
        EXPECT_EQ(coinWaves(), waves + 2);
        advance(2.0f);
    }
}

// The repeated [1000, 0] has no growth and equals the previous bet answer, so the 300 stays in
// flight and in the box. The answer of 1300 then grows by 300 and books it.
TEST_F(TaiXiuStakeAnswersTest, TheBetAnswerBeforeRepeatedWhileTheNextStakeTravelsEndsNoWait) {
    quickBets = {300, 500, 700, 1000, 2000};
    serverSendsRound(kTaiXiuState_Betting, 25, "7");
    choose(TaiXiuBoard::kTagTaiSelect);
    stakeOf(1000);
    serverAnswersBetWith({1000, 0});
    stakeOf(300);
    serverAnswersBetWith({1000, 0});
    EXPECT_TRUE(dialog->isBetInFlight());
    EXPECT_EQ(dialog->getMyBetTai(), 1000);
    EXPECT_EQ(amountShown(), "300");
    serverAnswersBetWith({1300, 0});
    EXPECT_EQ(dialog->getMyBetTai(), 1300);
    EXPECT_FALSE(dialog->isBetInFlight());
}

// The floating deduction has to follow the booking rather than the arrival of a message, so the
// second, equal answer shows no further "-1.000".
TEST_F(TaiXiuStakeAnswersTest, ABetAnswerRepeatedFloatsItsDeductionOnce) {
    serverSendsRound(kTaiXiuState_Betting, 25, "7");
    choose(TaiXiuBoard::kTagTaiSelect);
    stake();
    serverAnswersBet(1000, 0);
    serverAnswersBet(1000, 0);
    EXPECT_EQ(floatingMoney(), std::vector<std::string>{"-1.000"});
    EXPECT_EQ(dialog->getMyBetTai(), 1000);
}

// 30 s of betting as the player's device goes through it; the server sends its result as its
// betting ends.
TEST_F(TaiXiuStakeAnswersTest, TheRoundLeadsOnWhateverTheFramesAndTheResultsDo) {
    struct Case {
        const char* name;
        int32_t bettingSeconds;
        // Plays the betting time to its end in the case's own manner, including the arrival of a
        // result, if there is one.
        std::function<void()> through;
        // The result walked: the server's own, or none (lost, or a repeat of the last one walked).
        bool walked;
    };
    AppDelegate app;
    // Each case's rounds end at times of their own: a result known from an earlier case is a repeat.
    std::string minute;
    // Both senders read minute by reference at the moment of the call. Within a case the hours 11
    // and 12 keep the two results apart, and calling roundBefore twice gives an exact repeat.
    auto roundBefore = [this, &minute] { serverSendsResult({1, 1, 2}, 500, "11:" + minute); };
    auto thisRound = [this, &minute] { serverSendsResult({6, 5, 4}, 1950, "12:" + minute); };
    const std::vector<Case> cases = {
        {"8 s away at its end", 30,
         [this, &app, &thisRound] {
             // 22 s played leaves 8 of the 30; the 10 s away run past the end. No frame runs in
             // that time, so the result arrives before the dialog has counted its betting down.
             advance(22.0f);
             app.onEnterBackground();
             engine::WallClock::advance(10000);
             thisRound();
             app.onEnterForeground();
             step();
         },
         true},
        {"a 4 s frame", 30,
         [this, &thisRound] {
             advance(26.0f);
             // One frame covers the last 4 s, so the countdown has to take the whole frame time
             // rather than one second per frame.
             director()->mainLoop(4.0f);
             thisRound();
         },
         true},
        {"60 s of steady frames", 60,
         [this, &thisRound] {
             advance(60.0f);
             EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingResult) << "betting is over on time";
             thisRound();
         },
         true},
        {"the result lost", 30, [this] { advance(30.0f); }, false},
        {"the last result repeated", 30,
         [this, &roundBefore] {
             advance(30.0f);
             roundBefore();
         },
         false},
    };
    engine::WallClock::set(1'800'000'000'000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        minute = std::to_string(&c - cases.data()) + ":00";
        // The round before, walked to its end.
        serverSendsRound(kTaiXiuState_Betting, 1, "6");
        ticks(1);
        roundBefore();
        ticks(8);
        serverSendsRound(kTaiXiuState_Betting, c.bettingSeconds, "7");
        // Both counts are taken after the earlier round was walked, so its own requests are left
        // out.
        const size_t money = moneyRequests();
        const size_t details = countCommand(TAIXIU_GET_DATA);

        c.through();
        // Late enough in the walk for the winnings to show and the money to be asked for. The
        // detail follows later when a result is walked, hence the further 2 s below; with no walk
        // it must have been asked for by now.
        advance(6.5f);
        if (c.walked) {
            EXPECT_EQ(std::vector<int>(dialog->getFinalDice(), dialog->getFinalDice() + 3),
                      (std::vector<int>{6, 5, 4}));
            EXPECT_EQ(floatingMoney(), std::vector<std::string>{"+1.950"});
            EXPECT_EQ(moneyRequests(), money + 1);
            advance(2.0f);
        } else {
            EXPECT_EQ(moneyRequests(), money) << "nothing walked";
            EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingResult);
        }
        EXPECT_EQ(countCommand(TAIXIU_GET_DATA), details + 1) << "the detail asked within the bound";
        // A dialog still waiting for a result that did not come must take the next round as
        // readily as one that has finished its walk.
        serverSendsRound(kTaiXiuState_Betting, 30, "8");
        EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Betting) << "the next round taken";
        EXPECT_EQ(dialog->getCountdown(), 30);
    }
}

// Time in the background counts against the countdowns: 30 - 10 - 8 = 12 and 20 - 5 - 8 = 7. A
// result being walked keeps its own pace instead, so that its steps are not skipped.
TEST_F(TaiXiuStakeAnswersTest, TimeAwayMovesTheCountdownsOnAndLeavesAResultItsPace) {
    AppDelegate app;
    engine::WallClock::set(1'800'000'000'000);
    // Moves the wall clock without running frames, then steps so that the dialog can catch up.
    auto away = [this, &app](int64_t millis) {
        app.onEnterBackground();
        engine::WallClock::advance(millis);
        app.onEnterForeground();
        step();
    };
    serverSendsRound(kTaiXiuState_Betting, 30, "7");
    advance(10.0f);
    away(8000);
    EXPECT_EQ(clockText(), "00:12") << "betting";
    serverSendsRound(kTaiXiuState_WaitingNextRound, 20, "7");
    advance(5.0f);
    away(8000);
    EXPECT_EQ(clockText(), "00:07") << "the wait for the next round";

    serverSendsRound(kTaiXiuState_Betting, 1, "8");
    ticks(1);
    serverSendsResult({6, 5, 4}, 1950, "12:00:30");
    advance(2.5f);
    const size_t money = moneyRequests();
    // The walk is 2.5 s in. The 20 s away would be more than enough to finish it, yet the money
    // request is due only after 4 more seconds of frames.
    away(20000);
    EXPECT_EQ(moneyRequests(), money) << "the walk is not cut short";
    advance(4.0f);
    EXPECT_EQ(floatingMoney(), std::vector<std::string>{"+1.950"});
    EXPECT_EQ(moneyRequests(), money + 1);
}

// The requests for details belong to a round, so with no round received a minute of frames must
// send no command.
TEST_F(TaiXiuStakeAnswersTest, AWindowThatHasSeenNoRoundAsksForNothing) {
    const size_t sent = taiXiuCommands().size();
    advance(60.0f);
    EXPECT_EQ(taiXiuCommands().size(), sent);
}

// The first account's road to the log-in screen, which another account (or the same) then takes.
class TaiXiuAccountsTest : public TaiXiuStakeAnswersTest {
protected:
    static constexpr int kOtherUserId = 5151;

    // Reaches the log-in screen either by the server's log-out answer or by a dropped connection,
    // where the player has to press OK on the notice. It returns void because the ASSERT macros
    // need that.
    void toTheLogInScreenBy(bool logOut) {
        if (logOut) {
            LoginMessage answer;
            answer.set_command(LOGOUT);
            serverSends(LOGIN_CMD, answer);
        } else {
            client.host().deliverDisconnected();
            step();
            engine::Node* notice =
                engine::NodeQuery::findByTag(director()->getRunningScene(), SceneBase::kTagNoticeToLogin);
            ASSERT_NE(notice, nullptr);
            engine::Node* ok = engine::NodeQuery::findByTag(notice, static_cast<int>(kTagNewDialog_Button::Ok));
            ASSERT_NE(ok, nullptr);
            ASSERT_TRUE(engine::TouchInjector::tap(ok));
        }
        step(2);
        ASSERT_TRUE(runningSceneShows<NewLoginScene>());
    }
    void reopenWindow() {
        // Does nothing if the window is still open and shown, as a tap then is not needed; callers
        // need not know whether it outlived the change of scene.
        if (dialog->getIsOpen() && dialog->isVisible()) return;
        ASSERT_TRUE(engine::TouchInjector::tap(AnimatedCursor::getInstance()->get_Cursor()));
        advance(1.1f);
    }
    void logInAs(int userId) {
        client.connect();
        serverSends(LOGIN_CMD, AcceptedLogIn(userId).message());
        // The log-in screen fades into the lobby.
        advance(2.0f);
    }
};

// Crosses both ways of leaving with both sides for the second account. The session is the same
// before and after, so the clean start has to come from the change of account.
TEST_F(TaiXiuAccountsTest, AnotherAccountLoggingInDuringTheRoundHoldsNothingOfTheFirst) {
    struct Case {
        const char* name;
        bool logOut;
        int selectTag;
    };
    const std::vector<Case> cases = {
        {"the lost connection's notice, then 5151 on Xỉu", false, TaiXiuBoard::kTagXiuSelect},
        {"the lost connection's notice, then 5151 on Tài", false, TaiXiuBoard::kTagTaiSelect},
        {"a log-out, then 5151 on Xỉu", true, TaiXiuBoard::kTagXiuSelect},
        {"a log-out, then 5151 on Tài", true, TaiXiuBoard::kTagTaiSelect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ended with 5151 logged in, so the first account has to come back.
        logInAs(kMyUserId);
        serverSendsRound(kTaiXiuState_Betting, 25, c.name);
        reopenWindow();
        choose(TaiXiuBoard::kTagTaiSelect);
        stake();
        serverAnswersBetWith({1000, 0});
        ASSERT_EQ(dialog->getMyBetTai(), 1000);

        toTheLogInScreenBy(c.logOut);
        logInAs(kOtherUserId);
        serverSendsRound(kTaiXiuState_Betting, 20, c.name);
        reopenWindow();
        EXPECT_EQ(dialog->getCurTaiXiuStatus(), kTaiXiuStatus_None) << "no side chosen";
        EXPECT_TRUE(inDiceFrame(TaiXiuBoard::kTagTaiSelect)->isVisible());
        EXPECT_TRUE(inDiceFrame(TaiXiuBoard::kTagXiuSelect)->isVisible());
        EXPECT_EQ(amountShown(), "0");
        EXPECT_EQ(dialog->getMyBetTai(), 0);

        const bool onTai = c.selectTag == TaiXiuBoard::kTagTaiSelect;
        choose(c.selectTag);
        const size_t waves = coinWaves();
        stake();
        // In the Tài cases this is the same list the first account got. It books 1000 because
        // growth starts from 0; if the first account's 1000 were still held, it would show no
        // growth.
        serverAnswersBetWith(onTai ? std::vector<int32_t>{1000, 0} : std::vector<int32_t>{0, 1000});
        EXPECT_EQ(onTai ? dialog->getMyBetTai() : dialog->getMyBetXiu(), 1000) << "booked by its answer";
        EXPECT_FALSE(dialog->isBetInFlight());
        EXPECT_EQ(coinWaves(), waves + 1);
        advance(2.0f);
    }
}

TEST_F(TaiXiuAccountsTest, ABalancingForTheNextAccountGoesToItsOwnSide) {
    serverSendsRound(kTaiXiuState_Betting, 25, "7");
    choose(TaiXiuBoard::kTagTaiSelect);
    stake();
    serverAnswersBetWith({1000, 0});
    toTheLogInScreenBy(false);
    logInAs(kOtherUserId);
    // The new account has 700 on Xỉu while the first had chosen Tài. The refund to 600 must land
    // on Xỉu, giving "0" and "600"; a side left over from the first account would send it to Tài.
    serverSendsRound(kTaiXiuState_Betting, 20, "7", 0, 700);
    reopenWindow();
    serverRefunds(600, kOtherUserId);
    EXPECT_EQ(myBetLabels(), std::make_pair(std::string("0"), std::string("600")));
}

// The counterpart to the change of account: with the same user, the same session and the 1000
// listed again, the chosen side survives the log-in screen and the refund lowers the Tài label to
// 600.
TEST_F(TaiXiuAccountsTest, TheSameAccountLoggingInAgainKeepsItsStakesAndSide) {
    serverSendsRound(kTaiXiuState_Betting, 25, "7");
    choose(TaiXiuBoard::kTagTaiSelect);
    stake();
    serverAnswersBetWith({1000, 0});
    toTheLogInScreenBy(false);
    logInAs(kMyUserId);
    serverSendsRound(kTaiXiuState_Betting, 20, "7", 1000, 0);
    reopenWindow();
    EXPECT_EQ(dialog->getCurTaiXiuStatus(), kTaiXiuStatus_Tai);
    EXPECT_FALSE(inDiceFrame(TaiXiuBoard::kTagXiuSelect)->isVisible());
    serverRefunds(600);
    EXPECT_EQ(myBetLabels().first, "600") << "the refund on its side";
}

}  // namespace
