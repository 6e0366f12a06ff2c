/*
 * Drives the Tai Xiu board, its chat panel, the floating button that opens the window and the
 * clock that ticks it, then checks what shows, what moves and what is sent. The tests call objects
 * directly or inject touches at world positions, and run frames with step or advance so that
 * movements can finish before the next check. Messages to the server are read back from the
 * client's sent log, so some counts are compared with a baseline taken earlier in the same test.
 * One fixture serves both groups of tests under two alias names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "minigames/TaiXiuTestBed.h"
#include "minigames/taixiu/UIMoneyText.h"

namespace {

using TaiXiuBoardTest = TaiXiuTestBed;

// Counts sent envelopes that hold a chat message with this command. The has_chatmsg test comes
// first because protobuf returns a default message for an unset field, and its default command
// could match by accident.
size_t chatRequests(const SentLog& sent, int command) {
    size_t count = 0;
    for (const DravoMessage& envelope : sent.envelopes()) {
        if (envelope.has_chatmsg() && envelope.chatmsg().command() == command) ++count;
    }
    return count;
}

TEST_F(TaiXiuBoardTest, ANewBoardStartsWithItsChatOpenAndItsBettingPanelClosed) {
    EXPECT_TRUE(board->getIsChatBoardOpen());
    EXPECT_TRUE(board->getChatPanel()->isVisible());
    EXPECT_FALSE(board->getIsBettingBoardOpen());
    EXPECT_FALSE(board->getBettingPanel()->isVisible());
    for (int tag : {TaiXiuBoard::kTagHistoryButton, TaiXiuBoard::kTagChartButton, TaiXiuBoard::kTagChatButton,
                    TaiXiuBoard::kTagCloseButton, TaiXiuBoard::kTagResultsList, TaiXiuBoard::kTagGameTitle}) {
        EXPECT_NE(mainPanel()->getChildByTag(tag), nullptr) << tag;
    }
    for (int tag : TaiXiuBoard::kQuickBetTags) EXPECT_NE(bettingPanel()->getChildByTag(tag), nullptr) << tag;
}

TEST_F(TaiXiuBoardTest, TotalsRollOnlyWhenBothSidesHaveBets) {
    auto* xiu = inDiceFrame<UIMoneyText>(TaiXiuBoard::kTagXiuTotalBet);
    auto* tai = inDiceFrame<UIMoneyText>(TaiXiuBoard::kTagTaiTotalBet);
    // The first amount is for Xiu and the second for Tai, so it is the Tai label that reads 5.000.
    // With the other side at zero the text is set at once, with no roll.
    board->updateTotalChipWithEffect(0, 5000);
    EXPECT_FALSE(tai->getIsRolling());
    EXPECT_EQ(tai->getString(), "5.000");
    // Both amounts are now above zero, so both labels roll. They are read before a frame runs,
    // while the roll is still under way.
    board->updateTotalChipWithEffect(7000, 9000);
    EXPECT_TRUE(xiu->getIsRolling());
    EXPECT_TRUE(tai->getIsRolling());
}

TEST_F(TaiXiuBoardTest, SideSelectIgnoresAnUnusedSideValue) {
    board->resetBtnSelect();
    // The value 2 must neither brighten a button nor hide one: both stay visible at the opacity of
    // 120 that the reset gave them.
    board->selectBtn(2);
    board->disableBtnSelect(2);
    for (int tag : {TaiXiuBoard::kTagTaiSelect, TaiXiuBoard::kTagXiuSelect}) {
        EXPECT_TRUE(inDiceFrame(tag)->isVisible());
        EXPECT_EQ(inDiceFrame(tag)->getOpacity(), 120);
    }
    board->selectBtn(kTaiXiuStatus_Xiu);
    EXPECT_EQ(inDiceFrame(TaiXiuBoard::kTagXiuSelect)->getOpacity(), 255);
    // The argument names the side that stays. Disabling with the Xiu status hides the Tai button.
    board->disableBtnSelect(kTaiXiuStatus_Xiu);
    EXPECT_FALSE(inDiceFrame(TaiXiuBoard::kTagTaiSelect)->isVisible());
}

TEST_F(TaiXiuBoardTest, PanelsSlideOnceForTwoOpenings) {
    // Lets any movement left from the set-up finish, since the start position read next is the
    // base of both later comparisons.
    step(30);
    const engine::Vec2 start = mainPanel()->getPosition();
    board->openBettingBoard();
    // The second call comes before the first slide has moved a frame. If each call added its own
    // slide, the panel would end 175 above the start instead of 87.5.
    board->openBettingBoard();
    step(30);
    EXPECT_FLOAT_EQ(mainPanel()->getPosition().y, start.y + 87.5f);
    board->closeBettingBoard();
    // The same holds on the way back: a second slide down would leave the panel 87.5 below its
    // start.
    board->closeBettingBoard();
    step(30);
    EXPECT_FLOAT_EQ(mainPanel()->getPosition().y, start.y);
    EXPECT_FALSE(bettingPanel()->isVisible());
}

TEST_F(TaiXiuBoardTest, TheChatClosesAtTouchDownAndSendsOnlyANonEmptyLine) {
    const size_t closes = chatRequests(client.sent(), CHAT_BOX_CLOSE);
    engine::ui::Widget* close = nullptr;
    // Finds the close button as the panel's button whose tag is not the send tag. If several
    // matched, the last one would be used.
    for (engine::Node* child : board->getChatPanel()->getChildren()) {
        auto* button = dynamic_cast<engine::ui::Button*>(child);
        if (button != nullptr && button->getTag() != TaiXiuBoard::kTagChatSend) close = button;
    }
    ASSERT_NE(close, nullptr);
    dialog->openTXDialog();
    // The board grows from a tenth of its size when the window opens, so the touch point is worked
    // out only after it has reached full size.
    advance(1.1f);
    engine::TouchInjector::touchDown(engine::TouchInjector::worldCentre(close));
    EXPECT_FALSE(board->getIsChatBoardOpen()) << "the press itself closes it";
    engine::TouchInjector::touchUp();
    // The press and the release together may send one close request, not one each.
    EXPECT_EQ(chatRequests(client.sent(), CHAT_BOX_CLOSE), closes + 1);

    board->openChatBoard();
    auto* send = static_cast<engine::ui::Button*>(board->getChatPanel()->getChildByTag(TaiXiuBoard::kTagChatSend));
    advance(0.5f);
    // Nothing has been typed yet, so this tap must send no chat message. The same tap with text in
    // the box sends exactly one.
    engine::TouchInjector::tap(send);
    EXPECT_EQ(chatRequests(client.sent(), CHAT_BOX_CHAT), 0u);
    board->getChatEditBox()->setText("tai thoi");
    engine::TouchInjector::tap(send);
    ASSERT_EQ(chatRequests(client.sent(), CHAT_BOX_CHAT), 1u);
    EXPECT_EQ(client.sent().envelopes().back().chatmsg().chat().user(), "Lan");
    EXPECT_EQ(client.sent().envelopes().back().chatmsg().chat().msg(), "tai thoi");
    EXPECT_EQ(board->getChatEditBox()->getText(), "");
    EXPECT_TRUE(board->getChatListView()->getItems().empty()) << "the line shows when the server sends it back";
}

using FloatingButtonTest = TaiXiuTestBed;

TEST_F(FloatingButtonTest, TheTickerTicksEveryWholeSecondAndKeepsTheRest) {
    dialog->startTimer(30);
    Clock* clock = Clock::getInstance();
    // The ticker carries the rest between updates. 0.7 s gives no tick; 1.4 s gives one and leaves
    // 0.4; 0.4 + 0.7 = 1.1 s gives another and leaves 0.1; the 4.0 s frame then makes 4.1 s, which
    // is four ticks, from 28 to 24.
    clock->update(0.7f);
    EXPECT_EQ(dialog->getCountdown(), 30);
    clock->update(0.7f);
    EXPECT_EQ(dialog->getCountdown(), 29);
    clock->update(0.7f);
    EXPECT_EQ(dialog->getCountdown(), 28) << "the 0.4 s over was kept";
    clock->update(4.0f);
    EXPECT_EQ(dialog->getCountdown(), 24) << "a long frame gives each of its seconds";
}

TEST_F(FloatingButtonTest, ATapOpensTheWindowAndADragReleasedElsewhereDoesNot) {
    AnimatedCursor* cursor = AnimatedCursor::getInstance();
    engine::ui::Button* icon = cursor->get_Cursor();
    const engine::Vec2 start = engine::TouchInjector::worldCentre(icon);
    engine::TouchInjector::touchDown(start);
    engine::TouchInjector::touchMove(start + engine::Vec2(300, -300));
    step(30);
    // The finger lifts 300 away on both axes from where it went down, so the touch counts as a
    // drag. It must end the dragging state and leave the window closed.
    engine::TouchInjector::touchUp(start + engine::Vec2(300, -300));
    EXPECT_FALSE(dialog->getIsOpen());
    EXPECT_FALSE(cursor->getIsDragging());

    step(30);
    // Taps the icon itself rather than the old start point, because the drag may have left it
    // somewhere else.
    engine::TouchInjector::tap(icon);
    EXPECT_TRUE(dialog->getIsOpen());
}

TEST_F(FloatingButtonTest, ADraggedIconStaysOnScreenWithRoomForItsCountdown) {
    AnimatedCursor* cursor = AnimatedCursor::getInstance();
    engine::ui::Button* icon = cursor->get_Cursor();
    const engine::Vec2 start = engine::TouchInjector::worldCentre(icon);
    engine::TouchInjector::touchDown(start);
    // Aims past the upper right corner, so that the limits on the icon's position have to act on
    // both axes.
    engine::TouchInjector::touchMove(engine::Vec2(2000, 2000));
    step(60);
    const engine::Size visible = director()->getWinSize();
    const engine::Vec2 at = cursor->getPosition();
    // The position is the icon's centre, so half its size is added to reach the edge. The 0.01
    // allows for float rounding.
    EXPECT_LE(at.x + icon->getContentSize().width / 2, visible.width + 0.01f);
    EXPECT_LE(at.y + icon->getContentSize().height / 2, visible.height + 0.01f);
    // Ends the held touch, which would otherwise still be down when the test finishes.
    engine::TouchInjector::touchCancel();
}

TEST_F(FloatingButtonTest, TheButtonIsHiddenOnTheLogInScreenAndFollowsEachNewScreen) {
    engine::Scene* login = engine::Scene::create();
    // The scene's name decides whether the button hides. The lobby scene below is left without
    // this name, and there the button shows again.
    login->setName(Clock::kHiddenCursorScene);
    ProbeScreen* loginScreen = ProbeScreen::create();
    login->addChild(loginScreen);
    director()->replaceScene(login);
    // The button's new parent is checked only after frames have run, since the scene swap and the
    // move follow from them. The parent is the screen inside the scene, not the scene itself.
    step(2);
    AnimatedCursor* cursor = AnimatedCursor::getInstance();
    EXPECT_EQ(cursor->getParent(), loginScreen);
    EXPECT_FALSE(cursor->isVisible());

    engine::Scene* lobby = engine::Scene::create();
    ProbeScreen* lobbyScreen = ProbeScreen::create();
    lobby->addChild(lobbyScreen);
    director()->replaceScene(lobby);
    step(2);
    EXPECT_EQ(cursor->getParent(), lobbyScreen);
    EXPECT_TRUE(cursor->isVisible());
    EXPECT_FALSE(cursor->getIsDragging());
    EXPECT_TRUE(cursor->getIsUpdating());
}

TEST_F(FloatingButtonTest, TheWindowReachedOnceLeavesTheBorderPushOff) {
    EXPECT_FALSE(AnimatedCursor::getInstance()->getAutoPushToBorder());
}

TEST_F(FloatingButtonTest, SwitchingTaiXiuOffStopsTheRoundClockAndHidesTheButton) {
    dialog->startTimer(30);
    Clock::getInstance()->unloadMiniGame();
    // With ticks still reaching the dialog, three seconds would bring the countdown to 27. A
    // reading of 30 shows that none arrived.
    advance(3.0f);
    EXPECT_EQ(dialog->getCountdown(), 30);
    EXPECT_FALSE(AnimatedCursor::getInstance()->isVisible());
}

}  // namespace
