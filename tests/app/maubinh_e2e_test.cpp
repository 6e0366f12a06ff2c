/*
 * Plays one hand of Mậu Binh through the client's real screens, with a loopback server scripted to
 * answer the join, the question about the rows and the finished arrangement. Those answers are
 * registered up front and go out when a matching request arrives, while the start of the hand is
 * pushed by the test itself. The steps depend on each other: log in, prepare the room controller,
 * join, deal, arrange, reveal. Between them the test receives the server's envelopes and advances
 * engine time so that the animations can end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "games/GameTable.h"
#include "games/maubinh/CardsetMaubinh.h"
#include "games/maubinh/NewGameMauBinhScene.h"
#include "mb.pb.h"
#include "support/AcceptedLogIn.h"
#include "support/LoopbackClientFixture.h"
#include "support/LoopbackTestServer.h"
#include "support/ServerMessages.h"

namespace {

// The log-in answer carries this same id, which is how the client knows which of the two players
// is its own.
constexpr int kMe = 77;
constexpr int kMinh = 78;

// Builds a server message for room 31 and wraps it in an envelope. The callback runs last, so it
// adds the part that belongs to the command and could also override the room.
std::string mauBinh(MBCommand command, const std::function<void(MBMessage&)>& fill) {
    MBMessage message;
    message.set_command(command);
    message.set_roomid(31);
    fill(message);
    return ServerMessages::envelope(MB_CMD, message);
}

bool isMauBinh(const DravoMessage& request, MBCommand command) {
    return request.msgtype() == MB_CMD && request.mbmsg().command() == command;
}

// Gives all three rows the same score. Lan's cards are ids 0 to 12 and the other player's are 13
// to 25, so no card is in both hands. The entry belongs to the end message it was added to.
void addResult(MBEndMessage* end, int userId, int chi) {
    MBInfo* info = end->add_info();
    info->set_userid(userId);
    info->set_type(MB_NONE);
    for (MBType row : {MAU_THAU, ZACH_DOI, THU_2DOI}) info->add_typechi(row);
    info->set_winchidau(chi);
    info->set_winchigiua(chi);
    info->set_winchicuoi(chi);
    info->mutable_cardinfo()->set_userid(userId);
    for (int id = 0; id < 13; ++id) info->mutable_cardinfo()->add_cards(userId == kMe ? id : 13 + id);
}

// The executable's pieces against a Mậu Binh server on loopback: Lan (77) and Minh (78) at a
// four-seat table.
class MauBinhEndToEndTest : public LoopbackClientFixture {
protected:
    MauBinhEndToEndTest() { launch(); }
};

}  // namespace

TEST_F(MauBinhEndToEndTest, AHandFromTheJoinThroughTheArrangementAndTheRevealToTheNextHand) {
    server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {AcceptedLogIn(kMe).envelope()});
    // A join travels inside the common message, so the nested command has to be compared:
    // MB_COMMON alone would not tell it from other common requests.
    server.answer(LoopbackTestServer::request([](const DravoMessage& r) {
                      return r.msgtype() == MB_CMD && r.mbmsg().commonmsg().command() == JOIN_ROOM;
                  }),
                  {mauBinh(MB_COMMON, [](MBMessage& m) {
                      m.mutable_commonmsg()->set_command(JOIN_ROOM);
                      JoinRoomMessage* join = m.mutable_commonmsg()->mutable_joinroommsg();
                      join->set_playtime(60);
                      join->set_betvalue(1000);
                      join->mutable_setting()->set_maxplayer(4);
                      // Two of the four seats are taken, at positions 0 and 1, and the other two
                      // stay empty.
                      for (const auto& [userId, position] : {std::pair<int, int>{kMe, 0}, {kMinh, 1}}) {
                          PlayerInfo* player = join->add_listplayer();
                          player->set_userid(userId);
                          player->set_username(userId == kMe ? "Lan" : "Minh");
                          player->set_position(position);
                      }
                  })});
    server.answer(LoopbackTestServer::request([](const DravoMessage& r) { return isMauBinh(r, MB_GET_TYPE_ALL_CHI); }),
                  {mauBinh(MB_GET_TYPE_ALL_CHI, [](MBMessage& m) {
                      m.mutable_gettypeallchi()->set_chidau(MAU_THAU);
                      m.mutable_gettypeallchi()->set_chigiua(ZACH_DOI);
                      m.mutable_gettypeallchi()->set_chicuoi(THU_2DOI);
                  })});
    // The server confirms the player's arrangement, and with Minh done too the hand is revealed.
    server.answer(LoopbackTestServer::request([](const DravoMessage& r) { return isMauBinh(r, MB_MOVE); }),
                  {mauBinh(MB_MOVE, [](MBMessage& m) { m.mutable_movemsg()->set_usermove(kMe); }),
                   mauBinh(MB_STOP, [](MBMessage& m) {
                       MBEndMessage* end = m.mutable_endmsg();
                       end->set_betmoney(1000);
                       // The results mirror each other: three rows at 1 give Lan 3, and three at
                       // -1 give Minh -3.
                       addResult(end, kMe, 1);
                       addResult(end, kMinh, -1);
                   })});

    connectAsGuest();
    receive();
    ASSERT_TRUE(NewLoginController::getInstance()->getIsLoginged());

    // The room controller is prepared for this game before the instance is fetched and used to
    // join.
    GameTable::prepareRoomController(MB_CMD);
    NewMauBinhController* controller = NewMauBinhController::getInstance();
    ASSERT_NE(controller, nullptr);
    controller->request_JoinRoom(FREE_MONEY, 1000);
    receive();
    frames.step(2);
    NewGameMauBinhScene* table = screen<NewGameMauBinhScene>();
    ASSERT_NE(table, nullptr);

    // Nobody asked for this message. It deals Lan ids 0 to 12, the same cards that the reveal
    // later shows for that player.
    server.sendEnvelope(mauBinh(MB_START, [](MBMessage& m) {
        m.mutable_startmsg()->set_type(MB_NONE);
        m.mutable_startmsg()->mutable_mycard()->set_userid(kMe);
        for (int id = 0; id < 13; ++id) m.mutable_startmsg()->mutable_mycard()->add_cards(id);
    }));
    receive();
    // Gives the deal time to finish, so that all 13 cards are in the hand when they are counted.
    frames.advance(2.5f);
    ASSERT_EQ(table->getCardset()->getCountCard(), 13);
    // The test has touched nothing since the deal, so the client asks this by itself. The room
    // number 31 in it can only have come from the server's messages.
    const DravoMessage question = awaitRequest([](const DravoMessage& r) { return isMauBinh(r, MB_GET_TYPE_ALL_CHI); });
    EXPECT_EQ(question.mbmsg().roomid(), 31);
    receive();
    // The tap below needs the button on the screen, and it is there once the answer about the rows
    // has been received.
    ASSERT_TRUE(table->getDoneButton()->isVisible());

    engine::TouchInjector::tap(table->getDoneButton());
    const DravoMessage arranged = awaitRequest([](const DravoMessage& r) { return isMauBinh(r, MB_MOVE); });
    EXPECT_EQ(arranged.mbmsg().movemsg().cardinfo().userid(), kMe);
    EXPECT_EQ(arranged.mbmsg().movemsg().cardinfo().cards_size(), 13);
    // The one arrangement request is answered with two envelopes, the confirmation and the end of
    // the hand, and both must be in before the result status is checked.
    receive(2);
    EXPECT_FALSE(table->getDoneButton()->isVisible());
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusShowingResult);

    // Long enough for the whole reveal to play out. Only then is the hand emptied and the status
    // back to idle.
    frames.advance(10.5f);
    EXPECT_EQ(table->getCardset()->getCountCard(), 0) << "the reveal ended and emptied the hand";
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusIdle) << "the next hand is pending";
}
