/*
 * Tests two dialogs of a game table, the confirmation for leaving and the pop-up about another
 * player, on a screen with a logged-in client and a test room. The leave dialog is built by hand
 * and driven through its button handler. The pop-up is opened from a player record seated in the
 * room, and the friend requests that reach the host show what its buttons did. Much of the
 * checking is about time: what a dialog still does while it fades or shrinks, and when it is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Scale9Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "games/DisplayUserInfoDialog.h"
#include "games/QuitGameDialog.h"
#include "player.pb.h"
#include "scenes/SceneTestBed.h"
#include "support/LanguageTables.h"
#include "support/TestGameController.h"

namespace {

constexpr int kOtherUserId = 77;

// The leave confirmation and the player pop-up on a table of the test game (960 x 640, height
// ratio 1), the pop-up centred on the screen as the table puts it.
class TableDialogsTest : public SceneTestBed {
protected:
    TableDialogsTest() {
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        frames->registerFrame("dialog_userInfo_button.png", engine::Size(150, 50));
        frames->registerFrame("dialog_userInfo_button_tap.png", engine::Size(150, 50));
        frames->registerFrame("dialog_icon_addFriend.png", engine::Size(30, 30));
        frames->registerFrame("dialog_icon_removeFriend.png", engine::Size(30, 30));
        frames->registerFrame("avatarborder_framebanchoi.png", engine::Size(100, 100));
        logIn();
        room = TestGameController::create();
        client.host().clear();
    }
    ~TableDialogsTest() override { NewGameCoreController::setInstance(nullptr); }

    // The room's record of the other player; the room keeps it.
    PlayerInfoObj* seatOther(bool owner, bool isFriend) {
        // Both balances are filled with different amounts, so a pop-up that shows the wrong money
        // type is noticed.
        PlayerInfoObj* player = PlayerInfoObj::create(nullptr);
        player->setUserID(kOtherUserId);
        player->setUserName("Minh");
        player->setFreeMoney(1500);
        player->setPaidMoney(2500000);
        player->setLevel(7);
        player->setIsOwner(owner);
        player->setIsFriend(isFriend);
        engine::RefVector<PlayerInfoObj> players;
        players.pushBack(player);
        room->setListPlayers(players);
        // Gives back the reference held since create(). The returned pointer is borrowed from then
        // on and is good for as long as the room keeps the player in its list.
        player->release();
        return player;
    }
    // The money type is read from the room at this moment, so a test that needs another type sets
    // it on the room first.
    DisplayUserInfoDialog* openInfo(PlayerInfoObj* player) {
        DisplayUserInfoDialog* dialog = DisplayUserInfoDialog::create(player, room->getMoneyType());
        dialog->setPosition(kWidth / 2, kHeight / 2);
        screen->addChild(dialog, 1003, 122);
        // Lets the opening animation finish before the test reads or taps the dialog.
        advance(0.8f);
        return dialog;
    }
    // Collects friend requests from whatever was sent since the host was last cleared; other
    // player messages are skipped.
    std::vector<FriendActionRequest> friendRequests() const {
        std::vector<FriendActionRequest> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.playermsg().has_friendactionrequest())
                sent.push_back(envelope.playermsg().friendactionrequest());
        }
        return sent;
    }
    // Looks for tag 122, under which openInfo() adds the dialog. It tells whether the dialog is
    // still on the screen, which stays true while it shrinks.
    bool infoShown() const { return screen->getChildByTag(122) != nullptr; }

    TestGameController* room = nullptr;
};

TEST_F(TableDialogsTest, TheLeaveWarningIsVietnameseInEveryLanguageAndOkLeavesTheDialogInPlace) {
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        LanguageTables::useShipped(language);
        // This dialog never joins a screen, so the test holds its sole reference and the release()
        // at the end of the loop frees it.
        auto* dialog = new QuitGameDialog();
        ASSERT_TRUE(dialog->init());
        EXPECT_EQ(dialog->getMessageLabel()->getString(), QuitGameDialog::kMessage);
        EXPECT_EQ(dialog->getNoTitle()->getString(), text("Hủy"));
        EXPECT_FLOAT_EQ(dialog->getContentSize().height, 130 + 64 + dialog->getMessageLabel()->getContentSize().height);
        // One line would be about 25 * 1.25 = 31.25 points high, so a greater height means that
        // the text broke into more lines.
        EXPECT_GT(dialog->getMessageLabel()->getContentSize().height, 25 * 1.25f) << "wrapped to 350 points";
        dialog->release();
    }

    auto* dialog = new QuitGameDialog();
    ASSERT_TRUE(dialog->init());
    screen->addChild(dialog, 1003, 151);
    // The screen holds the dialog after addChild(), so the test gives up its own reference and
    // goes on using the pointer while the dialog stays on the screen.
    dialog->release();
    int confirmed = 0;
    dialog->callbackConfirm = [&confirmed] { ++confirmed; };
    // Two presses give two confirmations: the yes button neither closes the dialog nor disarms it.
    dialog->touchUpButton(dialog->getBtnYes(), engine::ui::Control::EventType::TouchUpInside);
    dialog->touchUpButton(dialog->getBtnYes(), engine::ui::Control::EventType::TouchUpInside);
    advance(0.5f);
    EXPECT_EQ(confirmed, 2);
    EXPECT_TRUE(dialog->isVisible());

    // Cancel starts the fade, and yes follows with no frame in between, so it is pressed while the
    // dialog is still visible.
    dialog->touchUpButton(dialog->getBtnCancle(), engine::ui::Control::EventType::TouchUpInside);
    dialog->touchUpButton(dialog->getBtnYes(), engine::ui::Control::EventType::TouchUpInside);
    advance(0.5f);
    EXPECT_EQ(confirmed, 2) << "a dialog fading away confirms nothing";
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(TableDialogsTest, ThePopUpShowsTheRoomsMoneyTypeAndTheOwnersIsTaller) {
    struct Case {
        MoneyType type;
        bool owner;
        std::string money;
        float height;
    };
    // The record stays the same apart from the owner flag, and the label must pick the balance
    // that fits the room: 1500 reads 1.500 and 2500000 reads 2.500.000, with dots between the
    // thousands. The owner's frame is 40 points higher.
    for (const Case& c : {Case{FREE_MONEY, false, "1.500 " + text("GOLD"), 320},
                          Case{PAID_MONEY, true, "2.500.000 " + text("CHIP"), 360}}) {
        SCOPED_TRACE(c.money);
        room->setMoneyType(c.type);
        DisplayUserInfoDialog* dialog = openInfo(seatOther(c.owner, false));
        EXPECT_EQ(dialog->getMoneyLabel()->getString(), c.money);
        EXPECT_EQ(dialog->getNameLabel()->getString(), "Minh");
        EXPECT_EQ(dialog->getLevelLabel()->getString(), text("Cấp độ") + ": 7");
        EXPECT_FLOAT_EQ(dialog->getBackground()->getContentSize().height, c.height);
        dialog->removeFromParent();
    }
    // Without a player there is nothing to show, and create() answers with null instead of an
    // empty dialog.
    EXPECT_EQ(DisplayUserInfoDialog::create(nullptr, FREE_MONEY), nullptr);
}

TEST_F(TableDialogsTest, AFriendButtonSendsOneRequestAndClosesAtOnceEvenAfterTheRoomDroppedThePlayer) {
    struct Case {
        bool isFriend;
        int action;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.isFriend);
        // Removes the earlier case's request, since exactly one is expected per case.
        client.host().clear();
        DisplayUserInfoDialog* dialog = openInfo(seatOther(false, c.isFriend));
        EXPECT_EQ(dialog->getAddFriendButton()->isVisible(), !c.isFriend);
        EXPECT_EQ(dialog->getRemoveFriendButton()->isVisible(), c.isFriend);
        room->setListPlayers({});  // the room's record is gone; the dialog keeps its own
        engine::TouchInjector::tap(c.isFriend ? dialog->getRemoveFriendButton() : dialog->getAddFriendButton());
        ASSERT_EQ(friendRequests().size(), 1u);
        EXPECT_EQ(friendRequests()[0].actiontype(), c.action);
        EXPECT_EQ(friendRequests()[0].friendid(0), kOtherUserId);
        // No time has passed since the tap, so the dialog must leave the screen within the tap
        // itself, without the shrinking that an outside touch starts.
        EXPECT_FALSE(infoShown());
        step();
    }
}

TEST_F(TableDialogsTest, ATouchOutsideShrinksThePopUpAwayAndNothingReachesTheTable) {
    DisplayUserInfoDialog* dialog = openInfo(seatOther(false, false));
    dialog->callbackKick = [](int) { FAIL() << "no button of the dialog kicks"; };
    // This is the point (330, 220). It lies 100 points below the centre, within the 160 that half
    // of the 320 high frame allows.
    engine::TouchInjector::tap(engine::Vec2(kWidth / 2 - 150, kHeight / 2 - 100));
    advance(0.5f);
    EXPECT_TRUE(infoShown()) << "inside the frame, off the buttons";

    engine::TouchInjector::tap(engine::Vec2(20, 20));
    EXPECT_EQ(touchesBeneath, 0);
    // After 0.15 seconds the pop-up is still shrinking, and after 0.35 in all it is gone. The
    // button press in between reaches a dialog that is on the screen but already closing.
    advance(0.15f);
    EXPECT_TRUE(infoShown());
    dialog->touchUpButton(dialog->getAddFriendButton(), engine::ui::Control::EventType::TouchUpInside);
    EXPECT_TRUE(friendRequests().empty()) << "a closing pop-up sends nothing";
    advance(0.2f);
    EXPECT_FALSE(infoShown());
}

}  // namespace
