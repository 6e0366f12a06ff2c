/*
 * Cuts the Tài Xỉu window's animations by replacing the running scene partway through them, then
 * checks that what they moved is left in its end state and not frozen in between. A test starts an
 * animation, advances to a moment inside it and calls changeScreen, then reads the nodes at once
 * or opens the window again. The same dialog and floating button go from one screen to the next,
 * so a half-done change would show in later openings. Two further tests cover history answers for
 * a window not on show and a drag that loses its screen.
 */
#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <string>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "minigames/TaiXiuTestBed.h"
#include "minigames/taixiu/TaiXiuHistory.h"
#include "minigames/taixiu/UIMoneyText.h"
#include "minigames/taixiu/XiNgau.h"
#include "minigames/taixiu/XiNgauController.h"
#include "support/ServerMessages.h"

namespace {

// The window and the floating button moving to another screen while the window animates.
class TaiXiuScreenChangeTest : public TaiXiuTestBed {
protected:
    void openWindow() {
        dialog->openTXDialog();
        advance(1.1f);
    }
    // Replaces the running scene and lets the ticker put the button onto the new screen.
    ProbeScreen* changeScreen() {
        engine::Scene* next = engine::Scene::create();
        ProbeScreen* incoming = ProbeScreen::create();
        next->addChild(incoming);
        director()->replaceScene(next);
        // Two steps are needed: after the first the button has no parent, as the drag test below
        // checks, and after the second it sits on the incoming screen.
        step(2);
        EXPECT_EQ(AnimatedCursor::getInstance()->getParent(), incoming);
        return incoming;
    }
    void historyArrives() {
        MiniGameMessage answer;
        // An ASSERT leaves just this helper, so a failed parse is reported while the calling test
        // runs on.
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
            "command: TAIXIU_HISTORY history { session: '#1' betType: 0 betMoney: 1500 result: 1 }", &answer));
        client.host().deliverEnvelope(ServerMessages::envelope(MINI_GAME_CMD, answer));
        step();
    }
    engine::Sprite* caption(int tag) const { return inDiceFrame<engine::Sprite>(tag); }
};

constexpr float kHalfSlide = 0.125f;

TEST_F(TaiXiuScreenChangeTest, PanelSlidesCutByAScreenChangeEndAtTheirFullDistance) {
    openWindow();
    const engine::Vec2 rest = mainPanel()->getPosition();

    // Both slides are cut at the same moment, then the opposite pair runs in full. Had either
    // stopped partway, the way back would start from the wrong place and the panel would miss
    // `rest`.
    board->openBettingBoard();
    board->closeChatBoard();
    advance(kHalfSlide);
    changeScreen();
    openWindow();
    board->closeBettingBoard();
    board->openChatBoard();
    advance(1.0f);
    EXPECT_EQ(mainPanel()->getPosition(), rest) << "every later open starts where the panel belongs";
    EXPECT_FALSE(bettingPanel()->isVisible());
}

TEST_F(TaiXiuScreenChangeTest, AWinningCaptionCutInItsHiddenBlinkEndsShownAndRaised) {
    openWindow();
    dialog->ShowBtnTaiXiuEffect(kTaiXiuStatus_Tai, true, true);
    advance(0.1f);
    // Makes sure the cut falls in the hidden part of the blink; a caption already shown would let
    // the test pass without proving anything.
    ASSERT_FALSE(caption(TaiXiuBoard::kTagTaiCaption)->isVisible());
    changeScreen();
    EXPECT_TRUE(caption(TaiXiuBoard::kTagTaiCaption)->isVisible());
    EXPECT_FLOAT_EQ(caption(TaiXiuBoard::kTagTaiCaption)->getScale(), 1.1f);
}

TEST_F(TaiXiuScreenChangeTest, DiceCutMidRollShowTheirFacesAndTheResultTotalItsFullSize) {
    openWindow();
    // These values pick the frames expected below: 2, 3 and 6 give tx_xingau_02, 03 and 06, in the
    // order of the roll's children.
    dialog->setFinalResult(2, 3, 6);
    dialog->callBackXiNgau(TaiXiuDialog::kDiceSeconds);
    advance(1.0f);
    dialog->showTxtResult(true);
    advance(0.5f);
    changeScreen();

    auto* roll = static_cast<XiNgauController*>(diceFrame()->getChildByTag(TaiXiuDialog::kTagDice));
    ASSERT_NE(roll, nullptr);
    ASSERT_EQ(roll->getChildrenCount(), 3u);
    const char* faces[] = {"tx_xingau_02.png", "tx_xingau_03.png", "tx_xingau_06.png"};
    for (size_t i = 0; i < 3; ++i) {
        auto* die = static_cast<XiNgau*>(roll->getChildren().at(i));
        EXPECT_EQ(die->getSpriteFrameName(), faces[i]) << i;
        EXPECT_FLOAT_EQ(die->getScale(), 1.0f) << i;
    }
    EXPECT_FLOAT_EQ(inDiceFrame<engine::Node>(TaiXiuBoard::kTagResultTotal)->getScale(), 1.0f);
}

