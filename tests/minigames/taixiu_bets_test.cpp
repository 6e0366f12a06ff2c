/*
 * Plays a player's bets against the Tài Xỉu dialog and checks what becomes of a stake between the
 * press on Bet and the server's answer. A test prepares an amount, presses Bet, delivers an
 * answer, a notice, a refund or a lapse of time, and reads back the bets sent, the pending amount,
 * the booked bets and the labels. Answers carry a side's running total, not the last stake, so
 * 1000 and then 2000 are answered by 1000 and 3000. The bets sent pile up over a whole test, so
 * rows that send compare with an earlier count or with the last entry. The closing tests cover
 * limits, button states and effects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/EditBox.h"
#include "minigames/TaiXiuTestBed.h"
#include "minigames/taixiu/AnimatedCoin.h"
#include "minigames/taixiu/AnimatedCoinWave.h"
#include "ui/LayerPushMess.h"

namespace {

constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

class TaiXiuBetsTest : public TaiXiuTestBed {
protected:
    // Betting runs with Tài chosen.
    void bettingOnTai() {
        // The 30 seconds matter to callers: ticks(30) afterwards is what ends betting.
        dialog->startTimer(30);
        press(inDiceFrame(TaiXiuBoard::kTagTaiSelect));
    }
    void quickBet() { press(inBetting(55)); }  // 1000 while the round gives no quick bets
    void pressBet() { press(inBetting(TaiXiuBoard::kTagBet)); }
    void type(const std::string& amount) {
        // Setting the text and reporting it to the dialog are two steps; the second call stands in
        // for the player closing the keyboard, which is when the amount is read.
        auto* box = static_cast<engine::ui::EditBox*>(bettingPanel()->getChildByTag(TaiXiuBoard::kTagAmountBox));
        box->setText(amount);
        dialog->editBoxReturn(box);
    }
    // A round detail of `stage` listing the player's own bets of the round.
    void serverSendsRound(TaiXiuState stage, int32_t seconds, int32_t ownTai = 0, int32_t ownXiu = 0) {
        // With both defaults at zero, the detail says the player has no bets in this round.
        serverSends(MINI_GAME_CMD, roundData(stage, seconds, "", ownTai, ownXiu));
    }
    void loseConnection() {
        // The step lets the dialog live through a frame without a connection before the new login.
        client.host().deliverDisconnected();
        step();
        logIn();
    }
    std::vector<std::string> toastTexts() const {
        std::vector<std::string> texts;
        // Reads whatever labels the message layer holds, so a comparison with a one-element list
        // also proves that no second toast came up.
        for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(screen->getLayerMessage())) {
            texts.push_back(label->getString());
        }
        return texts;
    }
};

TEST_F(TaiXiuBetsTest, ASecondPressSendsNothingUntilOneOfTheWaysOut) {
    struct WayOut {
        const char* name;
        std::function<void()> happen;
    };
    const std::vector<WayOut> waysOut = {
        {"its answer", [this] { serverAnswersBet(1000, 0); }},
        {"a server notice", [this] { serverSends(SYSTEM_CMD, serverNotice(1, "Not now")); }},
        {"a lost connection",
         [this] {
             client.host().deliverDisconnected();
             step();
             logIn();
         }},
        {"the end of betting", [this] { ticks(30); }},
        {"15 seconds without an answer", [this] { advance(15.1f); }},
    };
    for (const WayOut& way : waysOut) {
        SCOPED_TRACE(way.name);
        bettingOnTai();
        quickBet();
        // Counted anew for each row, as earlier rows have already left their bets in the list.
        const size_t before = sentBets().size();
        pressBet();
        advance(0.12f);
        pressBet();
        EXPECT_EQ(sentBets().size(), before + 1) << "one stake per press";
        EXPECT_TRUE(dialog->isBetInFlight());

        // At this point one stake is out and unanswered, and the second press has been swallowed.
        way.happen();
        EXPECT_FALSE(dialog->isBetInFlight());
        // One of the ways out closes betting itself, and Bet can only be tried again once the
        // panel is back.
        if (dialog->getBoardState() != kTXBoardState_Betting) bettingOnTai();
        quickBet();
        pressBet();
        EXPECT_EQ(sentBets().size(), before + 2) << "Bet acts again";
        // Ends the second bet's wait without confirming an amount; otherwise the next row would
        // start with Bet locked and its first press would send nothing.
        serverAnswersBet(0, 0);
    }
}

TEST_F(TaiXiuBetsTest, TheAnswerConfirmsWhatWasSentAndWhatCameAfterWaitsForTheNextPress) {
    AnimatedCoin::loadResource();
    bettingOnTai();
    quickBet();
    pressBet();
    press(inBetting(60));  // 2000 prepared while the first bet travels
    // Pending covers both the stake on its way and what was prepared since: 1000 + 2000.
    EXPECT_EQ(dialog->getPendingBet(), 3000);
    serverAnswersBet(1000, 0);
    EXPECT_EQ(dialog->getMyBetTai(), 1000) << "only the amount that went out is confirmed";
    EXPECT_EQ(dialog->getPendingBet(), 2000);
    EXPECT_EQ(amountShown(), "2.000");

    pressBet();
    EXPECT_EQ(sentBets().back(), Bet(2000, 0));
    quickBet();
    // The typed 300 takes the place of the quick 1000, while the 2000 already sent stays: 2000 +
    // 300 = 2300.
    type("300");
    EXPECT_EQ(dialog->getPendingBet(), 2300) << "a typed amount replaces only what was prepared since";
    press(inBetting(TaiXiuBoard::kTagCancelBet));
    EXPECT_EQ(dialog->getPendingBet(), 2000) << "Cancel clears only that part";
    // The total of 3000 is 2000 above the 1000 booked before, which is the stake that was out.
    serverAnswersBet(3000, 0);
    EXPECT_EQ(dialog->getMyBetTai(), 3000);
    EXPECT_EQ(dialog->getPendingBet(), 0);

    // With nothing in flight a notice has no wait to end, and it must not cause a resend: the
    // count stays at the two bets pressed.
    serverSends(SYSTEM_CMD, serverNotice(1, "Not now"));
    EXPECT_EQ(sentBets().size(), 2u);
}

TEST_F(TaiXiuBetsTest, EveryWayOutButItsAnswerLeavesTheStakeOut) {
    struct WayOut {
        const char* name;
        std::function<void()> happen;
        // What the next press should send. It would be 3000 if the abandoned 1000 were put back
        // into the prepared amount.
        int32_t nextSent;
    };
    const std::vector<WayOut> waysOut = {
        {"a server notice", [this] { serverSends(SYSTEM_CMD, serverNotice(1, "Not now")); }, 2000},
        {"a lost connection", [this] { loseConnection(); }, 2000},
        {"15 seconds without an answer", [this] { advance(15.1f); }, 2000},
    };
    for (const WayOut& way : waysOut) {
        SCOPED_TRACE(way.name);
        // The row before ended with an answer, so booked and pending amounts are cleared to start
        // from zero.
        dialog->resetAllValues();
        bettingOnTai();
        quickBet();
        pressBet();
        way.happen();
        press(inBetting(60));  // 2000
        EXPECT_EQ(dialog->getPendingBet(), way.nextSent);
        pressBet();
        EXPECT_EQ(sentBets().back(), Bet(way.nextSent, 0));
        // Ends the wait for the second bet; its total of 3000 also takes in the 1000 that had gone
        // unanswered.
        serverAnswersBet(3000, 0);
    }
}

TEST_F(TaiXiuBetsTest, ALateAnswerConfirmsItsOwnStakeOnceAndFreesOnlyItsOwnLock) {
    AnimatedCoin::loadResource();
    bettingOnTai();
    quickBet();
    pressBet();
    // Passes the 15 second limit, so Bet is free again although the first stake is still
    // unanswered. The two stakes can then be out together.
    advance(15.1f);
    press(inBetting(60));
    pressBet();
    ASSERT_EQ(sentBets(), (std::vector<Bet>{{1000, 0}, {2000, 0}}));

    // A total of 1000 accounts for the first stake only. The lock belongs to the second, so it has
    // to hold until the total reaches 3000.
    serverAnswersBet(1000, 0);
    EXPECT_EQ(dialog->getMyBetTai(), 1000);
    EXPECT_TRUE(dialog->isBetInFlight()) << "the first stake's answer frees nothing of the second";
    serverAnswersBet(3000, 0);
    EXPECT_EQ(dialog->getMyBetTai(), 3000);
    EXPECT_FALSE(dialog->isBetInFlight());
    serverAnswersBet(3000, 0);
    EXPECT_EQ(dialog->getMyBetTai(), 3000) << "a repeated answer changes nothing";
    // One wave for each confirmed stake; the repeated answer adds none.
    EXPECT_EQ(engine::NodeQuery::findAllByType<AnimatedCoinWave>(diceFrame()).size(), 2u);
}

TEST_F(TaiXiuBetsTest, AStakeIsBookedOnTheSideItWentOutOn) {
    AnimatedCoin::loadResource();
    bettingOnTai();
    quickBet();
    pressBet();
    press(inDiceFrame(TaiXiuBoard::kTagXiuSelect));  // while the Tài stake travels
    // The answer names the side now selected, not the one staked on. Booking by the current
    // selection would wrongly give Xỉu 1000.
    serverAnswersBet(0, 1000);
    EXPECT_EQ(dialog->getMyBetXiu(), 0) << "an answer naming a side with nothing unanswered confirms nothing";
    EXPECT_FALSE(dialog->isBetInFlight()) << "and ends the wait as a notice would";
    EXPECT_EQ(myBetLabels(), std::make_pair(std::string("0"), std::string("1.000"))) << "its labels still roll";

    // The wait is over, yet the Tài stake is still remembered as unanswered and can be confirmed.
    serverAnswersBet(1000, 0);
    EXPECT_EQ(dialog->getMyBetTai(), 1000);
    EXPECT_EQ(dialog->getMyBetXiu(), 0);
    EXPECT_EQ(dialog->getCurTaiXiuStatus(), kTaiXiuStatus_Tai) << "the choice goes back to the side staked";
    EXPECT_TRUE(inDiceFrame(TaiXiuBoard::kTagTaiSelect)->isVisible());
    EXPECT_FALSE(inDiceFrame(TaiXiuBoard::kTagXiuSelect)->isVisible());
    // The 600 is what the side holds after the refund, so it replaces the 1000 in the label
    // instead of being taken from it.
    serverRefunds(600);
    EXPECT_EQ(myBetLabels(), std::make_pair(std::string("600"), std::string("0")));
}

TEST_F(TaiXiuBetsTest, TheRoundsStartFreesBetAndAStakeSentDuringTheWaitIsConfirmedOnItsSide) {
    // Five seconds before the round, a side can already be chosen and a bet sent.
    serverSendsRound(kTaiXiuState_WaitingNextRound, 5);
    press(inDiceFrame(TaiXiuBoard::kTagTaiSelect));
    quickBet();
    pressBet();
    serverSendsRound(kTaiXiuState_Betting, 30);
    EXPECT_FALSE(dialog->isBetInFlight());
    // No side is pressed again: the choice of Tài carries over into the betting, as the second bet
    // goes out as [2000, 0].
    press(inBetting(60));
    pressBet();
    EXPECT_EQ(sentBets(), (std::vector<Bet>{{1000, 0}, {2000, 0}}));

    // The first stake crossed the start of the round and is still booked on Tài. The lock seen
    // afterwards is that of the 2000.
    serverAnswersBet(1000, 0);
    EXPECT_EQ(dialog->getMyBetTai(), 1000);
    EXPECT_TRUE(dialog->isBetInFlight());
}

// The refund is given as an amount with no side, so the dialog has to work the side out from the
// player's own stakes. Unanswered stakes count for this, and so do bets listed in a round detail.
TEST_F(TaiXiuBetsTest, ARefundGoesToTheSideOfThisRoundsOwnStakes) {
    struct Case {
        const char* name;
        std::function<void()> play;
        std::pair<std::string, std::string> labels;
    };
    const std::vector<Case> cases = {
        {"betting closes while a Tài stake travels",
         [this] {
             bettingOnTai();
             quickBet();
             pressBet();
             ticks(30);
         },
         {"600", "0"}},
        {"the connection drops while a Tài stake travels",
         [this] {
             bettingOnTai();
             quickBet();
             pressBet();
             loseConnection();
         },
         {"600", "0"}},
        {"after a reconnect the round lists a Xỉu bet",
         [this] { serverSendsRound(kTaiXiuState_Betting, 30, 0, 700); },
         {"0", "600"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->resetAllValues();
        c.play();
        serverRefunds(600);
        EXPECT_EQ(myBetLabels(), c.labels);
    }
}

TEST_F(TaiXiuBetsTest, TheSharesOfABalanceBelowOneAreNothing) {
    bettingOnTai();
    // A quarter of -2000 is -500. If that were counted, the quick bet of 1000 after it would leave
    // 500 pending.
    for (int64_t balance : {int64_t{-2000}, int64_t{0}}) {
        for (int share : {TaiXiuBoard::kTagBetQuarter, TaiXiuBoard::kTagBetHalf, TaiXiuBoard::kTagBetAll}) {
            SCOPED_TRACE(std::to_string(balance) + " " + std::to_string(share));
            // Clears what the row before prepared, so the final 1000 can come from the quick bet
            // alone.
            type("0");
            NewLoginController::getInstance()->getMyPlayerInfoObj()->setPaidMoney(balance);
            press(inBetting(share));
            quickBet();
            EXPECT_EQ(dialog->getPendingBet(), 1000);
        }
    }
}

TEST_F(TaiXiuBetsTest, TypedAmountsReadTheirLeadingDigits) {
    // Reading stops at the first character that is not a digit, so a leading minus gives 0 and not
    // a negative stake. Numbers beyond 64 bits stop at the maximum.
    const std::vector<std::pair<std::string, int64_t>> cases = {
        {"-500", 0}, {"abc", 0}, {"12ab", 12}, {"9223372036854775807", kMax64}, {"99999999999999999999999", kMax64},
    };
    bettingOnTai();
    for (const auto& [typed, amount] : cases) {
        SCOPED_TRACE(typed);
        type(typed);
        EXPECT_EQ(dialog->getPendingBet(), amount);
    }
}

TEST_F(TaiXiuBetsTest, HugeSumsStopAtTheLimitAndATooLargeBetIsRefusedWithAToast) {
    bettingOnTai();
    type("99999999999999999999999");
    // Adds 1000 to an amount already at the maximum; a plain sum would overflow.
    quickBet();
    EXPECT_EQ(dialog->getPendingBet(), kMax64) << "the sum never wraps";
    EXPECT_EQ(amountShown(), "9.223.372.036.854.775.807");
    pressBet();
    EXPECT_TRUE(sentBets().empty());
    EXPECT_FALSE(dialog->isBetInFlight()) << "a press that sends nothing locks nothing";
    EXPECT_EQ(toastTexts(), std::vector<std::string>{text("Tài Xỉu Số tiền cược quá lớn")});

    // 2147483648 is one more than a signed 32-bit number holds, and 2147483647 is the largest that
    // goes out.
    type("2147483648");
    pressBet();
    EXPECT_TRUE(sentBets().empty()) << "one beyond the wire's range";
    type("2147483647");
    pressBet();
    EXPECT_EQ(sentBets(), std::vector<Bet>{Bet(2147483647, 0)});
}

TEST_F(TaiXiuBetsTest, TheBettingPanelsButtonsAreDeadFromTheStartOfItsClosingSlide) {
    const std::vector<std::pair<const char*, std::function<void()>>> closings = {
        {"betting ends", [this] { ticks(30); }},
        {"a result cuts betting short", [this] { dialog->startResultTimer(5); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        bettingOnTai();
        advance(0.3f);
        // Prepares 1000 before the close. The presses made during the slide must neither add to it
        // nor send it. The second row expects 1000 as well, so the first row's amount has not
        // carried over into the new betting.
        quickBet();
        close();
        advance(0.1f);  // mid-slide
        quickBet();
        pressBet();
        EXPECT_TRUE(sentBets().empty()) << "no bet of [0, 0] leaves a closing panel";
        EXPECT_EQ(dialog->getPendingBet(), 1000);
        advance(0.3f);
    }
}

TEST_F(TaiXiuBetsTest, OneWavesCoinsAreCapped) {
    EXPECT_EQ(TaiXiuDialog::getCountCoinToShow(1000000), 200);
    EXPECT_EQ(TaiXiuDialog::getCountCoinToShow(2000000000), TaiXiuDialog::kMaxCoinsPerWave);
    // The largest amount also checks that the count is not wrapped or cut down to a small or
    // negative number before the cap applies.
    EXPECT_EQ(TaiXiuDialog::getCountCoinToShow(kMax64), TaiXiuDialog::kMaxCoinsPerWave);
}

TEST_F(TaiXiuBetsTest, SetEnabledButtonSwitchesTheQuickBetsAndWithAllTheBetButton) {
    const engine::Color3B white(255, 255, 255);
    const engine::Color3B grey(128, 128, 128);
    dialog->setEnabledButton(kTaiXiuButton_Bet2, false);
    // A quick bet that is switched off is hidden as well as greyed, whereas the Bet button below
    // is disabled and greyed.
    EXPECT_FALSE(inBetting(60)->isVisible());
    EXPECT_EQ(inBetting(60)->getTitleColor(), grey);
    EXPECT_TRUE(inBetting(55)->isVisible());

    dialog->setEnabledButton(kTaiXiuButton_All, false);
    for (int tag : {55, 60, 61, 62}) EXPECT_FALSE(inBetting(tag)->isVisible()) << tag;
    EXPECT_TRUE(inBetting(162)->isVisible()) << "the fifth is not one of them";
    EXPECT_FALSE(inBetting(TaiXiuBoard::kTagBet)->isEnabled());
    EXPECT_EQ(inBetting(TaiXiuBoard::kTagBet)->getTitleColor(), grey);

    dialog->setEnabledButton(kTaiXiuButton_All, true);
    for (int tag : {55, 60, 61, 62}) EXPECT_EQ(inBetting(tag)->getTitleColor(), white) << tag;
    EXPECT_TRUE(inBetting(TaiXiuBoard::kTagBet)->isEnabled());
}

TEST_F(TaiXiuBetsTest, ShowTxtFloatsANoteUpAndRemovesIt) {
    dialog->showTxt("Good luck");
    std::vector<engine::Label*> notes = engine::NodeQuery::findAllByType<engine::Label>(dialog);
    auto note = std::find_if(notes.begin(), notes.end(),
                             [](engine::Label* label) { return label->getString() == "Good luck"; });
    ASSERT_NE(note, notes.end());
    EXPECT_EQ((*note)->getLocalZOrder(), 99999);
    // Centred across the dialog and a fifth of the way up from its bottom edge.
    EXPECT_EQ((*note)->getPosition(),
              engine::Vec2(dialog->getContentSize().width * 0.5f, dialog->getContentSize().height * 0.2f));
    EXPECT_EQ((*note)->getTTFConfig().fontFilePath, "fonts/Roboto-Bold.ttf");
    EXPECT_FLOAT_EQ((*note)->getTTFConfig().fontSize, 20.0f);
    advance(3.1f);
    // The labels are searched for afresh, since the old list may hold pointers to a note that is
    // gone. Refilling the list also invalidates the iterator, which is not used from here on.
    notes = engine::NodeQuery::findAllByType<engine::Label>(dialog);
    EXPECT_TRUE(std::none_of(notes.begin(), notes.end(),
                             [](engine::Label* label) { return label->getString() == "Good luck"; }));
}

TEST_F(TaiXiuBetsTest, TheBigWinEffectIsDenserForBiggerAmountsAndRemovesItself) {
    // The rows fit one particle for each 500 of the amount: 100000 gives 200 and 250000 gives 500.
    // Above that the number stays at 500, and a negative amount gives none.
    const std::vector<std::pair<int64_t, int>> cases = {{100000, 200}, {250000, 500}, {kMax64, 500}, {-5, 0}};
    for (const auto& [amount, particles] : cases) {
        SCOPED_TRACE(amount);
        engine::Node* effect = TaiXiuDialog::CreatePhomBigWinEffect(amount);
        std::vector<engine::ParticleSystem*> systems = engine::NodeQuery::findAllByType<engine::ParticleSystem>(effect);
        ASSERT_EQ(systems.size(), 2u);
        // Two particle systems make up the effect, and only the one loaded from this file has its
        // count tied to the amount here.
        auto big = std::find_if(systems.begin(), systems.end(), [](engine::ParticleSystem* system) {
            return system->getSourceFile() == "TaiXiu/phomwinbig.plist";
        });
        ASSERT_NE(big, systems.end());
        EXPECT_EQ((*big)->getTotalParticles(), particles);
        EXPECT_FLOAT_EQ((*big)->getSpeed(), 500.0f);
        EXPECT_FLOAT_EQ((*big)->getDuration(), 0.5f);
        for (engine::ParticleSystem* system : systems) EXPECT_TRUE(system->isAutoRemoveOnFinish());
    }
}

}  // namespace
