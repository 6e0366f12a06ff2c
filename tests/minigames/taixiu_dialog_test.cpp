/*
 * Plays Tai Xiu rounds through the dialog by hand: tests set a countdown, tick it, press widgets
 * and feed in server messages, then read labels, states and sent commands. A round goes from
 * betting to waiting for the result, through the roll and the total, to waiting for the next
 * round. Other tests cover bets and their confirmation, the strip of past results, and opening,
 * closing and changing screens. The log of sent messages grows through a test, so several counts
 * are taken against an earlier baseline.
 */
#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <string>
#include <vector>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/TouchInjector.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "minigames/TaiXiuTestBed.h"
#include "minigames/taixiu/AnimatedCoin.h"
#include "minigames/taixiu/AnimatedCoinWave.h"
#include "minigames/taixiu/TaiXiuHistory.h"
#include "minigames/taixiu/XiNgauController.h"
#include "player.pb.h"
#include "support/ServerMessages.h"

namespace {

using TaiXiuDialogTest = TaiXiuTestBed;

TEST_F(TaiXiuDialogTest, BettingCountsDownAsksForUpdatesOnEvenSecondsAndClosesAtZero) {
    dialog->startTimer(30);
    // A tick lowers the countdown before the clock is drawn, so a round of 30 first shows 00:29.
    dialog->clock(1);
    EXPECT_EQ(clockText(), "00:29");
    EXPECT_EQ(statusText()->getString(), text("Tài Xỉu Đặt cược"));
    // Nineteen more ticks take 29 down to 10, the last value drawn in white. The next tick gives 9
    // and turns the clock red.
    ticks(19);
    EXPECT_EQ(clockText(), "00:10");
    EXPECT_EQ(inDiceFrame<engine::ui::Text>(TaiXiuBoard::kTagRoundClock)->getColor(), engine::Color3B(255, 255, 255));
    dialog->clock(1);
    EXPECT_EQ(clockText(), "00:09");
    EXPECT_EQ(inDiceFrame<engine::ui::Text>(TaiXiuBoard::kTagRoundClock)->getColor(), engine::Color3B(255, 0, 0));
    // Nine ticks take 9 to 0. Zero is even too, but there the state changes instead of another
    // update going out, which keeps the count at 14.
    ticks(9);
    EXPECT_EQ(countCommand(TAIXIU_UPDATE_DATA), 14u) << "at 28, 26, ... 2";
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingResult);
    EXPECT_EQ(statusText()->getString(), text("Tài Xỉu Đợi Kết Quả"));

    // Takes the number of all Tai Xiu commands, so that a request of whatever kind would show up
    // during the wait.
    const size_t sent = taiXiuCommands().size();
    // Stops one tick short of the time-out. The single tick further down crosses it and sends the
    // request.
    ticks(TaiXiuDialog::kResultWaitSeconds - 1);
    EXPECT_EQ(taiXiuCommands().size(), sent) << "waiting for the result asks nothing before its time-out";
    EXPECT_EQ(dialog->getCountdown(), 0);
    const size_t details = countCommand(TAIXIU_GET_DATA);
    dialog->clock(1);
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), details + 1) << "then it asks for the round's detail";
}

TEST_F(TaiXiuDialogTest, AResultIsWalkedThroughRollTotalMoneyAndTheNextDetailRequest) {
    const size_t detailsBefore = countCommand(TAIXIU_GET_DATA);
    dialog->startTimer(5);
    // Dice outside 1 to 6 are brought to the nearest face: 0 and -3 become 1, and 7 becomes 6. The
    // total is therefore 1 + 6 + 1 = 8, which is a Xiu.
    dialog->setFinalResult(0, 7, -3);
    dialog->setResultCash(250000);
    dialog->startResultTimer(9);
    EXPECT_EQ(std::vector<int>(dialog->getFinalDice(), dialog->getFinalDice() + 3), (std::vector<int>{1, 6, 1}));

    // Counted in ticks from the result: the first starts the roll, the fourth shows the total, the
    // sixth floats the money, and by the eighth the dice are gone and the next detail has been
    // requested.
    dialog->clock(1);
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Rolling);
    EXPECT_NE(diceFrame()->getChildByTag(TaiXiuDialog::kTagDice), nullptr);
    ticks(3);
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Result);
    auto* total = inDiceFrame<engine::ui::Text>(TaiXiuBoard::kTagResultTotal);
    EXPECT_TRUE(total->isVisible());
    EXPECT_EQ(total->getString(), "8");
    EXPECT_EQ(dialog->getCurTaiXiuResult(), kTaiXiuResult_Xiu);

    ticks(2);
    // dynamic_cast gives null for a missing child as well as for a child of another type, so the
    // assertion below covers both.
    auto* floating = dynamic_cast<engine::Label*>(diceFrame()->getChildByTag(TaiXiuDialog::kTagFloatingMoney));
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->getString(), "+250.000");
    // Showing the money uses it up. Without the reset, the same amount would still be stored when
    // the next result is shown.
    EXPECT_EQ(dialog->getResultCash(), 0);
    ticks(2);
    EXPECT_EQ(diceFrame()->getChildByTag(TaiXiuDialog::kTagDice), nullptr) << "the dice go at -8";
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), detailsBefore + 1);
    EXPECT_EQ(statusText()->getString(), text("Tài Xỉu Chờ phiên mới"));
}