TEST_F(TaiXiuScreenChangeTest, AFloatingMoneyTextCutMidFlightIsRemovedAndMoneyLabelsEndAtTheirTargets) {
    openWindow();
    dialog->AddMoneyAnimation(5000);
    board->updateTotalChipWithEffect(7000, 9000);
    advance(0.1f);
    ASSERT_NE(diceFrame()->getChildByTag(TaiXiuDialog::kTagFloatingMoney), nullptr);
    auto* xiu = inDiceFrame<UIMoneyText>(TaiXiuBoard::kTagXiuTotalBet);
    auto* tai = inDiceFrame<UIMoneyText>(TaiXiuBoard::kTagTaiTotalBet);
    // The label is still counting here, so the 9.000 read after the change was set by the cut and
    // not by a roll that had finished.
    ASSERT_TRUE(tai->getIsRolling());
    changeScreen();
    EXPECT_EQ(diceFrame()->getChildByTag(TaiXiuDialog::kTagFloatingMoney), nullptr);
    EXPECT_EQ(xiu->getString(), "7.000");
    EXPECT_EQ(tai->getString(), "9.000");
    EXPECT_FALSE(tai->getIsRolling());
}

TEST_F(TaiXiuScreenChangeTest, AHistoryCloseCutByAScreenChangeLeavesThePanelClosed) {
    openWindow();
    historyArrives();
    TaiXiuHistory* history = dialog->getHistoryPanel();
    ASSERT_TRUE(history->getPanelImage()->isVisible());
    // Lets the opening of the panel finish, so that the cut 0.2 s after closeHistory interrupts
    // the closing alone.
    advance(1.0f);
    history->closeHistory();
    advance(0.2f);
    changeScreen();
    EXPECT_FALSE(history->getPanelImage()->isVisible());
    // A hidden panel that went on swallowing touches would block whatever lies beneath it.
    EXPECT_FALSE(history->getTouchListener()->isSwallowTouches());
}

TEST_F(TaiXiuScreenChangeTest, TheNextRoundDialIsRestartedFromTheSecondsLeft) {
    dialog->startNextTime(20);
    advance(5.0f);
    changeScreen();
    const int left = dialog->getNextRoundCountdown();
    auto* dial = inDiceFrame<engine::ProgressTimer>(TaiXiuBoard::kTagNextRoundDial);
    EXPECT_TRUE(dial->isVisible());
    // Exactly one action: a restart that kept the old one would leave two. About 15 of the 20 s
    // are left, so the new duration has to be near 15; the 1 s of tolerance covers rounding and
    // the frames of the change.
    ASSERT_EQ(dial->getNumberOfRunningActions(), 1u);
    EXPECT_NEAR(dial->getActionManager()->getActionsOfTarget(dial)[0]->getDuration(), static_cast<float>(left), 1.0f);
}

TEST_F(TaiXiuScreenChangeTest, AHistoryAnswerForAWindowNotOnShowFillsTheListOnly) {
    TaiXiuHistory* history = dialog->getHistoryPanel();
    historyArrives();
    EXPECT_EQ(history->getHistoryListView()->getItems().size(), 1u);
    EXPECT_FALSE(history->getPanelImage()->isVisible()) << "closed";

    openWindow();
    press(inMain(TaiXiuBoard::kTagCloseButton));
    historyArrives();
    EXPECT_FALSE(history->getPanelImage()->isVisible()) << "closing";

    openWindow();
    changeScreen();
    historyArrives();
    EXPECT_FALSE(history->getPanelImage()->isVisible()) << "hidden by a screen change";

    // If one of the answers above had marked the panel to be shown later, it would come up with
    // this opening.
    openWindow();
    EXPECT_FALSE(history->getPanelImage()->isVisible()) << "the next opening shows no panel unasked";
    EXPECT_FALSE(history->getTouchListener()->isSwallowTouches());
}

TEST_F(TaiXiuScreenChangeTest, ADragWhoseFingerLiftsBetweenScreensEndsOnTheNextScreen) {
    AnimatedCursor* cursor = AnimatedCursor::getInstance();
    engine::TouchInjector::touchDown(engine::TouchInjector::worldCentre(cursor->get_Cursor()));
    engine::TouchInjector::touchMove(engine::Vec2(300, 300));
    ASSERT_TRUE(cursor->getIsDragging());
    ASSERT_TRUE(cursor->getTouchListener()->isSwallowTouches());

    engine::Scene* next = engine::Scene::create();
    ProbeScreen* incoming = ProbeScreen::create();
    next->addChild(incoming);
    director()->replaceScene(next);
    // One step and not the two of changeScreen, so that the finger lifts while the button belongs
    // to no screen.
    step();
    ASSERT_EQ(cursor->getParent(), nullptr);
    engine::TouchInjector::touchUp();
    step();

    ASSERT_EQ(cursor->getParent(), incoming);
    EXPECT_FALSE(cursor->getIsDragging());
    EXPECT_FALSE(cursor->getTouchListener()->isSwallowTouches());
    // The button takes touches for itself again, ready for the next tap, while the drag's listener
    // lets them through.
    EXPECT_TRUE(cursor->get_Cursor()->isSwallowTouches());
}

}  // namespace
