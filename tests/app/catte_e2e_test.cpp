/*
 * Takes one Catte hand from the join to the game log with a scripted server. Answers to the
 * log-in, the join and the play are registered up front, while the start and the stop of the hand
 * are pushed by the test when it wants them. After each of these the test calls `receive` before
 * it looks at the table, so the message has been delivered by then. Both directions are checked:
 * the requests that reach the server and what the table shows afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "catte.pb.h"
#include "dravo.pb.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "games/GameTable.h"
#include "games/catte/NewGameCatteScene.h"
#include "player.pb.h"
#include "support/AcceptedLogIn.h"
#include "support/LoopbackClientFixture.h"
#include "support/LoopbackTestServer.h"
#include "support/ServerMessages.h"

namespace {

constexpr int kMe = 77;
constexpr int kMinh = 78;

// Every message carries room id 31, which is how the client learns the id that the play request
// must later repeat.
std::string catte(CatteCommand command, const std::function<void(CatteMessage&)>& fill) {
    CatteMessage message;
    message.set_command(command);
    message.set_roomid(31);
    fill(message);
    return ServerMessages::envelope(CATTE_CMD, message);
}

void fillPlayer(PlayerInfo* player, int userId, const std::string& name, int position) {
    player->set_userid(userId);
    player->set_username(name);
    player->set_free_money(900000);
    player->set_position(position);
}

// The executable's pieces against a game server on loopback: one Catte hand from the join to the
// game log the table sends at its end.
class CatteEndToEndTest : public LoopbackClientFixture {
protected:
    CatteEndToEndTest() { launch(); }
};

}  // namespace

TEST_F(CatteEndToEndTest, AHandFromTheJoinToTheGameLog) {
    // All answers are registered before the client connects, so no request can arrive ahead of its
    // rule.
    server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {AcceptedLogIn(kMe).envelope()});
    server.answer(LoopbackTestServer::request([](const DravoMessage& r) {
                      // The join is nested in the common part of a Catte message, so the rule
                      // looks at the inner command and not at the Catte command.
                      return r.msgtype() == CATTE_CMD && r.cattemsg().commonmsg().command() == JOIN_ROOM;
                  }),
                  {catte(CATTE_COMMON, [](CatteMessage& m) {
                      m.mutable_commonmsg()->set_command(JOIN_ROOM);
                      JoinRoomMessage* join = m.mutable_commonmsg()->mutable_joinroommsg();
                      join->set_playtime(15);
                      join->mutable_setting()->set_maxplayer(6);
                      fillPlayer(join->add_listplayer(), kMe, "Lan", 0);
                      fillPlayer(join->add_listplayer(), kMinh, "Minh", 1);
                  })});
    // The server confirms the player's own play to the table.
    server.answer(
        LoopbackTestServer::request([](const DravoMessage& r) { return r.cattemsg().command() == CATTE_MOVE; }),
        {catte(CATTE_MOVE, [](CatteMessage& m) {
            m.mutable_movemsg()->mutable_cardinfo()->set_userid(kMe);
            m.mutable_movemsg()->mutable_cardinfo()->add_cards(17);
            m.mutable_movemsg()->set_nextturn(kMinh);
        })});

    connectAsGuest();
    receive();
    ASSERT_TRUE(NewLoginController::getInstance()->getIsLoginged());

    GameTable::prepareRoomController(CATTE_CMD);
    NewCatteController* controller = NewCatteController::getInstance();
    ASSERT_NE(controller, nullptr);
    controller->request_JoinRoom(FREE_MONEY, 2000);
    receive();
    frames.step(2);
    NewGameCatteScene* table = screen<NewGameCatteScene>();
    ASSERT_NE(table, nullptr);
    // The server's positions start at 0 and Minh is at position 1, yet his seat is 2, so a seat
    // number cannot be used as a position.
    EXPECT_EQ(controller->getSeatWithID(kMinh), 2);

    server.sendEnvelope(catte(CATTE_START, [](CatteMessage& m) {
        m.mutable_startmsg()->set_useridmovefirst(kMe);
        m.mutable_startmsg()->set_logid(99);
        // Card 17 is second in the list and so is expected in slot 1, the slot tapped below.
        // Changing this order would change the card that the play request has to carry.
        for (int id : {3, 17, 22, 30, 41, 50}) m.mutable_startmsg()->mutable_mycard()->add_cards(id);
    }));
    receive();
    frames.advance(2.0f);
    CardsetCattle* hand = table->getHand();
    ASSERT_EQ(hand->getCountCard(), 6);

    // The player raises the second card and plays it; the card leaves only with the server's answer.
    engine::TouchInjector::tap(hand->getPosition() + hand->slotPosition(1));
    frames.advance(0.2f);
    engine::TouchInjector::tap(table->getPlayButton());
    // Reads what the server received before the answer is delivered, so the request is checked
    // apart from the table's reaction to it. The join asked for a money type and a stake but no
    // room, so 31 can have come from the server's messages alone.
    const DravoMessage play = awaitRequest([](const DravoMessage& r) { return r.cattemsg().command() == CATTE_MOVE; });
    EXPECT_EQ(play.cattemsg().movemsg().cardinfo().cards(0), 17);
    EXPECT_EQ(play.cattemsg().roomid(), 31);
    receive();
    EXPECT_EQ(hand->getCountCard(), 5);
    EXPECT_EQ(table->getCardHolder()->getChildrenCount(), 1u);
    EXPECT_FALSE(table->getPlayButton()->isVisible()) << "Minh's turn now";

    server.sendEnvelope(catte(CATTE_STOP, [](CatteMessage& m) {
        m.mutable_stopmsg()->set_winner(kMinh);
        // Asks the client for its log of the hand, which the test then waits for as a `CLIENT_LOG`
        // request. The log has to repeat id 99 from the start message and name the game by its
        // command.
        m.mutable_stopmsg()->set_issendlog(true);
        m.mutable_stopmsg()->add_lstinfo()->set_userid(kMinh);
    }));
    receive();
    frames.advance(4.1f);
    const DravoMessage log = awaitRequest([](const DravoMessage& r) { return r.playermsg().command() == CLIENT_LOG; });
    EXPECT_EQ(log.playermsg().loginfo().moduleid(), CATTE_CMD);
    EXPECT_EQ(log.playermsg().loginfo().logid(), 99);
    // Asserted, not just expected, because the last entry is read at `detail_size() - 1`, which
    // would be -1 for an empty log.
    ASSERT_GT(log.playermsg().loginfo().detail_size(), 0);
    EXPECT_EQ(log.playermsg().loginfo().detail(log.playermsg().loginfo().detail_size() - 1),
              "notification to UI : kNewNotify_Catte_StopGame");
    EXPECT_EQ(hand->getCountCard(), 0) << "the hand ended";
    EXPECT_EQ(table->getCardHolder()->getChildrenCount(), 0u);
}