TEST_F(TaiXiuDialogTest, ALossShowsAMinusSignBeforeTheAmount) {
    // The sign is part of the stored amount. The label must carry one minus and then the digits
    // grouped with dots.
    dialog->setResultCash(-15000);
    dialog->showCashResult(true);
    auto* floating = dynamic_cast<engine::Label*>(diceFrame()->getChildByTag(TaiXiuDialog::kTagFloatingMoney));
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->getString(), "-15.000");
}

TEST_F(TaiXiuDialogTest, AResultDuringBettingClosesBetting) {
    dialog->startTimer(20);
    // Choosing a side opens the betting panel. The assertion after it matters, because the checks
    // further down would also pass on a panel that had never opened.
    press(inDiceFrame(TaiXiuBoard::kTagTaiSelect));
    ASSERT_TRUE(board->getIsBettingBoardOpen());
    // The result arrives with the countdown still at 20. It must close the panel, drop the chosen
    // side and hide both side buttons without waiting for zero.
    dialog->startResultTimer(0);
    EXPECT_FALSE(board->getIsBettingBoardOpen());
    EXPECT_EQ(dialog->getCurTaiXiuStatus(), kTaiXiuStatus_None);
    EXPECT_FALSE(inDiceFrame(TaiXiuBoard::kTagTaiSelect)->isVisible());
    EXPECT_FALSE(inDiceFrame(TaiXiuBoard::kTagXiuSelect)->isVisible());
}

TEST_F(TaiXiuDialogTest, EachStateLeavesTheOtherCounterSilent) {
    // The dialog keeps one countdown for betting and another for the next round. Each half of this
    // test leaves one of them partly run, switches the state, and checks that the leftover no
    // longer acts.
    dialog->setCurTaiXiuState(kTaiXiuState_WaitingNextRound);
    dialog->startNextTime(10);
    ticks(3);
    dialog->setCurTaiXiuState(kTaiXiuState_Betting);
    dialog->startTimer(20);
    dialog->clock(1);
    EXPECT_EQ(clockText(), "00:19") << "a stale next-round countdown would write 00:06";

    // Three ticks leave the betting countdown at 12. The twelve ticks below would take it to zero
    // and change the board's state if it were still being counted.
    dialog->startTimer(15);
    ticks(3);
    dialog->setCurTaiXiuState(kTaiXiuState_WaitingNextRound);
    dialog->startNextTime(10);
    ticks(12);
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingNextRound) << "no betting steps replayed";
    EXPECT_EQ(diceFrame()->getChildByTag(TaiXiuDialog::kTagDice), nullptr);
}

TEST_F(TaiXiuDialogTest, ABettingDetailWithNoTimeLeftWaitsForTheResult) {
    // Zero and a negative time are treated alike: startTimer itself moves the board to waiting for
    // the result, before a tick has come.
    for (float seconds : {0.0f, -3.0f}) {
        dialog->startTimer(seconds);
        EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingResult);
        // The result steps also run on a countdown below zero, so a negative betting time could be
        // taken for one of them. These ticks give that a chance to happen, and no dice may appear.
        ticks(3);
        EXPECT_EQ(diceFrame()->getChildByTag(TaiXiuDialog::kTagDice), nullptr) << "no replayed roll";
    }
}

