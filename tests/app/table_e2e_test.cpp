/*
 * Plays a visit to a game table against a scripted server on loopback: log-in, room list, joining,
 * events at the table, leaving, and the room list again. Answers to the client's requests are
 * registered up front, while events caused by others are pushed by the test when their turn comes.
 * The client's own actions are followed by a wait for the request or its answer, and frames are
 * stepped so that the screens can catch up. The room controller is the test game's, with a scene
 * factory that builds test tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "dravo.pb.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ListView.h"
#include "games/NewBoardListScene.h"
#include "games/UIAutoStart.h"
#include "games/UIChatDialog.h"
#include "games/UILayoutRoomRow.h"
#include "support/AcceptedLogIn.h"
#include "support/LoopbackClientFixture.h"
#include "support/LoopbackTestServer.h"
#include "support/ServerMessages.h"
#include "support/TestGameBoardScene.h"
#include "support/TestGameController.h"
#include "tl.pb.h"
#include "ui/LayerPushMess.h"

namespace {

// The log-in answer and the player list have to use the same id for the player, as that is how the
// client can tell its own seat from the others.
constexpr int kMe = 77;
constexpr int kMinh = 78;
constexpr int kHoa = 79;
// The game's id is also the message type of its room messages, both those built here and those
// recognised in requests.
constexpr int kGame = TestGameController::kGameId;

// Every room message built here carries room id 31. The client asks to join with a different id,
// so the test can tell whether it took over the one from the answer.
std::string room(const CommonMessage& common) {
    TLMessage message;
    message.set_command(TL_COMMON);
    message.set_roomid(31);
    *message.mutable_commonmsg() = common;
    return ServerMessages::envelope(kGame, message);
}

// The three lists run in parallel: entry i of each belongs to the same bet level. The second
// level, 2000, is the one tapped later.
void fillRooms(GetListRoomMessage* rooms) {
    rooms->set_roomtype(FREE_MONEY);
    for (int bet : {1000, 2000, 5000}) {
        rooms->add_listbetvalue(bet);
        rooms->add_listuserinroom(3);
        rooms->add_listtotalroom(2);
    }
}

void fillPlayer(PlayerInfo* player, int userId, const std::string& name, int position) {
    player->set_userid(userId);
    player->set_username(name);
    player->set_free_money(900000);
    player->set_position(position);
}

// Both parts are needed: the type sorts out other messages, whose absent room part would otherwise
// be read as default values.
bool roomRequest(const DravoMessage& request, CommonCommand command) {
    return request.msgtype() == kGame && request.tlmsg().commonmsg().command() == command;
}

// The executable's pieces against a game server on loopback, with the room controller of the test
// game making test tables.
class TableEndToEndTest : public LoopbackClientFixture {
protected:
    TableEndToEndTest() { launch(); }

    // Waits until the server has read the next room request of that command.
    DravoMessage awaitRoomRequest(CommonCommand command) {
        // The command is captured by value, so the predicate does not depend on this call's
        // parameter.
        return awaitRequest([command](const DravoMessage& request) { return roomRequest(request, command); });
    }
};

}  // namespace

TEST_F(TableEndToEndTest, FromTheRoomListToATableAndBackAfterLeaving) {
    server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {AcceptedLogIn(kMe).freeMoney(900000).envelope()});
    CommonMessage list;
    list.set_command(GET_LIST_ROOM);
    fillRooms(list.mutable_getlistroom());
    server.answer(LoopbackTestServer::request([](const DravoMessage& r) { return roomRequest(r, GET_LIST_ROOM); }),
                  {room(list)});
    CommonMessage joined;
    joined.set_command(JOIN_ROOM);
    JoinRoomMessage* join = joined.mutable_joinroommsg();
    join->set_type(FREE_MONEY);
    join->set_betvalue(2000);
    // The same number of seats goes to the scene factory below, so the message and the table
    // agree.
    join->mutable_setting()->set_maxplayer(TestGameController::kSeats);
    fillPlayer(join->add_listplayer(), kMe, "Lan", 0);
    fillPlayer(join->add_listplayer(), kMinh, "Minh", 1);
    server.answer(LoopbackTestServer::request([](const DravoMessage& r) { return roomRequest(r, JOIN_ROOM); }),
                  {room(joined)});
    CommonMessage left;
    left.set_command(LEAVE_ROOM);
    left.mutable_playerleaveroomresponse()->set_userid(kMe);
    left.mutable_playerleaveroomresponse()->set_newowner(kMinh);
    // The delay in seconds before the client goes back to the room list; the two time steps at the
    // end of the test lie on either side of it.
    left.mutable_playerleaveroomresponse()->set_time(2);
    for (const char* text : {"Bạn đã rời bàn", "kh", "You left the table"}) {
        left.mutable_playerleaveroomresponse()->mutable_msg()->add_lang(text);
    }
    // The answer to leaving brings the room list with it, and the test registers no separate reply
    // for the way back.
    fillRooms(left.mutable_getlistroom());
    server.answer(LoopbackTestServer::request([](const DravoMessage& r) { return roomRequest(r, LEAVE_ROOM); }),
                  {room(left)});

    // Logged in, the player picks the test game and its room list comes.
    connectAsGuest();
    receive();
    ASSERT_TRUE(NewLoginController::getInstance()->getIsLoginged());
    TestGameController* controller = TestGameController::create();
    // Set before any room is joined, since the join answer is what makes the controller bring up a
    // table.
    controller->setSceneFactory([] { return TestGameBoardScene::scene(TestGameController::kSeats); });
    // The list is asked for and received before the scene that shows it is created.
    controller->request_GetListRoom(FREE_MONEY, 0);
    receive();
    engine::Director::getInstance()->replaceScene(NewBoardListScene::scene());
    frames.step(2);
    NewBoardListScene* roomList = screen<NewBoardListScene>();
    ASSERT_NE(roomList, nullptr);

    // A tap on the second bet level asks to join it; the answer brings up the table.
    ASSERT_FALSE(roomList->getListRoom()->getItems().empty());
    auto* row = dynamic_cast<UILayoutRoomRow*>(roomList->getListRoom()->getItems().at(0));
    ASSERT_NE(row, nullptr);
    ASSERT_GE(row->getListCell().size(), 2u);
    // Cell 1 is the second bet level, so the request must carry a bet of 2000.
    ASSERT_TRUE(engine::TouchInjector::tap(row->getListCell().at(1)));
    // The tap returns before the server has read anything from the socket, so the request has to
    // be waited for.
    const DravoMessage request = awaitRoomRequest(JOIN_ROOM);
    EXPECT_EQ(request.tlmsg().roomid(), 1) << "the row index as the room id";
    EXPECT_EQ(request.tlmsg().commonmsg().joinroommsg().betvalue(), 2000);
    EXPECT_EQ(request.tlmsg().commonmsg().joinroommsg().type(), FREE_MONEY);
    receive();
    frames.step(2);
    TestGameBoardScene* table = screen<TestGameBoardScene>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(screen<NewBoardListScene>(), nullptr);
    // The player sits at position 0, so positions and seats coincide here: position 1 is seat 1,
    // and the later arrival at position 2 is seat 2.
    EXPECT_EQ(table->getPanelAtSeat(1)->getUserName(), "Minh");
    EXPECT_EQ(controller->getRoomID(), 31);

    // Someone sits down and speaks; the server announces the automatic start.
    CommonMessage arrival;
    arrival.set_command(PLAYER_JOIN_ROOM);
    fillPlayer(arrival.mutable_playerjoinroomresponse()->mutable_playerinfo(), kHoa, "Hoa", 2);
    // Sent without a request from the client, as happens when somebody else acts.
    server.sendEnvelope(room(arrival));
    receive();
    EXPECT_EQ(table->getPanelAtSeat(2)->getUserName(), "Hoa");
    CommonMessage chat;
    chat.set_command(CHAT_ROOM);
    chat.mutable_chatroommessage()->set_useridchat(kHoa);
    chat.mutable_chatroommessage()->set_chatcontent("Chào cả bàn");
    server.sendEnvelope(room(chat));
    receive();
    EXPECT_TRUE(table->getPanelAtSeat(2)->getChatDialog()->isVisible());

    CommonMessage autoStart;
    autoStart.set_command(TIME_AUTO_START);
    autoStart.mutable_timeautostart()->set_countdown(8);
    autoStart.mutable_timeautostart()->set_timedelay(1);
    server.sendEnvelope(room(autoStart));
    receive();
    const std::string waiting = table->getAutoStart()->getTextLabel()->getString();
    // The announced delay is 1 second, so 1.1 seconds end it and go only 0.1 into the countdown,
    // which must then still show 8.
    frames.advance(1.1f);
    const std::string counting = table->getAutoStart()->getTextLabel()->getString();
    EXPECT_NE(counting, waiting);
    EXPECT_NE(counting.find("8"), std::string::npos) << counting;

    // The player leaves; the room list comes back after the server's two seconds, with the reason.
    table->touchUpButton(table->getChildByTag(NewGameBoardScene::kTagLeaveButton),
                         engine::ui::Control::EventType::TouchUpInside);
    // Waiting for the request first makes sure that the envelope received next can be the answer
    // to it.
    awaitRoomRequest(LEAVE_ROOM);
    receive();
    // 1.5 seconds is short of the 2 second delay, and the further 1.0 makes 2.5, past it.
    frames.advance(1.5f);
    EXPECT_NE(screen<TestGameBoardScene>(), nullptr) << "still the leave delay";
    frames.advance(1.0f);
    // Looked up again, because the earlier pointer belongs to a scene that the table has replaced.
    roomList = screen<NewBoardListScene>();
    ASSERT_NE(roomList, nullptr);
    EXPECT_EQ(screen<TestGameBoardScene>(), nullptr);
    bool toast = false;
    // The reason is expected in the list's message layer, in the third of the languages sent.
    for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(roomList->getLayerMessage())) {
        toast = toast || label->getString() == "You left the table";
    }
    EXPECT_TRUE(toast);
}
