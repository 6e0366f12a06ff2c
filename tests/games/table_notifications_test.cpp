/*
 * Feeds server messages into a seated table and checks what reaches its panels, the room's player
 * records, the logged-in balance and the sounds. The fixture's constructor seats two players and
 * clears what the entry recorded, so each test starts from the same table. The ready, money and
 * chat helpers build one room message each and hand it to roomSends(); other messages are built in
 * the tests, and some codes go straight to notification(). Time passes only through advance(), so
 * delays are checked just before and just after they end. Id 999 stands for a sender with no seat.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/InfoMessageObj.h"
#include "Controller/LanguageObj.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NotificationCodes.h"
#include "engine/AudioEngine.h"
#include "engine/BoxedInt.h"
#include "engine/Label.h"
#include "engine/ui/ControlButton.h"
#include "games/DisplayUserInfoDialog.h"
#include "games/MyChatRemakeLayer.h"
#include "games/TableTestBed.h"
#include "games/UIAutoStart.h"
#include "games/UIChatDialog.h"
#include "games/UIPanelUser.h"
#include "player.pb.h"
#include "ui/Emoticon.h"
#include "ui/LayerPushMess.h"
#include "ui/UIEffectGold.h"

namespace {

using ControlEvent = engine::ui::Control::EventType;
constexpr int kMinh = 77;
// The fixture leaves this id unseated; tests that need a third player bring it in with arrive() at
// position 2.
constexpr int kHoa = 78;

// A four-seat table with the player at position 0 and Minh at position 1 (display seat 1).
class TableNotificationsTest : public TableTestBed {
protected:
    // The room has to be open before join() can seat anyone. Whatever the entry sent or recorded
    // is dropped afterwards, so tests can compare hooks() with a complete expected list and count
    // sent commands from zero.
    TableNotificationsTest() {
        openRoom();
        join({me(), {kMinh, "Minh", 1}});
        client.host().clear();
        table->clearRecords();
    }

    void ready(int userId, bool isReady) {
        CommonMessage common;
        common.set_command(READY);
        common.mutable_readymessage()->set_userid(userId);
        common.mutable_readymessage()->set_isready(isReady);
        roomSends(common);
    }
    // The change and the total are separate fields and nothing here makes them agree, so a test
    // may send a pair that does not add up. Both are set on every call, which is why the test of a
    // missing total builds its own message.
    void money(int userId, long long change, long long total) {
        CommonMessage common;
        common.set_command(UPDATE_MONEY_IN_GAME);
        UpdateMoneyInGameMessage* update = common.mutable_updatemoneymsg();
        update->set_userid(userId);
        update->set_moneyupdate(change);
        update->set_totalmoney(total);
        roomSends(common);
    }
    // A buzz and a room chat carry the same sub-message and differ only in the command, so one
    // helper serves both. The command comes in as an int and is cast, with no check that it is one
    // of the two.
    void chat(int command, int userId, const std::string& text) {
        CommonMessage common;
        common.set_command(static_cast<CommonCommand>(command));
        common.mutable_chatroommessage()->set_useridchat(userId);
        common.mutable_chatroommessage()->set_chatcontent(text);
        roomSends(common);
    }
    // The whole label text must match, not a part of it. The helper itself does not look at
    // visibility, so a test that cares about it checks isVisible() separately.
    static bool shows(engine::Node* root, const std::string& text) {
        for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(root)) {
            if (label->getString() == text) return true;
        }
        return false;
    }
    // Needs the automatic start to exist already; its test asserts that before the first call.
    std::string autoStartText() const { return table->getAutoStart()->getTextLabel()->getString(); }
};

TEST_F(TableNotificationsTest, EveryCodeReachesTheScreenBaseFirstAndUnhandledOnesChangeNothingElse) {
    LanguageObj* text = LanguageObj::createWithTextGlobal("Bảo trì");
    InfoMessageObj* notice = InfoMessageObj::create(1, text);
    const size_t toasts = table->getLayerMessage()->getChildrenCount();
    table->notification(kNewNotify_ServerMessage, notice);
    // The test gives up its reference once the notification has returned. The check below reads
    // the layer's child count and does not touch the notice.
    notice->release();
    EXPECT_EQ(table->getLayerMessage()->getChildrenCount(), toasts + 1);

    // Counted after the toast, so only the two calls with a null record are measured. They must
    // add no child and reach no hook.
    const size_t children = table->getChildrenCount();
    table->notification(NewGameBoardScene::kCodeIconAward, nullptr);
    table->notification(kNewNotify_GameBoard_Chat, nullptr);  // a chat without its record
    EXPECT_EQ(table->getChildrenCount(), children);
    EXPECT_TRUE(table->hooks().empty());
}

TEST_F(TableNotificationsTest, TheOwnReadyMessageSetsTheButtonsKindAndAnothersShowsItsMark) {
    struct Case {
        bool owner;
        bool isReady;
        kTypeReady kind;
        CommonCommand tapSends;
        bool readyFlag;
    };
    // A guest who is not ready gets kind 500, and a tap then sends READY with true; once ready the
    // kind is 501 and a tap takes it back with false. The owner gets 502 whatever the message
    // says, and a tap sends START_GAME, so readyFlag is not read in those two cases.
    for (const Case& c : {Case{false, false, 500, READY, true}, Case{false, true, 501, READY, false},
                          Case{true, false, 502, START_GAME, false}, Case{true, true, 502, START_GAME, false}}) {
        SCOPED_TRACE(c.kind);
        // Ownership is set before the message arrives, because the kind is expected to follow from
        // both flags at the moment the message is handled.
        room->getMyPlayerInfoObj()->setIsOwner(c.owner);
        ready(kMyUserId, c.isReady);
        EXPECT_EQ(table->getReadyKind(), c.kind);
        // Kind 501 shows neither label: the ready label belongs to 500 alone and the start label
        // to 502 alone.
        EXPECT_TRUE(c.kind == 500 ? table->getReadyLabel()->isVisible() : !table->getReadyLabel()->isVisible());
        EXPECT_EQ(table->getStartLabel()->isVisible(), c.kind == 502);
        EXPECT_FALSE(table->getReadyButton()->isVisible()) << "the button stays hidden";
        EXPECT_FALSE(table->getMyPanel()->getReadyIcon()->isVisible());

        client.host().clear();
        table->touchUpButton(table->getReadyButton(), ControlEvent::TouchUpInside);
        // An assertion that ends the test is needed here, since the next lines index the first
        // command.
        ASSERT_EQ(sentRoomCommands().size(), 1u);
        EXPECT_EQ(sentRoomCommands()[0].command(), c.tapSends);
        if (c.tapSends == READY) {
            EXPECT_EQ(sentRoomCommands()[0].readymessage().isready(), c.readyFlag);
        }
    }

    ready(kMinh, true);
    EXPECT_TRUE(table->getPanelAtSeat(1)->getReadyIcon()->isVisible());
    // Read after Minh's message, so the comparison below covers the unseated sender only. The last
    // case left the player as owner.
    const kTypeReady kind = table->getReadyKind();
    ready(999, true);
    EXPECT_EQ(table->getReadyKind(), kind) << "a sender who is not at the table is ignored";
}

TEST_F(TableNotificationsTest, AMoneyChangeOnTheOwnSeatAlsoMovesTheLoggedInBalanceAndTheShopCounter) {
    // A change beyond 32 bits counts whole.
    const long long win = 5000000000LL;
    const std::string shownBefore = table->getMyPanel()->getGoldLabel()->getString();
    money(kMyUserId, win, 104242 + win);
    // The balance is held in two records, the logged-in player's and the room's. They are read
    // separately because updating one does not prove the other.
    EXPECT_EQ(NewLoginController::getInstance()->getMyPlayerInfoObj()->getFreeMoney(), 104242 + win);
    EXPECT_EQ(room->getMyPlayerInfoObj()->getFreeMoney(), 104242 + win);
    EXPECT_NE(table->getMyPanel()->getGoldLabel()->getString(), shownBefore);
    EXPECT_TRUE(table->getGoldEffect()->isCounting());
    EXPECT_EQ(table->getGoldEffect()->getDelta(), win);
    // Half a second lets the counter finish. The isCounting() check after Minh's message depends
    // on that, since a count still running from the win would fail it.
    advance(0.5f);
    EXPECT_EQ(table->getGoldEffect()->getTotal(), 104242 + win);

    const long long before = NewLoginController::getInstance()->getMyPlayerInfoObj()->getFreeMoney();
    // The total is taken as sent: Minh ends at exactly 1000, whatever the old balance and the
    // change would give. The logged-in balance and the shop counter must not react to another
    // player's money.
    money(kMinh, -5000000000LL, 1000);
    EXPECT_EQ(room->getPlayerWithID(kMinh)->getFreeMoney(), 1000);
    EXPECT_EQ(NewLoginController::getInstance()->getMyPlayerInfoObj()->getFreeMoney(), before);
    EXPECT_FALSE(table->getGoldEffect()->isCounting());

    money(999, 50, 50);  // not at the table
    EXPECT_EQ(NewLoginController::getInstance()->getMyPlayerInfoObj()->getFreeMoney(), before);
}

// The second buzz comes 1.0 s after the first. At 2.1 s of its own life the frame is still there,
// and at 2.3 s it is gone. The first frame would be 3.1 s old at the earlier check, so what is
// seen there is the second one with its own full time.
TEST_F(TableNotificationsTest, ABuzzShakesItsFrameFor2Point2SecondsAndASecondOneReplacesIt) {
    chat(BUZZ, kMinh, "Nhanh lên!");
    engine::Node* first = table->getChildByTag(NewGameBoardScene::kTagBuzzFrame);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), 1003);
    EXPECT_TRUE(shows(first, "Minh"));
    EXPECT_TRUE(shows(first, "Nhanh lên!"));
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/general/buzz.mp3"), 1u);

    advance(1.0f);
    chat(BUZZ, 999, "Ai đó");
    // The children are walked by hand because getChildByTag() returns a single match and would not
    // reveal a leftover frame.
    std::vector<engine::Node*> frames;
    for (engine::Node* node : table->getChildren()) {
        if (node->getTag() == NewGameBoardScene::kTagBuzzFrame) frames.push_back(node);
    }
    ASSERT_EQ(frames.size(), 1u) << "the earlier frame goes at once";
    EXPECT_TRUE(shows(frames[0], "Ai đó")) << "a sender no longer seated shows no name";
    advance(2.1f);
    EXPECT_NE(table->getChildByTag(NewGameBoardScene::kTagBuzzFrame), nullptr);
    advance(0.2f);
    EXPECT_EQ(table->getChildByTag(NewGameBoardScene::kTagBuzzFrame), nullptr);
}

TEST_F(TableNotificationsTest, ChatShowsOnTheSendersSeatAndTheOwnEmoticonClosesTheChatPanel) {
    chat(CHAT_ROOM, kMinh, "Chào");
    EXPECT_TRUE(table->getPanelAtSeat(1)->getChatDialog()->isVisible());
    EXPECT_TRUE(shows(table->getPanelAtSeat(1)->getChatDialog(), "Chào"));

    // The chat panel is already a child of the table, hidden or shown; displayAction() opens it so
    // that closing can be observed. Minh's emoticon must leave it open, and only the player's own
    // one closes it.
    auto* panel = static_cast<MyChatRemakeLayer*>(table->getChildByTag(NewGameBoardScene::kTagChatPanel));
    panel->displayAction();
    chat(CHAT_ROOM, kMinh, "#Emoticon_3");
    EXPECT_TRUE(panel->isVisible());
    chat(CHAT_ROOM, kMyUserId, "#Emoticon_3");
    EXPECT_FALSE(panel->isVisible());
    // One bubble sound for each of the three messages so far: the text, Minh's emoticon and the
    // player's own. The unseated sender below has no panel to show a bubble on, yet the sound
    // still plays.
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/general/chat_bubble.mp3"), 3u);

    chat(CHAT_ROOM, 999, "ai?");
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/general/chat_bubble.mp3"), 4u);
}

TEST_F(TableNotificationsTest, TheAutomaticStartWaitsThenCountsDownAfterTheServersDelayAndTheHandHidesIt) {
    ASSERT_NE(table->getAutoStart(), nullptr) << "made when the entry transition ended";
    EXPECT_TRUE(table->getAutoStart()->isVisible());
    EXPECT_EQ(autoStartText(), text("Vui lòng chờ thêm người vào chơi"));

    CommonMessage common;
    common.set_command(TIME_AUTO_START);
    // With a delay of 2 and a countdown of 5, the waiting text must still stand at 1.5 s and the
    // countdown text must have replaced it at 2.1 s.
    common.mutable_timeautostart()->set_countdown(5);
    common.mutable_timeautostart()->set_timedelay(2);
    roomSends(common);
    advance(1.5f);
    EXPECT_EQ(autoStartText(), text("Vui lòng chờ thêm người vào chơi"));
    advance(0.6f);
    // Looked for as a part of the label, so the seconds shown with it do not matter.
    EXPECT_NE(autoStartText().find(text("Ván chơi sẽ bắt đầu sau")), std::string::npos) << autoStartText();

    arrive({kHoa, "Hoa", 2});
    EXPECT_EQ(table->hooks(), (std::vector<std::string>{"receiveUpdateUser"}));
    // A running countdown falls back to the waiting text after this code, so the earlier server
    // delay must not bring the countdown text back by itself.
    table->notification(kNewNotify_GameBoard_JoinGamePlaying, nullptr);
    EXPECT_EQ(autoStartText(), text("Vui lòng chờ thêm người vào chơi"));

    table->gameStart();
    EXPECT_FALSE(table->getAutoStart()->isVisible());
    EXPECT_FALSE(table->getMyPanel()->isEnabled());
}

TEST_F(TableNotificationsTest, APlayerWhoSitsDownDuringAHandIsOverlaidUntilTheHandEnds) {
    // The status is set before the arrival, since the overlay depends on a hand being in play when
    // the player sits down.
    room->setStatusGame(NewGameCoreController::kStatusPlaying);
    arrive({kHoa, "Hoa", 2});
    UIPanelUser* hoa = table->getPanelAtSeat(2);
    EXPECT_TRUE(hoa->getAvatarOverlay()->isVisible());
    EXPECT_EQ(table->getPanelAtSeat(3)->getNameLabel()->isVisible(), false) << "an empty seat";

    table->gameEnd();
    EXPECT_FALSE(hoa->getAvatarOverlay()->isVisible());
    // The list still holds the arrival alone, so gameEnd() calls no recorded hook of its own.
    EXPECT_EQ(table->hooks(), (std::vector<std::string>{"receiveUpdateUser"}));
}

TEST_F(TableNotificationsTest, TheNextHandClearsTheCardsBesideEverySeatAndRestoresTheReadyKind) {
    // Card nodes are tagged seat * 1000 + card, with cards 1 to 5: seat 2 owns 2001 to 2005. Tag
    // 1006, added after the loop, lies just past that range and must survive the clearing.
    for (int seat = 1; seat < 4; ++seat) {
        for (int card = 1; card <= 5; ++card) table->addChild(engine::Node::create(), 102, seat * 1000 + card);
    }
    table->addChild(engine::Node::create(), 102, 1006);
    table->getTimeLine()->setVisible(true);
    // As owner the player must come back to the start kind, which shows that the kind is worked
    // out again for the new hand.
    room->getMyPlayerInfoObj()->setIsOwner(true);
    table->notification(kNewNotify_GameBoard_Continue, nullptr);
    EXPECT_EQ(table->hooks(), (std::vector<std::string>{"eventContinueButton"}));
    for (int tag : {1001, 1005, 2003, 3005}) EXPECT_EQ(table->getChildByTag(tag), nullptr) << tag;
    EXPECT_NE(table->getChildByTag(1006), nullptr);
    EXPECT_FALSE(table->getTimeLine()->isVisible());
    EXPECT_EQ(table->getReadyKind(), NewGameBoardScene::kStart);
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/general/VanMoi.mp3"), 1u);
}

TEST_F(TableNotificationsTest, TheFriendAnswerOpensThePopUpOfThatSeatsPlayerOnly) {
    const auto friendAnswer = [this](int friendId, bool isFriend) {
        PlayerMessage answer;
        answer.set_command(CHECK_FRIEND);
        answer.mutable_checkfriendmsg()->set_friendid(friendId);
        answer.mutable_checkfriendmsg()->set_isfriend(isFriend);
        serverSends(PLAYER_CMD, answer);
    };
    // Neither the player's own id nor an id that is not at the table may open the pop-up, even
    // though the answer says they are friends.
    for (int userId : {kMyUserId, 7}) {
        friendAnswer(userId, true);
        EXPECT_EQ(table->getChildByTag(NewGameBoardScene::kTagUserInfo), nullptr) << userId;
    }
    friendAnswer(kMinh, true);
    EXPECT_TRUE(room->getPlayerWithID(kMinh)->getIsFriend());
    // The cast checks the type as well as the tag. The remove-friend button then shows that the
    // answer's flag reached the dialog, not just the player record.
    auto* dialog = dynamic_cast<DisplayUserInfoDialog*>(table->getChildByTag(NewGameBoardScene::kTagUserInfo));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getUserID(), kMinh);
    EXPECT_TRUE(dialog->getRemoveFriendButton()->isVisible());
    EXPECT_EQ(dialog->getLocalZOrder(), 1003);
    EXPECT_FLOAT_EQ(dialog->getPositionX(), kWidth / 2);
    ASSERT_TRUE(dialog->callbackChangeHost);
}

TEST_F(TableNotificationsTest, EachPlayerTakesOneSeatAndTheOwnSeatOnlyEverShowsThePlayer) {
    constexpr int kStranger = 55;
    // Only the first two entries survive. The stranger wants position 0 and Chen position 1, both
    // taken; the second Minh and the second own entry repeat an id. The first record wins, so the
    // names stay "Minh" and "Lan" and seats 2 and 3 stay empty.
    join({me(),
          {kMinh, "Minh", 1},
          {kStranger, "Kẻ lạ", 0},
          {kMinh, "Minh lần hai", 2},
          {kMyUserId, "Lan hai", 3},
          {56, "Chen", 1}});
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(room->getListPlayers().size(), 2u) << "one record per user id and per position";
    EXPECT_EQ(room->getPlayerAtSeat(0), room->getMyPlayerInfoObj());
    EXPECT_EQ(room->getPlayerWithID(kMinh)->getUserName(), "Minh");
    EXPECT_EQ(table->getMyPanel()->getUserName(), "Lan");
    for (int seat : {2, 3}) EXPECT_TRUE(table->getPanelAtSeat(seat)->isEmpty()) << seat;

    arrive({kStranger, "Kẻ lạ", 0});
    arrive({57, "Dũng", 1});
    EXPECT_EQ(room->getListPlayers().size(), 2u) << "an arrival at a taken position is skipped";
    // A single arrival differs from the list above: here the later record for a known id wins, as
    // long as it names that player's own position.
    arrive({kMinh, "Minh mới", 1});
    EXPECT_EQ(room->getPlayerWithID(kMinh)->getUserName(), "Minh mới") << "a repeated arrival replaces the record";
    arrive({58, "Hà", 2});
    EXPECT_EQ(room->getSeatWithID(58), 2);

    // The stranger has claimed the player's position twice by now. Messages carrying that id must
    // not end up on the own seat or in the own balance.
    const long long before = NewLoginController::getInstance()->getMyPlayerInfoObj()->getFreeMoney();
    money(kStranger, 900, 900);
    chat(CHAT_ROOM, kStranger, "Chào");
    EXPECT_EQ(NewLoginController::getInstance()->getMyPlayerInfoObj()->getFreeMoney(), before);
    EXPECT_FALSE(table->getMyPanel()->getChatDialog()->isVisible());
}

TEST_F(TableNotificationsTest, ALeaveEmptiesTheSeatOfItsPlayerWithTheBubbleAndTheEmoticon) {
    // The frame is registered first so the emoticon has an image to show. The assertion on
    // kTagEmoticon below makes sure there is something for the leave to remove.
    engine::SpriteFrameCache::getInstance()->registerFrame(Emoticon::getPath(3), engine::Size(50, 50));
    chat(CHAT_ROOM, kMinh, "Chào");
    chat(CHAT_ROOM, kMinh, "#Emoticon_3");
    // This pointer is used again after the leave: the seat is emptied, but its panel stays in the
    // table.
    UIPanelUser* seat = table->getPanelAtSeat(1);
    ASSERT_NE(seat->getChildByTag(UIPanelUser::kTagEmoticon), nullptr);

    CommonMessage left;
    left.set_command(LEAVE_ROOM);
    left.mutable_playerleaveroomresponse()->set_userid(kMinh);
    left.mutable_playerleaveroomresponse()->set_newowner(kMyUserId);
    roomSends(left);
    EXPECT_EQ(room->getPlayerWithID(kMinh), nullptr);
    EXPECT_TRUE(seat->isEmpty());
    EXPECT_FALSE(seat->getChatDialog()->isVisible());
    EXPECT_EQ(seat->getChildByTag(UIPanelUser::kTagEmoticon), nullptr);
}

TEST_F(TableNotificationsTest, AMoneyChangeWithoutItsTotalChangesNoBalance) {
    for (int userId : {kMyUserId, kMinh}) {
        SCOPED_TRACE(userId);
        const long long loggedIn = NewLoginController::getInstance()->getMyPlayerInfoObj()->getFreeMoney();
        const long long seated = room->getPlayerWithID(userId)->getFreeMoney();
        UIPanelUser* panel = table->getPanelAtSeat(room->getSeatWithID(userId));
        const std::string shown = panel->getGoldLabel()->getString();
        // totalmoney is left unset. Reading an unset protobuf field gives its default value, so a
        // handler that did not check for it would overwrite the balance and the label.
        CommonMessage common;
        common.set_command(UPDATE_MONEY_IN_GAME);
        common.mutable_updatemoneymsg()->set_userid(userId);
        common.mutable_updatemoneymsg()->set_moneyupdate(500);
        roomSends(common);
        EXPECT_EQ(NewLoginController::getInstance()->getMyPlayerInfoObj()->getFreeMoney(), loggedIn);
        EXPECT_EQ(room->getPlayerWithID(userId)->getFreeMoney(), seated);
        EXPECT_EQ(panel->getGoldLabel()->getString(), shown);
        // The counter must stay still for the own seat too, although the message does carry a
        // change of 500.
        EXPECT_FALSE(table->getGoldEffect()->isCounting());
    }
}

TEST_F(TableNotificationsTest, ARoomListReachingTheSeatedPlayerKeepsTheTableAndItsMoneyType) {
    CommonMessage list;
    list.set_command(GET_LIST_ROOM);
    list.mutable_getlistroom()->set_roomtype(PAID_MONEY);
    list.mutable_getlistroom()->add_listbetvalue(100);
    roomSends(list);
    // A second is allowed for a scene change to show itself. The same table must still be running,
    // with the money type it was joined with and no list stored.
    advance(1.0f);
    EXPECT_EQ(engine::NodeQuery::findByType<TestGameBoardScene>(director()->getRunningScene()), table);
    EXPECT_EQ(room->getMoneyType(), FREE_MONEY);
    EXPECT_EQ(room->getListRoomObj(), nullptr);

    CommonMessage left;
    left.set_command(LEAVE_ROOM);
    left.mutable_playerleaveroomresponse()->set_userid(kMyUserId);
    left.mutable_playerleaveroomresponse()->set_newowner(kMinh);
    roomSends(left);
    // The very same message is sent again, so the different result comes from the player having
    // left and from nothing in the list.
    roomSends(list);
    EXPECT_EQ(room->getMoneyType(), PAID_MONEY) << "once the player has left, the list is the player's";
}

}  // namespace