TEST_F(TaiXiuDialogTest, TheNextRoundDialTurnsOnceAndTheDetailIsAskedAfterZero) {
    Clock::getInstance()->unloadMiniGame();  // the test ticks by hand while the dial runs on frames
    const size_t before = countCommand(TAIXIU_GET_DATA);
    dialog->setCurTaiXiuState(kTaiXiuState_WaitingNextRound);
    dialog->startNextTime(10);
    auto* dial = inDiceFrame<engine::ProgressTimer>(TaiXiuBoard::kTagNextRoundDial);
    EXPECT_TRUE(dial->isVisible());
    EXPECT_FLOAT_EQ(dial->getPercentage(), 0.0f);
    dialog->clock(1);
    EXPECT_EQ(clockText(), "00:09");
    // The dial fills from 0 to 100 percent over the ten seconds of the wait, in frame time, so
    // five seconds give about 50. The tolerance covers the size of a frame step.
    advance(5.0f);
    EXPECT_NEAR(dial->getPercentage(), 50.0f, 2.0f);
    // With the tick above this makes ten, which brings the clock to 00:00 and still sends nothing.
    // The eleventh tick sends the request, and later ticks must not repeat it.
    ticks(9);
    EXPECT_EQ(clockText(), "00:00");
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before);
    dialog->clock(1);
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 1);
    ticks(3);
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 1) << "once";
    // Five seconds passed earlier, so the dial has now had eleven, one more than it needs to
    // finish and hide.
    advance(6.0f);
    EXPECT_FALSE(dial->isVisible());
}

TEST_F(TaiXiuDialogTest, QuickBetsAddUpAndFallBackWhenTheRoundGivesNone) {
    dialog->startTimer(30);
    const int tags[] = {55, 60, 61, 62, 162};
    // The round has given no limits yet, so the buttons use their fallback amounts. Each press
    // adds to the pending bet, which ends at 23000.
    for (int tag : tags) press(inBetting(tag));
    EXPECT_EQ(dialog->getPendingBet(), 1000 + 2000 + 4000 + 8000 + 8000);

    // Clears the 23000, so the sums that follow start from zero.
    press(inBetting(TaiXiuBoard::kTagCancelBet));
    // Limits given by the round replace the fallback amounts and the captions too: the second
    // limit, 5000, appears on button 60 as 5K.
    dialog->setBetLimitationPerSelection(1000, 5000, 10000, 50000, 100000);
    EXPECT_EQ(inBetting(60)->getTitleText(), "5K");
    NewLoginController::getInstance()->getMyPlayerInfoObj()->setPaidMoney(10000);
    // Three presses give 3000, and the press of 167 then brings the sum to 8000. It adds to what
    // is pending instead of replacing it.
    for (int i = 0; i < 3; ++i) press(inBetting(55));
    press(inBetting(167));
    EXPECT_EQ(dialog->getPendingBet(), 8000);

    auto* box = static_cast<engine::ui::EditBox*>(bettingPanel()->getChildByTag(TaiXiuBoard::kTagAmountBox));
    box->setText("500");
    // Calls the edit box callback directly, as if typing had finished. A typed amount replaces the
    // pending 8000 rather than adding to it, and 500 is kept although it lies below the smallest
    // limit of 1000.
    dialog->editBoxReturn(box);
    EXPECT_EQ(dialog->getPendingBet(), 500);
    EXPECT_EQ(static_cast<engine::ui::Text*>(box->getChildByTag(TaiXiuBoard::kTagAmountText))->getString(), "500");
}

TEST_F(TaiXiuDialogTest, TheBetGoesOnTheChosenSideAndOnlyWhenItFitsThirtyTwoBits) {
    dialog->startTimer(30);
    dialog->setBet(700);
    // No side is chosen yet. The request still goes out, but with zero for both sides.
    press(inBetting(TaiXiuBoard::kTagBet));
    // The refusal leaves the 700 pending: the next bet carries it without another setBet.
    serverSends(SYSTEM_CMD, serverNotice(1, "refused"));
    press(inDiceFrame(TaiXiuBoard::kTagXiuSelect));
    press(inBetting(TaiXiuBoard::kTagBet));
    serverAnswersBet(0, 700);
    std::vector<std::string> bets;
    for (const DravoMessage& sent : client.sent().envelopes()) {
        if (sent.has_minigamemsg() && sent.minigamemsg().command() == TAIXIU_BET) {
            // Comparing the text form checks the number of entries and their order together. Tai
            // comes first and Xiu second, so a Xiu bet of 700 reads 0 and then 700.
            bets.push_back(sent.minigamemsg().betmsg().ShortDebugString());
        }
    }
    EXPECT_EQ(bets, (std::vector<std::string>{"betData: 0 betData: 0", "betData: 0 betData: 700"}));

    press(inBetting(TaiXiuBoard::kTagCancelBet));
    press(inDiceFrame(TaiXiuBoard::kTagXiuSelect));
    // 3000000000 is above 2147483647, the largest signed 32-bit value. The pending bet must hold
    // it whole, yet no request may go out, so the count stays at the two bets sent above.
    NewLoginController::getInstance()->getMyPlayerInfoObj()->setPaidMoney(3000000000LL);
    press(inBetting(168));
    EXPECT_EQ(dialog->getPendingBet(), 3000000000LL) << "the amount is kept whole";
    press(inBetting(TaiXiuBoard::kTagBet));
    EXPECT_EQ(countCommand(TAIXIU_BET), 2u) << "too large for the wire: refused";
}

