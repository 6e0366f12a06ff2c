/*
 * Drives the test game's room list from both ends: server answers go in through serverSends,
 * touches through the injector or touchUpButton, and the checks read the rows on show and the
 * commands the client sent. The base fixture logs in, makes the room controller and feeds it a
 * paid list of three rooms before the list screen is created, because the screen starts from what
 * the controller already holds. The invitation fixtures add a join for another game's room and
 * follow it through an answer, a refusal or silence. Controller and list share one money type,
 * that of the last list received, which decides what Play now asks for. The controller is a
 * singleton, so the fixture resets it when it goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/InfoMessageObj.h"
#include "Controller/LanguageObj.h"
#include "Controller/NewGameCoreController/GetListRoomObj.h"
#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NotificationCodes.h"
#include "catte.pb.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Scale9Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ListView.h"
#include "games/NewBoardListScene.h"
#include "games/UILayoutRoomRow.h"
#include "games/catte/NewGameCatteScene.h"
#include "player.pb.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/Main/PanelMyMoney.h"
#include "scenes/SceneTestBed.h"
#include "support/ServerMessages.h"
#include "support/TestGameController.h"
#include "system.pb.h"
#include "tl.pb.h"
#include "ui/DialogWaiting.h"
#include "ui/LayerPushMess.h"
#include "ui/PanelInvite.h"

namespace {

// The room list of the test game over a logged-in client, its list the server's answer.
class BoardListTest : public SceneTestBed {
protected:
    BoardListTest() {
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        frames->registerFrame("bg_boardlist.png", engine::Size(kWidth, kHeight));
        frames->registerFrame("panel_list_room.png", engine::Size(780, 400));
        frames->registerFrame("bg_list_room_private.png", engine::Size(220, 150));
        for (const char* tab :
             {"bg_btn_chip_nor.png", "bg_btn_chip_press.png", "bg_btn_gold_nor.png", "bg_btn_gold_press.png"}) {
            frames->registerFrame(tab, engine::Size(120, 50));
        }
        logIn();
        room = TestGameController::create();
        // Three rooms fill one row. The second has a bet of 2000, which the cell test reads back
        // from both the label and the join.
        receiveRoomList(PAID_MONEY, 3);
        list = replaceScreen(NewBoardListScene::create());
        step();
        // Drops what the login and the opening of the list sent, so that the counts in a test
        // start at zero.
        client.host().clear();
    }
    // The controller instance outlives the fixture object, so it is taken away here; otherwise the
    // next test would start with this one's room.
    ~BoardListTest() override { NewGameCoreController::setInstance(nullptr); }

    // Works as an unasked server push as well as an answer. The new list replaces the rows on show
    // and its type becomes the one Play now uses.
    void receiveRoomList(MoneyType type, int bets) {
        serverSends(TestGameController::kGameId, ServerMessages::roomList(type, bets, 1000));
    }

    // Fetch the rows again after each new list, since the earlier ones are gone with their list.
    // The cast is unchecked and relies on the list view holding nothing but room rows.
    std::vector<UILayoutRoomRow*> rows() const {
        std::vector<UILayoutRoomRow*> found;
        for (engine::ui::Widget* item : list->getListRoom()->getItems())
            found.push_back(static_cast<UILayoutRoomRow*>(item));
        return found;
    }
    // Counts just the envelopes that carry a message of the test game, so a join for Catte or
    // another game does not show up here. The invitation tests read those through
    // client.sent().last() instead.
    std::vector<CommonMessage> sentRoomCommands() const {
        std::vector<CommonMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.has_tlmsg()) sent.push_back(envelope.tlmsg().commonmsg());
        }
        return sent;
    }

    TestGameController* room = nullptr;
    NewBoardListScene* list = nullptr;
};

// A row keeps its unused cells and hides them, so the visible flag is what tells the rooms. Seven
// rooms need three rows, nine cells, of which the last two are hidden: 3, 3, 1.
TEST_F(BoardListTest, RoomsFillRowsOfThreeAndHideTheCellsOfAShortLastRow) {
    struct Case {
        int rooms;
        std::vector<int> visibleCellsPerRow;
    };
    for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{2, {2}}, Case{3, {3}}, Case{7, {3, 3, 1}}}) {
        SCOPED_TRACE(c.rooms);
        receiveRoomList(FREE_MONEY, c.rooms);
        std::vector<int> visible;
        for (UILayoutRoomRow* row : rows()) {
            int shown = 0;
            for (UIRoomCell* cell : row->getListCell()) shown += cell->isVisible() ? 1 : 0;
            visible.push_back(shown);
        }
        EXPECT_EQ(visible, c.visibleCellsPerRow);
    }
    // Relies on the last case having left seven rooms: front() needs a row, so a case without
    // rooms must not come last. Two rows fill the height of the view.
    EXPECT_FLOAT_EQ(rows().front()->getContentSize().height, list->getListRoom()->getContentSize().height / 2);
}

TEST_F(BoardListTest, ACellShowsItsBetLevelAndJoinsItWithTheRowIndexOnRelease) {
    UIRoomCell* second = rows().front()->getListCell().at(1);
    const std::vector<engine::Label*> labels = engine::NodeQuery::findAllByType<engine::Label>(second);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->getString(), "2.000");
    EXPECT_EQ(labels[0]->getTextColor(), engine::Color4B::WHITE) << "a chip bet";

    // A press dims the cell to 150 and a cancelled touch restores 255 without a join, so it is the
    // release on the cell that sends.
    engine::TouchInjector::touchDown(engine::TouchInjector::worldCentre(second));
    EXPECT_EQ(second->getBgCell()->getOpacity(), 150);
    engine::TouchInjector::touchCancel();
    EXPECT_EQ(second->getBgCell()->getOpacity(), 255);
    EXPECT_TRUE(sentRoomCommands().empty());

    // The point is taken while the cell still exists. After the empty list arrives the pointer
    // must not be used, so the tap goes to the bare position.
    const engine::Vec2 whereItWas = engine::TouchInjector::worldCentre(second);
    receiveRoomList(FREE_MONEY, 0);
    client.host().clear();
    engine::TouchInjector::tap(whereItWas);
    EXPECT_TRUE(sentRoomCommands().empty()) << "a cell no longer shown is gone with its list";

    receiveRoomList(PAID_MONEY, 3);
    client.host().clear();
    engine::TouchInjector::tap(rows().front()->getListCell().at(1));
    ASSERT_EQ(sentRoomCommands().size(), 1u);
    const CommonMessage join = sentRoomCommands().front();
    EXPECT_EQ(join.command(), JOIN_ROOM);
    EXPECT_EQ(join.joinroommsg().type(), PAID_MONEY);
    EXPECT_EQ(join.joinroommsg().betvalue(), 2000);
    // The bet travels inside the join, while the envelope's room id carries the index: 1 for the
    // second cell, counted from zero.
    EXPECT_EQ(client.sent().last().tlmsg().roomid(), 1);
}

// The "nor" picture marks the chosen tab and the "press" picture the other one. A tap swaps them
// at once, before the server answers, while the money type used by Play now waits for the answer.
TEST_F(BoardListTest, TabsAskForTheirListAndPlayNowTakesTheLastListsMoneyType) {
    EXPECT_EQ(list->getBtnChip()->getShownPictureName(), "bg_btn_chip_nor.png") << "the chip list is shown";
    EXPECT_EQ(list->getBtnGold()->getShownPictureName(), "bg_btn_gold_press.png");
    engine::TouchInjector::tap(list->getBtnGold());
    EXPECT_EQ(list->getBtnGold()->getShownPictureName(), "bg_btn_gold_nor.png");
    EXPECT_EQ(list->getBtnChip()->getShownPictureName(), "bg_btn_chip_press.png");
    ASSERT_EQ(sentRoomCommands().size(), 1u);
    EXPECT_EQ(sentRoomCommands()[0].getlistroom().roomtype(), FREE_MONEY);
    EXPECT_FALSE(sentRoomCommands()[0].getlistroom().has_userpaidmoney());

    list->touchUpButton(list->getBtnAutoJoin(), engine::ui::Control::EventType::TouchUpInside);
    ASSERT_EQ(sentRoomCommands().size(), 2u);
    EXPECT_EQ(sentRoomCommands()[1].command(), AUTO_JOIN_ROOM);
    EXPECT_EQ(sentRoomCommands()[1].autojoinroomrequest().type(), PAID_MONEY) << "no answer came for the gold tab";
}

// A friend's invitation to room 90 of Catte, accepted on the list of the test game's rooms.
class BoardListInvitationTest : public BoardListTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The half second lets the banner arrive before its button is tapped. A failed assertion here
    // leaves this helper but not the test that called it.
    void friendInvitesAndPlayerAccepts() {
        serverSends(PLAYER_CMD, ServerMessages::invitation(CATTE_CMD, 90, FREE_MONEY, 1000));
        auto* banner = dynamic_cast<PanelInvite*>(list->getChildByTag(SceneBase::kTagInvite));
        ASSERT_NE(banner, nullptr);
        advance(0.5f);
        ASSERT_TRUE(engine::TouchInjector::tap(banner->getButtonYes()));
        step();
    }
    void serverAnswersTheJoin() {
        serverSends(CATTE_CMD, ServerMessages::catteJoin(90, kMyUserId));
        step(2);
    }
};

// The join goes out in a Catte envelope while the test game's controller is still the current one.
// The controller and the scene change when the server seats the player, so both failing outcomes
// end on the untouched list.
TEST_P(BoardListInvitationTest, OnlyAnAnsweredJoinLeavesTheList) {
    const std::string outcome = GetParam();
    friendInvitesAndPlayerAccepts();
    const DravoMessage join = client.sent().last();
    EXPECT_EQ(join.msgtype(), CATTE_CMD);
    EXPECT_EQ(join.cattemsg().roomid(), 90);
    EXPECT_EQ(join.cattemsg().commonmsg().command(), JOIN_ROOM);
    if (outcome == "accepted") {
        serverAnswersTheJoin();
        EXPECT_NE(dynamic_cast<NewCatteController*>(NewGameCoreController::getInstance()), nullptr);
        EXPECT_EQ(NewGameCoreController::getInstance()->getRoomID(), 90);
        EXPECT_TRUE(runningSceneShows<NewGameCatteScene>());
        return;
    }
    if (outcome == "refused") {
        serverSends(SYSTEM_CMD, serverNotice(1, "Full"));  // a toast, which covers nothing
        advance(1.0f);                                     // the banner's slide-out
    } else {
        // Sixteen seconds without an answer are enough for the waiting dialog to give up, which
        // the check on its visibility confirms.
        advance(16.0f);
    }
    EXPECT_EQ(NewGameCoreController::getInstance(), room);
    EXPECT_EQ(room->getMoneyType(), PAID_MONEY);
    EXPECT_FALSE(list->getWaitingDialog()->isVisible());
    client.host().clear();

    // Shows that the list and its controller still work together after the failed join: the tab
    // sends a request, two rooms come back as one row, and Play now follows the new list's
    // FREE_MONEY, since this time an answer did come.
    engine::TouchInjector::tap(list->getBtnGold());
    ASSERT_EQ(sentRoomCommands().size(), 1u);
    EXPECT_EQ(sentRoomCommands()[0].getlistroom().roomtype(), FREE_MONEY);
    receiveRoomList(FREE_MONEY, 2);
    EXPECT_EQ(rows().size(), 1u) << "the list hears its controller's answer";
    list->touchUpButton(list->getBtnAutoJoin(), engine::ui::Control::EventType::TouchUpInside);
    ASSERT_EQ(sentRoomCommands().size(), 2u);
    EXPECT_EQ(sentRoomCommands()[1].command(), AUTO_JOIN_ROOM);
    EXPECT_EQ(sentRoomCommands()[1].autojoinroomrequest().type(), FREE_MONEY);
}

// The strings serve twice, as the switch inside the test and as its name suffix, so they may hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Invitations, BoardListInvitationTest, ::testing::Values("refused", "unanswered", "accepted"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A join the player asked for meanwhile (Play now, another invitation, refused by a toast) leaves the
// first invitation's room awaited: its late answer seating the player is shown.
class LateInvitedJoinTest : public BoardListInvitationTest {};

// The order is what counts: the join for room 90 times out on screen, another request goes out,
// then the answer for 90 arrives, and last the refusal meant for the other request. The player is
// seated in 90, and the refusal must not undo that.
TEST_P(LateInvitedJoinTest, ALateInvitedJoinSeatingThePlayerIsShownWhateverWasAskedMeanwhile) {
    const std::string meanwhile = GetParam();
    friendInvitesAndPlayerAccepts();
    advance(16.0f);
    ASSERT_FALSE(list->getWaitingDialog()->isVisible());
    if (meanwhile == "play_now") {
        list->touchUpButton(list->getBtnAutoJoin(), engine::ui::Control::EventType::TouchUpInside);
    } else {
        serverSends(PLAYER_CMD, ServerMessages::invitation(THREE_PAIR_CMD, 91, FREE_MONEY, 1000));
        auto* banner = dynamic_cast<PanelInvite*>(list->getChildByTag(SceneBase::kTagInvite));
        ASSERT_NE(banner, nullptr);
        advance(0.5f);
        ASSERT_TRUE(engine::TouchInjector::tap(banner->getButtonYes()));
        step();
        EXPECT_EQ(client.sent().last().threepairmsg().roomid(), 91);
    }
    serverAnswersTheJoin();
    serverSends(SYSTEM_CMD, serverNotice(1, "Full"));
    advance(1.0f);
    EXPECT_NE(dynamic_cast<NewCatteController*>(NewGameCoreController::getInstance()), nullptr);
    EXPECT_EQ(NewGameCoreController::getInstance()->getRoomID(), 90);
    EXPECT_TRUE(runningSceneShows<NewGameCatteScene>());
}

// Without a name generator the two runs are numbered 0 and 1. The tests of the parent fixture are
// not repeated for this one, as it has an instantiation of its own.
INSTANTIATE_TEST_SUITE_P(Meanwhile, LateInvitedJoinTest, ::testing::Values("play_now", "another_invitation"));

TEST_F(BoardListTest, TheBackButtonSlidesTheLobbyInFromTheLeft) {
    list->touchUpButton(list->getBtnBack(), engine::ui::Control::EventType::TouchUpInside);
    step(30);
    ASSERT_FALSE(sceneChanges().empty());
    EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::SlideInFromLeft);
    EXPECT_FLOAT_EQ(sceneChanges().back().transition.duration, 0.3f);
    EXPECT_TRUE(runningSceneShows<NewMainScene>());
}

// The reason is handed to the controller first and shown when the list's transition ends. After
// release() the test no longer owns it, so the controller's own hold keeps it alive. The toasts
// are compared with an earlier count, as the layer may already hold some.
TEST_F(BoardListTest, TheReasonForLeavingATableShowsOnceTheListHasSlidIn) {
    LanguageObj* text = LanguageObj::createWithTextGlobal("Bạn đã bị mời ra");
    InfoMessageObj* reason = InfoMessageObj::create(1, text);
    room->setReasonLeaveRoomObj(reason);
    reason->release();
    const size_t toasts = list->getLayerMessage()->getChildrenCount();
    list->onEnterTransitionDidFinish();
    EXPECT_EQ(list->getLayerMessage()->getChildrenCount(), toasts + 1);
}

// The leave answer names the player but brings no room list, so the new screen has to ask for one.
// The transition end is reported twice and must still lead to a single request, with the money
// type kept from the list before.
TEST_F(BoardListTest, AnOwnLeaveWithoutItsListAsksForTheKeptMoneyTypesRoomsOnceTheListShows) {
    TLMessage message;
    message.set_command(TL_COMMON);
    message.set_roomid(1);
    CommonMessage* leave = message.mutable_commonmsg();
    leave->set_command(LEAVE_ROOM);
    leave->mutable_playerleaveroomresponse()->set_userid(kMyUserId);
    leave->mutable_playerleaveroomresponse()->set_newowner(0);
    serverSends(TestGameController::kGameId, message);
    client.host().clear();

    NewBoardListScene* back = NewBoardListScene::create();
    scene->addChild(back);
    back->onEnterTransitionDidFinish();
    back->onEnterTransitionDidFinish();
    ASSERT_EQ(sentRoomCommands().size(), 1u);
    EXPECT_EQ(sentRoomCommands()[0].command(), GET_LIST_ROOM);
    EXPECT_EQ(sentRoomCommands()[0].getlistroom().roomtype(), PAID_MONEY);
    EXPECT_EQ(back->getBtnChip()->getShownPictureName(), "bg_btn_chip_nor.png") << "the chip tab keeps the focus";
}

// The plate shows the total the server states, 698000, and does not work it out from the change of
// -2000.
TEST_F(BoardListTest, ATotalTheLeftRoomStatesForThePlayerShowsOnItsPlate) {
    TLMessage message;
    message.set_command(TL_COMMON);
    message.set_roomid(1);
    CommonMessage* money = message.mutable_commonmsg();
    money->set_command(UPDATE_MONEY_IN_GAME);
    money->mutable_updatemoneymsg()->set_userid(kMyUserId);
    money->mutable_updatemoneymsg()->set_moneyupdate(-2000);
    money->mutable_updatemoneymsg()->set_totalmoney(698000);
    money->mutable_updatemoneymsg()->set_type(FREE_MONEY);
    serverSends(TestGameController::kGameId, message);
    advance(2.0f);
    EXPECT_EQ(list->getPanelGold()->getMoney(), 698000);
}

// Takes the controller away under a live list and then goes through its entry points: cell, Play
// now, tab, transition end and notification. None may create a controller through the back door or
// send a command, and a new list can still be made.
TEST_F(BoardListTest, WithoutARoomControllerTheListMakesNoneAndItsTouchesDoNothing) {
    UIRoomCell* cell = rows().front()->getListCell().at(0);
    NewGameCoreController::setInstance(nullptr);

    engine::TouchInjector::tap(cell);
    list->touchUpButton(list->getBtnAutoJoin(), engine::ui::Control::EventType::TouchUpInside);
    engine::TouchInjector::tap(list->getBtnGold());
    list->onEnterTransitionDidFinish();
    list->notification(kNewNotify_BoardList, nullptr);
    NewBoardListScene* another = NewBoardListScene::create();
    ASSERT_NE(another, nullptr);
    another->onEnterTransitionDidFinish();

    EXPECT_FALSE(NewGameCoreController::hasInstance());
    EXPECT_TRUE(sentRoomCommands().empty());
    EXPECT_TRUE(rows().empty());
}

// The sent count tells the lock's story. The first tap gives 1, and a second tap and Play now add
// nothing. The refusal frees the lock, so Play now gives 2 and its repeat 0.1 s later adds
// nothing. After three more seconds without an answer the lock has run out and the count reaches
// 3.
TEST_F(BoardListTest, AJoinIsAskedOnceUntilARefusalOrTheTimeOut) {
    engine::TouchInjector::tap(rows().front()->getListCell().at(1));
    advance(0.1f);
    engine::TouchInjector::tap(rows().front()->getListCell().at(1));
    list->touchUpButton(list->getBtnAutoJoin(), engine::ui::Control::EventType::TouchUpInside);
    EXPECT_EQ(sentRoomCommands().size(), 1u);

    SystemMessage notice;
    notice.set_command(SERVER_MESSAGE);
    // The same text fills three language entries, so the notice reads alike whichever of them is
    // picked.
    for (int i = 0; i < 3; ++i) notice.mutable_infomsg()->mutable_info()->add_lang("Không đủ tiền");
    serverSends(SYSTEM_CMD, notice);
    list->touchUpButton(list->getBtnAutoJoin(), engine::ui::Control::EventType::TouchUpInside);
    advance(0.1f);
    list->touchUpButton(list->getBtnAutoJoin(), engine::ui::Control::EventType::TouchUpInside);
    ASSERT_EQ(sentRoomCommands().size(), 2u);
    EXPECT_EQ(sentRoomCommands()[1].command(), AUTO_JOIN_ROOM);

    advance(3.0f);
    list->touchUpButton(list->getBtnAutoJoin(), engine::ui::Control::EventType::TouchUpInside);
    EXPECT_EQ(sentRoomCommands().size(), 3u);
}

}  // namespace
