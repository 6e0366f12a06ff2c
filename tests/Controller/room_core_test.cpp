/*
 * Drives a room controller from both ends: requests are called and read back from the recorded
 * envelopes, and server answers are delivered and checked in the controller's state and in the
 * notifications it posts. The fixture makes a test game's controller current and lets a spy record
 * its notification codes in order. Most tests first join a room, because the join sets the room
 * id, money type, seats and local player that later steps read. After that they clear the spy, so
 * that the codes they compare come from the step under test alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/InfoMessageObj.h"
#include "Controller/LanguageObj.h"
#include "Controller/NewGameCoreController/ChatRoomObj.h"
#include "Controller/NewGameCoreController/GetListRoomObj.h"
#include "Controller/NewGameCoreController/PlayerLeaveRoomObj.h"
#include "Controller/NewGameCoreController/ReadyObj.h"
#include "Controller/NewGameCoreController/TimeAutoStartObj.h"
#include "Controller/NewGameCoreController/UpdateGoldInGameObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NotificationCodes.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "player.pb.h"
#include "support/RoomTestBed.h"
#include "support/TestGameController.h"
#include "tl.pb.h"

namespace {

// The test game's controller current and the spy on it.
class RoomCoreTest : public RoomTestBed {
protected:
    // The controller must exist before the spy can be attached, and the spy stays on this one
    // object. A test that replaces the controller has to drop the spy first.
    RoomCoreTest() {
        room = TestGameController::create();
        listenTo(room);
    }

    // Wraps a room message in the game's message, as the server sends it. The default room id 12
    // is the one that tests expect after a join.
    void receive(const CommonMessage& common, int roomId = 12, int gameId = TestGameController::kGameId) {
        TLMessage message;
        message.set_command(TL_COMMON);
        message.set_roomid(roomId);
        *message.mutable_commonmsg() = common;
        serverSends(gameId, message);
    }
    // Shorthand for a join answer with the default room id and game; tests that need another seat
    // count call receive with joinAnswer themselves.
    void join(std::vector<PlayerInfo> players, bool playing = false) { receive(joinAnswer(players, playing)); }

    TestGameController* room = nullptr;
};

// --- Requests ---

struct RequestCase {
    const char* name;
    // A plain function pointer is enough, as the rows capture nothing and get the controller as an
    // argument.
    void (*send)(NewGameCoreController& room);
    CommonCommand command;
    void (*check)(const CommonMessage& common);
};

const RequestCase kRequests[] = {
    {"list of chips", [](NewGameCoreController& r) { r.request_GetListRoom(PAID_MONEY, 7000000000LL); }, GET_LIST_ROOM,
     [](const CommonMessage& c) {
         EXPECT_EQ(c.getlistroom().roomtype(), PAID_MONEY);
         // The amount goes into the field of its money type and the other field stays absent.
         // 7000000000 also shows that it keeps 64 bits.
         EXPECT_EQ(c.getlistroom().userpaidmoney(), 7000000000LL);
         EXPECT_FALSE(c.getlistroom().has_userfreemoney());
     }},
    {"list of gold", [](NewGameCoreController& r) { r.request_GetListRoom(FREE_MONEY, 300); }, GET_LIST_ROOM,
     [](const CommonMessage& c) {
         EXPECT_EQ(c.getlistroom().userfreemoney(), 300);
         EXPECT_FALSE(c.getlistroom().has_userpaidmoney());
     }},
    {"setting", [](NewGameCoreController& r) { r.request_SettingGame(99, 20); }, SETTING_GAME,
     [](const CommonMessage& c) { EXPECT_EQ(c.settingmessage().playtime(), 20); }},
    {"chat", [](NewGameCoreController& r) { r.request_Chat("#Emoticon_5"); }, CHAT_ROOM,
     [](const CommonMessage& c) {
         EXPECT_EQ(c.chatroommessage().chatcontent(), "#Emoticon_5");
         EXPECT_FALSE(c.chatroommessage().has_useridchat());
     }},
    {"kick", [](NewGameCoreController& r) { r.request_KickPlayer(77); }, KICK_PLAYER,
     [](const CommonMessage& c) { EXPECT_EQ(c.kickplayerrequest().userid(), 77); }},
    {"join", [](NewGameCoreController& r) { r.request_JoinRoom(PAID_MONEY, 5000); }, JOIN_ROOM,
     [](const CommonMessage& c) {
         EXPECT_EQ(c.joinroommsg().type(), PAID_MONEY);
         EXPECT_EQ(c.joinroommsg().betvalue(), 5000);
     }},
    {"ready", [](NewGameCoreController& r) { r.request_Ready(true); }, READY,
     [](const CommonMessage& c) { EXPECT_TRUE(c.readymessage().isready()); }},
    {"leave", [](NewGameCoreController& r) { r.request_LeaveRoom(); }, LEAVE_ROOM,
     [](const CommonMessage& c) { EXPECT_EQ(c.ByteSizeLong(), 2u); }},
    {"auto join", [](NewGameCoreController& r) { r.request_AutoJoinRoom(FREE_MONEY, 10, 5000000000LL); },
     AUTO_JOIN_ROOM,
     [](const CommonMessage& c) {
         EXPECT_EQ(c.autojoinroomrequest().type(), FREE_MONEY);
         EXPECT_EQ(c.autojoinroomrequest().userfreemoney(), 10);
         EXPECT_EQ(c.autojoinroomrequest().userpaidmoney(), 5000000000LL);
     }},
    {"start", [](NewGameCoreController& r) { r.request_StartGame(); }, START_GAME,
     [](const CommonMessage& c) { EXPECT_EQ(c.ByteSizeLong(), 2u); }},
    {"buzz", [](NewGameCoreController& r) { r.request_Buzz(); }, BUZZ,
     [](const CommonMessage& c) { EXPECT_EQ(c.ByteSizeLong(), 2u); }},
};

TEST_F(RoomCoreTest, EveryRoomRequestTravelsInTheGameMessageWithTheRoomId) {
    for (const RequestCase& request : kRequests) {
        SCOPED_TRACE(request.name);
        // Drops the earlier messages, so the count of one below belongs to this row.
        client.host().clear();
        request.send(*room);
        ASSERT_EQ(client.sent().size(), 1u);
        const DravoMessage envelope = client.sent().last();
        EXPECT_EQ(envelope.msgtype(), TestGameController::kGameId);
        ASSERT_TRUE(envelope.has_tlmsg());
        EXPECT_EQ(envelope.tlmsg().command(), TL_COMMON);
        // No answer has arrived yet, so the room id is still -1.
        EXPECT_EQ(envelope.tlmsg().roomid(), -1);
        EXPECT_EQ(envelope.tlmsg().commonmsg().command(), request.command);
        request.check(envelope.tlmsg().commonmsg());
    }
}

TEST_F(RoomCoreTest, RequestsCarryTheRoomIdTheServerLastGaveAndTheSeatedPlayer) {
    // This answer brings both values checked below: room id 12 and the local player whose id goes
    // into the ready message.
    join({playerRecord(kMe, 0)});
    client.host().clear();
    room->request_Ready(false);
    const TLMessage sent = client.sent().last().tlmsg();
    EXPECT_EQ(sent.roomid(), 12);
    EXPECT_EQ(sent.commonmsg().readymessage().userid(), kMe);
    EXPECT_FALSE(sent.commonmsg().readymessage().isready());
}

TEST_F(RoomCoreTest, NothingIsSentWhileDisconnectedOrWithoutAGame) {
    client.host().deliverDisconnected();
    // The lost connection is handled on the engine's step; without it the controller would still
    // count as connected.
    client.step();
    client.host().clear();
    room->request_Buzz();
    EXPECT_EQ(client.sent().size(), 0u);

    // Connected again, so the silence in the second half comes from the missing game and not from
    // the connection.
    client.connect();
    client.host().clear();
    spy.reset();  // it would leave the replaced controller after that one is gone
    NewGameCoreController::setInstance(nullptr);
    // With no current controller this makes a plain one, which has no game to address its messages
    // to.
    NewGameCoreController* bare = NewGameCoreController::getInstance();
    bare->request_JoinRoom(FREE_MONEY, 100);
    bare->request_GetListRoom(FREE_MONEY, 100);
    EXPECT_EQ(client.sent().size(), 0u);
}

// --- Answers ---

TEST_F(RoomCoreTest, JoinFillsTheRoomReplacesTheSceneThenPostsSeatsAndAvatars) {
    // 99 is no real count here: it would remain if the factory never ran, while 0 proves that the
    // scene was made before the first notification. Posted earlier, the notifications would reach
    // no scene that could show the seats.
    size_t codesWhenSceneMade = 99;
    engine::Scene* table = nullptr;
    room->setSceneFactory([&] {
        codesWhenSceneMade = spy->codes().size();
        table = engine::Scene::create();
        return table;
    });
    // The local player sits at 1 and player 5 at 2. The record with id -1 is no player and must be
    // left out of the list.
    join({playerRecord(5, 2), playerRecord(kMe, 1), playerRecord(-1, 3)}, true);

    EXPECT_EQ(codesWhenSceneMade, 0u);
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_GameBoard_UpdateUser, kNewNotify_GameBoard_ReloadAvatar}));
    EXPECT_EQ(room->getRoomID(), 12);
    EXPECT_EQ(room->getStatusGame(), NewGameCoreController::kStatusPlaying);
    EXPECT_FLOAT_EQ(room->getTimeRoom(), 15.0f);
    EXPECT_FLOAT_EQ(room->getTimeRemain(), 15.0f);
    EXPECT_EQ(room->getRoomMoney(), 5000);
    EXPECT_EQ(room->getMoneyType(), PAID_MONEY);
    EXPECT_EQ(room->getNumberPlayer(), 4);
    EXPECT_EQ(room->getMaxPlayer(), 4);
    ASSERT_EQ(room->getListPlayers().size(), 2u);
    ASSERT_NE(room->getMyPlayerInfoObj(), nullptr);
    // Both ways to the local player lead to the same object, so a change made through one is seen
    // through the other.
    EXPECT_EQ(room->getMyPlayerInfoObj(), room->getPlayerWithID(kMe));
    EXPECT_EQ(room->getMyPlayerInfoObj()->getMoneyType(), PAID_MONEY);
    // Seats are counted from the local player, who is at 0 whatever the server says. Player 5 at
    // server seat 2 is one place on from seat 1, so it gets 2 - 1 = 1.
    EXPECT_EQ(room->getSeatWithID(kMe), 0);
    EXPECT_EQ(room->getSeatWithID(5), 1);
    EXPECT_EQ(room->getPlayerAtSeat(1), room->getPlayerWithID(5));
    EXPECT_EQ(room->getListQuickChat().size(), 32u);

    // The scene is replaced on the next engine step, so the director is asked after it.
    client.step();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), table);
}

TEST_F(RoomCoreTest, JoinOfAnIdleRoomWithoutSeatCountKeepsTheGamesSeats) {
    // Passing -1 and then 0 as the seat count must both leave the game's own number of seats;
    // taking 0 over would leave a table without seats.
    receive(joinAnswer({playerRecord(kMe, 0)}, false, -1));
    EXPECT_EQ(room->getStatusGame(), NewGameCoreController::kStatusIdle);
    EXPECT_EQ(room->getNumberPlayer(), TestGameController::kSeats);
    EXPECT_EQ(room->getMaxPlayer(), TestGameController::kSeats);
    receive(joinAnswer({playerRecord(kMe, 0)}, false, 0));
    EXPECT_EQ(room->getNumberPlayer(), TestGameController::kSeats);
}

TEST_F(RoomCoreTest, JoinWithoutTheLocalPlayerChangesNothing) {
    bool sceneMade = false;
    room->setSceneFactory([&] {
        sceneMade = true;
        return engine::Scene::create();
    });
    // The answer says that a hand is running, yet the status below stays idle: an answer without
    // the local player is refused as a whole and not applied in part.
    join({playerRecord(5, 0), playerRecord(6, 1)}, true);
    EXPECT_FALSE(sceneMade);
    EXPECT_TRUE(spy->codes().empty());
    EXPECT_EQ(room->getMyPlayerInfoObj(), nullptr);
    EXPECT_TRUE(room->getListPlayers().empty());
    EXPECT_EQ(room->getStatusGame(), NewGameCoreController::kStatusIdle);
}

TEST_F(RoomCoreTest, ArrivalsAreSeatedOnceAndTheLocalRecordFollowsARepeatedArrival) {
    join({playerRecord(kMe, 0)});
    spy->clear();
    CommonMessage arrival;
    arrival.set_command(PLAYER_JOIN_ROOM);
    *arrival.mutable_playerjoinroomresponse()->mutable_playerinfo() = playerRecord(8, 2);
    receive(arrival);
    // An arrival posts the same two codes as a join, seats before avatars.
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_GameBoard_UpdateUser, kNewNotify_GameBoard_ReloadAvatar}));
    ASSERT_EQ(room->getListPlayers().size(), 2u);
    EXPECT_EQ(room->getPlayerWithID(8)->getMoneyType(), PAID_MONEY);
    EXPECT_EQ(room->getSeatWithID(8), 2);

    // The same arrival once more: the player is matched by id, so the list must not grow.
    receive(arrival);
    EXPECT_EQ(room->getListPlayers().size(), 2u);

    PlayerInfo meAgain = playerRecord(kMe, 1);
    // A balance that the first record did not have to share shows that the new record is in use.
    // If the list took it but the local player pointer did not, the two would disagree.
    meAgain.set_paid_money(77);
    *arrival.mutable_playerjoinroomresponse()->mutable_playerinfo() = meAgain;
    receive(arrival);
    ASSERT_EQ(room->getListPlayers().size(), 2u);
    EXPECT_EQ(room->getMyPlayerInfoObj(), room->getPlayerWithID(kMe));
    EXPECT_EQ(room->getMyPlayerInfoObj()->getPaidMoney(), 77);
    // The record now names server seat 1, but the local player remains at 0 because seats are
    // counted from them.
    EXPECT_EQ(room->getSeatWithID(kMe), 0);
}

// Builds a leave answer with a room list attached; a test for an answer without the list clears
// that part afterwards.
CommonMessage leaveAnswer(int userId, int newOwner, const std::string& reason = "", int seconds = 3) {
    CommonMessage common;
    common.set_command(LEAVE_ROOM);
    PlayerLeaveRoomResponse* leave = common.mutable_playerleaveroomresponse();
    leave->set_userid(userId);
    leave->set_newowner(newOwner);
    leave->set_time(seconds);
    // Without a reason the message record stays absent, which is different from a record with
    // empty texts.
    if (!reason.empty()) {
        // The same text goes in three times, so the expected reason does not depend on which entry
        // is picked.
        for (int i = 0; i < 3; ++i) leave->mutable_msg()->add_lang(reason);
    }
    GetListRoomMessage* list = common.mutable_getlistroom();
    // The joined room plays for PAID_MONEY, so this other type makes it visible whether the list's
    // type was taken over.
    list->set_roomtype(FREE_MONEY);
    // The three lists are parallel: entry 0 is a bet of 100 with 2 rooms and 6 users, and makes
    // one row in the model.
    list->add_listbetvalue(100);
    list->add_listtotalroom(2);
    list->add_listuserinroom(6);
    return common;
}

TEST_F(RoomCoreTest, AnotherPlayersLeaveRemovesThemAndHandsOnTheRoomOnce) {
    PlayerInfo owner = playerRecord(5, 1);
    owner.set_isowner(true);
    join({playerRecord(kMe, 0), owner, playerRecord(6, 2), playerRecord(7, 3)});
    spy->clear();
    receive(leaveAnswer(6, 7));
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_GameBoard_UpdateUser, kNewNotify_GameBoard_ReloadAvatar}));
    EXPECT_EQ(room->getPlayerWithID(6), nullptr);
    EXPECT_TRUE(room->getPlayerWithID(7)->getIsOwner());
    // Player 7 gets the owner flag, while 5 keeps the one from the join. Code that looks for an
    // owner can therefore meet two.
    EXPECT_TRUE(room->getPlayerWithID(5)->getIsOwner());
    EXPECT_FALSE(room->getPlayerWithID(kMe)->getIsOwner());

    // Now 7 leaves and 5 is named again. Four players less two leaves the two counted below.
    receive(leaveAnswer(7, 5));
    EXPECT_TRUE(room->getPlayerWithID(5)->getIsOwner());
    EXPECT_EQ(room->getListPlayers().size(), 2u);
}

TEST_F(RoomCoreTest, OwnLeaveKeepsTheNewRoomListAndTheReasonAsAToast) {
    join({playerRecord(kMe, 0)});
    spy->clear();
    receive(leaveAnswer(kMe, 0, "Bạn bị mời ra", 4));
    // The own leave posts the board list and nothing else: there is no table left whose seats or
    // avatars need an update.
    ASSERT_EQ(spy->received().size(), 1u);
    EXPECT_EQ(spy->received()[0].code, kNewNotify_BoardList);
    EXPECT_FALSE(spy->received()[0].flag);
    EXPECT_EQ(room->getPlayerLeaveRoomObj()->getTime(), 4);
    // The type comes from the list in the answer and replaces the PAID_MONEY of the room just
    // left.
    EXPECT_EQ(room->getMoneyType(), FREE_MONEY);
    ASSERT_NE(room->getListRoomObj(), nullptr);
    EXPECT_EQ(room->getListRoomObj()->getListRoomObj().size(), 1u);
    ASSERT_NE(room->getReasonLeaveRoomObj(), nullptr);
    EXPECT_EQ(room->getReasonLeaveRoomObj()->getServerMsgType(), 1);
    EXPECT_EQ(room->getReasonLeaveRoomObj()->getInfo()->getString(), "Bạn bị mời ra");

    // A new join makes the next leave count again. That leave has no reason, so the old one must
    // go, or its text would be shown a second time.
    join({playerRecord(kMe, 0)});
    receive(leaveAnswer(kMe, 0));
    EXPECT_EQ(room->getReasonLeaveRoomObj(), nullptr);
}

TEST_F(RoomCoreTest, ARepeatedOwnLeaveReturnsOnceAndKeepsTheFirstReason) {
    join({playerRecord(kMe, 0)});
    spy->clear();
    receive(leaveAnswer(kMe, 0, "Bạn bị mời ra", 4));
    // No join lies between the two answers, so this one is a repeat. Its missing reason and its
    // default of 3 seconds must not replace the stored values.
    receive(leaveAnswer(kMe, 0));
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_BoardList});
    ASSERT_NE(room->getReasonLeaveRoomObj(), nullptr);
    EXPECT_EQ(room->getPlayerLeaveRoomObj()->getTime(), 4);
}

TEST_F(RoomCoreTest, AnOwnLeaveWithoutItsRoomListKeepsTheMoneyTypeAndWantsTheList) {
    join({playerRecord(kMe, 0)});
    spy->clear();
    CommonMessage leave = leaveAnswer(kMe, 0);
    leave.clear_getlistroom();
    receive(leave);
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_BoardList});
    // With no list there is no new money type to take over, so the one from the join stays.
    EXPECT_EQ(room->getMoneyType(), PAID_MONEY);
    // Taking the wish also clears it, so the list is asked for once; the second call must return
    // false.
    EXPECT_TRUE(room->takeRoomListWanted());
    EXPECT_FALSE(room->takeRoomListWanted());
}

TEST_F(RoomCoreTest, AnArrivalWithoutItsResponseChangesNothing) {
    join({playerRecord(kMe, 0), playerRecord(5, 1)});
    spy->clear();
    CommonMessage arrival;
    arrival.set_command(PLAYER_JOIN_ROOM);
    // The command arrives without its payload. Protobuf would read the absent record as one with
    // user id 0, so an unchecked answer would seat a player 0.
    receive(arrival);
    EXPECT_TRUE(spy->codes().empty());
    EXPECT_EQ(room->getListPlayers().size(), 2u);
    EXPECT_EQ(room->getPlayerWithID(0), nullptr);
}

TEST_F(RoomCoreTest, ALeaveBeforeAnyJoinIsReadAgainstTheLoggedInPlayer) {
    // No join has set a local player, so the id to compare with comes from the log-in. An own
    // leave still leads back to the board list.
    receive(leaveAnswer(kMe, 0));
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_BoardList});
    // Player 9 is somebody else, so the two seat codes follow. The spy was not cleared, which is
    // why the first code is expected again.
    receive(leaveAnswer(9, 0));
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_BoardList, kNewNotify_GameBoard_UpdateUser,
                                              kNewNotify_GameBoard_ReloadAvatar}));
}

TEST_F(RoomCoreTest, PlainAnswersPostTheirModels) {
    CommonMessage list;
    list.set_command(GET_LIST_ROOM);
    list.mutable_getlistroom()->set_roomtype(PAID_MONEY);
    receive(list);
    ASSERT_EQ(spy->received().size(), 1u);
    EXPECT_EQ(spy->received()[0].code, kNewNotify_BoardList);
    // The flag is true with this PAID_MONEY list; the own leave above has false with a FREE_MONEY
    // one.
    EXPECT_TRUE(spy->received()[0].flag);
    EXPECT_EQ(room->getMoneyType(), PAID_MONEY);

    struct Case {
        CommonCommand command;
        // 0 stands for an answer that must not post any notification.
        int code;
    };
    for (const Case& c :
         {Case{CHAT_ROOM, kNewNotify_GameBoard_Chat}, Case{BUZZ, kNewNotify_GameBoard_Buzz},
          Case{READY, kNewNotify_GameBoard_Ready}, Case{UPDATE_MONEY_IN_GAME, kNewNotify_GameBoard_UpdateMoney},
          Case{TIME_AUTO_START, kNewNotify_GameBoard_TimeAutoStart}, Case{SETTING_GAME, 0}, Case{KICK_PLAYER, 0},
          Case{AUTO_JOIN_ROOM, 0}, Case{START_GAME, 0}, Case{AUTO_SORT, 0}}) {
        SCOPED_TRACE(CommonCommand_Name(c.command));
        spy->clear();
        CommonMessage answer;
        answer.set_command(c.command);
        // The payloads are filled in whatever the command is, so the command alone has to decide
        // what is posted.
        answer.mutable_chatroommessage()->set_chatcontent("hello");
        answer.mutable_chatroommessage()->set_useridchat(5);
        answer.mutable_readymessage()->set_isready(true);
        answer.mutable_kickplayerrequest()->set_userid(5);
        answer.mutable_timeautostart()->set_countdown(9);
        // A loss of three billion does not fit 32 bits.
        answer.mutable_updatemoneymsg()->set_moneyupdate(-3000000000LL);
        receive(answer);
        EXPECT_EQ(spy->codes(), c.code ? std::vector<int>{c.code} : std::vector<int>{});
    }
    // Still the 9 seconds from the TIME_AUTO_START row, as the rows after it left the model alone.
    EXPECT_EQ(room->getTimeAutoStartObj()->getTimeCountDown(), 9);

    spy->clear();
    CommonMessage emoticon;
    emoticon.set_command(CHAT_ROOM);
    // A chat text starting with #Emoticon_ is posted under its own code, while the plain hello
    // above went out as chat.
    emoticon.mutable_chatroommessage()->set_chatcontent("#Emoticon_3");
    receive(emoticon);
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_GameBoard_Emoticon});
}

TEST_F(RoomCoreTest, AMoneyChangeWithoutItsTypeAppliesToTheRoomsBalance) {
    join({playerRecord(kMe, 0)});
    UpdateMoneyInGameMessage change;
    change.set_moneyupdate(10);
    UpdateGoldInGameObj* untyped = UpdateGoldInGameObj::create(&change);
    // The change names no type, so the room's PAID_MONEY applies. Reading the field alone would
    // give its default, which looks the same as a type that was sent.
    EXPECT_EQ(room->getMoneyTypeOfUpdate(untyped), PAID_MONEY);
    // The log text shows the record's own values, so its money type is the default 0 and not the
    // type worked out for the room.
    EXPECT_EQ(untyped->getLogData(), "user_id : 0 , money : 10 , total_money : 0 , money_type : 0");
    untyped->release();
    change.set_type(FREE_MONEY);
    UpdateGoldInGameObj* typed = UpdateGoldInGameObj::create(&change);
    // A type that was sent wins over the room's, even when the two differ.
    EXPECT_EQ(room->getMoneyTypeOfUpdate(typed), FREE_MONEY);
    typed->release();
}

TEST_F(RoomCoreTest, AGameMessageWithoutItsRoomCommandOnlyTakesTheRoomId) {
    TLMessage message;
    message.set_command(TL_COMMON);
    message.set_roomid(33);
    client.host().deliverEnvelope(ServerMessages::envelope(TestGameController::kGameId, message));
    // The nested room message is absent, so the room id is taken and nothing is dispatched or
    // posted.
    client.step();
    EXPECT_EQ(room->getRoomID(), 33);
    EXPECT_TRUE(spy->codes().empty());
}

// --- Turns, next hand, log, connection ---

TEST_F(RoomCoreTest, TheTurnCountsDownOnlyForThePlayerToMove) {
    join({playerRecord(kMe, 0), playerRecord(5, 1)});
    // Set before the turn begins, because the player to move starts with the room's remaining
    // time.
    room->setTimeRemain(0.3f);
    room->set_NextTurnPlayer(5);
    // An unknown id must not take the turn away from player 5.
    room->set_NextTurnPlayer(404);
    EXPECT_TRUE(room->getPlayerWithID(5)->getIsTurn());
    room->getPlayerWithID(kMe)->setTimeRemain(2.0f);
    // 0.3 less 0.5 stops at 0 and does not go below. The turn itself stays on, since running out
    // of time does not end it.
    room->update(0.5f);
    EXPECT_FLOAT_EQ(room->getPlayerWithID(5)->getTimeRemain(), 0.0f);
    EXPECT_TRUE(room->getPlayerWithID(5)->getIsTurn());
    EXPECT_FLOAT_EQ(room->getPlayerWithID(kMe)->getTimeRemain(), 2.0f);

    room->setTimeRemain(10.0f);
    room->set_NextTurnPlayer(5);
    // Thirty engine steps take half a second off, 10.0 to 9.5, so a step is 1/60 s. This also
    // shows that the engine calls update without help; the tolerance covers the rounding of thirty
    // subtractions.
    client.step(30);
    EXPECT_NEAR(room->getPlayerWithID(5)->getTimeRemain(), 9.5f, 0.001f);
    // Ends the turn and clears the time together, so no rest of it is left on the player.
    room->reset_TurnPlayer(5);
    EXPECT_FALSE(room->getPlayerWithID(5)->getIsTurn());
    EXPECT_FLOAT_EQ(room->getPlayerWithID(5)->getTimeRemain(), 0.0f);
}

TEST_F(RoomCoreTest, ContinuePreparesTheNextHand) {
    PlayerInfo playing = playerRecord(5, 1);
    playing.set_isingame(true);
    // Joined with the hand running, so the idle status below is a real change.
    join({playerRecord(kMe, 0), playing}, true);
    spy->clear();
    room->doContinue();
    EXPECT_EQ(room->getStatusGame(), NewGameCoreController::kStatusIdle);
    EXPECT_FALSE(room->getPlayerWithID(5)->getIsInGame());
    // The continue code comes first, then the seats are refreshed with the players already out of
    // the hand.
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_GameBoard_Continue, kNewNotify_GameBoard_UpdateUser}));
}

TEST_F(RoomCoreTest, TheGameLogLeavesOnlyWhenTheServerAskedForIt) {
    room->setLogID(-5);
    room->request_SendLog();
    room->setListLogDetails({"command : CATTE_MOVE", "notification to UI : x"});
    client.host().clear();
    // There are entries to send, but the server has not asked, so nothing may leave.
    room->request_SendLog();
    EXPECT_EQ(client.sent().size(), 0u);

    room->askForLog();
    room->request_SendLog();
    ASSERT_EQ(client.sent().size(), 1u);
    const DravoMessage sent = client.sent().last();
    // The log goes out as a player command and not in the game's message; the game is named by the
    // module id.
    EXPECT_EQ(sent.msgtype(), PLAYER_CMD);
    EXPECT_EQ(sent.playermsg().command(), CLIENT_LOG);
    EXPECT_EQ(sent.playermsg().loginfo().moduleid(), TestGameController::kGameId);
    EXPECT_EQ(sent.playermsg().loginfo().logid(), -5);
    EXPECT_EQ(sent.playermsg().loginfo().detail_size(), 2);
    // Sending does not empty the list, so the entries are still there afterwards.
    EXPECT_EQ(room->getListLogDetails().size(), 2u);
}

TEST_F(RoomCoreTest, ALostConnectionPostsItsTextAndMoneyTypeTextsFollowTheRoom) {
    client.host().deliverDisconnected();
    client.step();
    // Looked up with the same key the controller is expected to use, so the check holds in
    // whichever language is set.
    const std::string lost = room->getTextWithLanguageKey("Không có tín hiệu mạng,bấm OK để đăng nhập lại.");
    // The code may be posted more than once, so the count has a lower bound and the loop checks
    // the text of each one.
    ASSERT_GE(spy->count(kNewNotify_Disconnected), 1u);
    for (const NotificationSpy::Received& received : spy->received()) {
        if (received.code == kNewNotify_Disconnected) {
            EXPECT_EQ(received.text, lost);
        }
    }
    // No join has set the room's money type yet, so this is the text for the starting type.
    EXPECT_EQ(room->getTextMoneyType(), "GOLD");
    room->setMoneyType(PAID_MONEY);
    EXPECT_EQ(room->getTextMoneyType(), "CHIP");
}

}  // namespace