TEST_F(TaiXiuDialogTest, AConfirmedBetFliesCoinsToItsSideAndLeavesOnlyThatSide) {
    // These results fit one coin for each 5000 with a floor of 20: 1000000 gives 200, 100000 gives
    // 20, and 50000 would give 10 but is raised to 20.
    EXPECT_EQ(TaiXiuDialog::getCountCoinToShow(50000), 20);
    EXPECT_EQ(TaiXiuDialog::getCountCoinToShow(100000), 20);
    EXPECT_EQ(TaiXiuDialog::getCountCoinToShow(1000000), 200);

    AnimatedCoin::loadResource();
    dialog->startTimer(30);
    press(inDiceFrame(TaiXiuBoard::kTagTaiSelect));
    dialog->setBet(50000);
    press(inBetting(TaiXiuBoard::kTagBet));
    // The answer settles the pending bet: the stake moves to the Tai total, the pending amount
    // returns to zero, one wave of coins starts and the Xiu button disappears.
    serverAnswersBet(50000, 0);
    EXPECT_EQ(dialog->getMyBetTai(), 50000);
    EXPECT_EQ(dialog->getPendingBet(), 0);
    const std::vector<AnimatedCoinWave*> waves = engine::NodeQuery::findAllByType<AnimatedCoinWave>(diceFrame());
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0]->getCoins().size(), 20u);
    EXPECT_FALSE(inDiceFrame(TaiXiuBoard::kTagXiuSelect)->isVisible());
    EXPECT_TRUE(inDiceFrame(TaiXiuBoard::kTagTaiSelect)->isVisible());

    serverAnswersBet(50000, 0);
    EXPECT_EQ(dialog->getMyBetTai(), 50000) << "an answer with nothing pending adds nothing";
}

TEST_F(TaiXiuDialogTest, TheStripKeepsTheTenNewestAndTheNewestCarriesTheFocus) {
    auto* strip = static_cast<engine::ui::ListView*>(mainPanel()->getChildByTag(TaiXiuBoard::kTagResultsList));
    // Fills the strip to its limit with Tai and Xiu in turn, Tai first. When an eleventh result
    // pushes out the oldest, a Xiu moves to the front, so the front picture tells which end lost
    // its item.
    dialog->addAllHistoryResult({0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
    EXPECT_EQ(strip->getItems().size(), 10u);
    dialog->addHistoryResult(kTaiXiuResult_Tai);
    ASSERT_EQ(strip->getItems().size(), 10u);
    EXPECT_EQ(static_cast<engine::ui::ImageView*>(strip->getItems().at(0))->getTextureName(), "tx_results_xiu.png")
        << "the oldest went";
    dialog->setFocus();
    // New results join at the back, so the focus effect must be found on the last item, and only
    // once there.
    EXPECT_EQ(engine::NodeQuery::findAllByType<engine::ParticleSystem>(strip->getItems().back()).size(), 1u);
}

TEST_F(TaiXiuDialogTest, OpeningGrowsTheBoardAndClosingLocksTheButtons) {
    dialog->openTXDialog();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->getTouchListener()->isSwallowTouches());
    // Read before a frame runs, while the board is still at the size from which it starts growing.
    EXPECT_FLOAT_EQ(board->getScale(), 0.1f);
    size_t chatOpens = 0;
    for (const DravoMessage& sent : client.sent().envelopes()) {
        if (sent.has_chatmsg() && sent.chatmsg().command() == CHAT_BOX_OPEN) ++chatOpens;
    }
    // Not an exact count, because the log may already hold a chat opening from before this window
    // was opened.
    EXPECT_GE(chatOpens, 1u);
    advance(1.1f);
    EXPECT_FLOAT_EQ(board->getScale(), 1.0f);
    EXPECT_EQ(board->getPosition(),
              engine::Vec2(dialog->getContentSize().width / 2, dialog->getContentSize().height / 2));

    press(inMain(TaiXiuBoard::kTagCloseButton));
    // The closing state starts with the press, while the window is still shrinking. That gap is
    // when the other buttons must be locked.
    EXPECT_TRUE(dialog->getIsClosing());
    press(inMain(TaiXiuBoard::kTagHistoryButton));
    EXPECT_EQ(countCommand(TAIXIU_HISTORY), 0u) << "a closing window's buttons do nothing";
    advance(1.1f);
    EXPECT_FALSE(dialog->isVisible());
    // A hidden window that still swallowed touches would keep them from the screen beneath.
    EXPECT_FALSE(dialog->getTouchListener()->isSwallowTouches());

    // Opening again must lift the lock. The history and chart buttons each send one request
    // straight away, before the board has grown.
    dialog->openTXDialog();
    press(inMain(TaiXiuBoard::kTagHistoryButton));
    press(inMain(TaiXiuBoard::kTagChartButton));
    EXPECT_EQ(countCommand(TAIXIU_HISTORY), 1u);
    EXPECT_EQ(countCommand(TAIXIU_CHART), 1u);
}

// The history panel is modal over the window: the window's close does nothing beneath it, and the
// panel's own close leads back to a window whose close then lets the screen beneath take touches.
TEST_F(TaiXiuDialogTest, TheWindowClosesOnceItsHistoryPanelHasClosed) {
    // Sends a real touch and then waits for the opening or closing movement to end. Real touches
    // matter here, because the test is about which layer receives them.
    const auto tapAndSettle = [this](const engine::Node* node) {
        engine::TouchInjector::tap(node);
        advance(1.1f);
    };
    tapAndSettle(AnimatedCursor::getInstance()->get_Cursor());
    ASSERT_TRUE(dialog->getIsOpen());
    press(inMain(TaiXiuBoard::kTagHistoryButton));
    MiniGameMessage answer;
    // Checks the parse at once, since a mistyped field would otherwise surface later as a panel
    // that fails to appear.
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        "command: TAIXIU_HISTORY history { session: '#1' betType: 0 betMoney: 1500 result: 1 }", &answer));
    serverSends(MINI_GAME_CMD, answer);
    advance(1.1f);
    TaiXiuHistory* history = dialog->getHistoryPanel();
    ASSERT_TRUE(history->getPanelImage()->isVisible());

    tapAndSettle(inMain(TaiXiuBoard::kTagCloseButton));
    EXPECT_TRUE(dialog->isVisible()) << "the panel takes the touch";
    EXPECT_FALSE(dialog->getIsClosing());

    tapAndSettle(history->getPanelImage()->getChildByTag(TaiXiuHistory::kTagCloseButton));
    EXPECT_FALSE(history->getPanelImage()->isVisible());
    tapAndSettle(inMain(TaiXiuBoard::kTagCloseButton));
    EXPECT_FALSE(dialog->isVisible());
    // The fixture counts the touches that reach the screen under the window. One more after the
    // tap shows that neither the window nor its history panel still takes them.
    const int beneath = touchesBeneath;
    engine::TouchInjector::tap(engine::Vec2(100, 100));
    EXPECT_EQ(touchesBeneath, beneath + 1);
}

TEST_F(TaiXiuDialogTest, AScreenChangeHidesTheOpenWindowWhichThenSwallowsNothing) {
    dialog->openTXDialog();
    advance(1.1f);
    engine::Scene* next = engine::Scene::create();
    ProbeScreen* screen2 = ProbeScreen::create();
    next->addChild(screen2);
    // The window is still open here and its close button is not pressed. The scene change alone
    // must hide it, stop it swallowing touches and move the floating button to the new screen.
    director()->replaceScene(next);
    step(2);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->getTouchListener()->isSwallowTouches());
    EXPECT_TRUE(dialog->getisPause());
    AnimatedCursor* cursor = AnimatedCursor::getInstance();
    EXPECT_EQ(cursor->getParent(), screen2);
    EXPECT_EQ(cursor->getLocalZOrder(), Clock::kCursorZOrder);
    EXPECT_TRUE(cursor->isVisible());
}

}  // namespace
