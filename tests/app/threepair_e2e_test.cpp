/*
 * Plays one complete Ba Đôi hand through the client's controllers and table scene while a scripted
 * server answers. The replies are registered first, each behind a matcher on the request that
 * triggers it; the deal alone is pushed unasked. From then on control alternates: the player acts,
 * awaitRequest confirms what the server read, receive takes the replies in, and advancing the
 * frames runs the staged animations. Time moves by explicit steps, so each check sits at a known
 * point of the schedule and changing one step shifts the ones after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "dravo.pb.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "games/threepair/CardsetThreePair.h"
#include "games/threepair/NewThreePairScene.h"
#include "support/AcceptedLogIn.h"
#include "support/LoopbackClientFixture.h"
#include "support/LoopbackTestServer.h"
#include "support/ServerMessages.h"
#include "threepair.pb.h"

namespace {

constexpr int kMe = 77;
constexpr int kMinh = 78;

template <class Fill>
std::string threePair(ThreePairCommand command, Fill fill) {
    ThreePairMessage message;
    message.set_command(command);
    message.set_roomid(31);
    // The fill runs after the command and room id are set, so a caller supplies just the payload
    // that belongs to its command.
    fill(message);
    return ServerMessages::envelope(THREE_PAIR_CMD, message);
}

LoopbackTestServer::Matcher requestOf(
    ThreePairCommand command,
    std::function<bool(const ThreePairMessage&)> also = [](const ThreePairMessage&) { return true; }) {
    // Both parameters are captured by copy because the matcher outlives this call. The message
    // type is compared first: reading threepairmsg() on another type yields a default message
    // whose fields mean nothing.
    return LoopbackTestServer::request([command, also](const DravoMessage& r) {
        return r.msgtype() == THREE_PAIR_CMD && r.threepairmsg().command() == command && also(r.threepairmsg());
    });
}

// The executable's pieces against a Ba Đôi server on loopback.
class ThreePairEndToEndTest : public LoopbackClientFixture {
protected:
    ThreePairEndToEndTest() { launch(); }

    // Waits until the server has read the next Ba Đôi request of that command.
    ThreePairMessage awaitRequest(ThreePairCommand command) {
        // The base class name is required, since this overload hides the inherited awaitRequest
        // and an unqualified call would look no further than this one.
        return LoopbackClientFixture::awaitRequest([command](const DravoMessage& request) {
                   return request.msgtype() == THREE_PAIR_CMD && request.threepairmsg().command() == command;
               })
            .threepairmsg();
    }
};

}  // namespace

TEST_F(ThreePairEndToEndTest, AWholeHandFromTheJoinToTheNextHand) {
    // All four answers are in place before connectAsGuest, so no request can arrive ahead of its
    // scripted reply.
    server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {AcceptedLogIn(kMe).freeMoney(900000).envelope()});
    // TP_COMMON wraps several room commands, so the matcher also looks inside for JOIN_ROOM.
    server.answer(requestOf(TP_COMMON, [](const ThreePairMessage& m) { return m.commonmsg().command() == JOIN_ROOM; }),
                  {threePair(TP_COMMON, [](ThreePairMessage& m) {
                      m.mutable_commonmsg()->set_command(JOIN_ROOM);
                      JoinRoomMessage* join = m.mutable_commonmsg()->mutable_joinroommsg();
                      join->set_type(FREE_MONEY);
                      join->set_betvalue(2000);
                      join->set_playtime(20);
                      join->mutable_setting()->set_maxplayer(6);
                      for (const auto& [userId, position] : {std::pair<int, int>{kMe, 0}, {kMinh, 1}}) {
                          PlayerInfo* player = join->add_listplayer();
                          player->set_userid(userId);
                          player->set_username(userId == kMe ? "Lan" : "Minh");
                          player->set_position(position);
                      }
                  })});
    // One played card brings four messages in this order: the player's move of card 10, the turn
    // passing to Minh, Minh drawing 48, and the player eating 48 with his own 49. The receive(4)
    // further down depends on this count.
    server.answer(requestOf(TP_MOVE), {threePair(TP_MOVE,
                                                 [](ThreePairMessage& m) {
                                                     m.mutable_movemsg()->mutable_cardinfo()->set_userid(kMe);
                                                     m.mutable_movemsg()->mutable_cardinfo()->add_cards(10);
                                                 }),
                                       threePair(TP_NEXT_TURN,
                                                 [](ThreePairMessage& m) {
                                                     m.mutable_nextturn()->set_userid(kMinh);
                                                     m.mutable_nextturn()->set_action(TPA_GET);
                                                 }),
                                       threePair(TP_GET,
                                                 [](ThreePairMessage& m) {
                                                     m.mutable_movemsg()->mutable_cardinfo()->set_userid(kMinh);
                                                     m.mutable_movemsg()->mutable_cardinfo()->add_cards(48);
                                                 }),
                                       threePair(TP_EAT, [](ThreePairMessage& m) {
                                           m.mutable_eat()->set_lastuserid(kMinh);
                                           m.mutable_eat()->set_lastcardid(48);
                                           m.mutable_eat()->set_userideat(kMe);
                                           m.mutable_eat()->set_mypaircardid(49);
                                           // Delay and animation add up to 1.2 s, which the later
                                           // advance of 1.4 s outlasts.
                                           m.mutable_eat()->set_timedelay(0.2f);
                                           m.mutable_eat()->set_timeanimation(1.0f);
                                       })});
    // The result is held back until the client reports that the eat animation has ended, so
    // TP_STOP cannot overtake it.
    server.answer(requestOf(TP_END_ANIMATION), {threePair(TP_STOP, [](ThreePairMessage& m) {
                      m.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(kMe);
                      m.mutable_forcefinishmsg()->set_type(TP_THREE_PAIR);
                      m.mutable_forcefinishmsg()->mutable_updatemoneymsg()->set_userid(kMe);
                      m.mutable_forcefinishmsg()->mutable_updatemoneymsg()->set_moneyupdate(4000);
                      // The total is the 900000 from the log-in plus the 4000 won.
                      m.mutable_forcefinishmsg()->mutable_updatemoneymsg()->set_totalmoney(904000);
                  })});

    connectAsGuest();
    receive();
    ASSERT_TRUE(NewLoginController::getInstance()->getIsLoginged());

    // Joining the room brings up the Ba Đôi table.
    NewThreePairController* controller = NewThreePairController::create();
    controller->setGameType(THREE_PAIR_CMD);
    controller->request_JoinRoom(FREE_MONEY, 2000);
    // The returned message is dropped; the call serves to hold the test until the server has read
    // the join.
    awaitRequest(TP_COMMON);
    receive();
    // The scene is looked up after two frames, which gives the change to the table time to take
    // effect.
    frames.step(2);
    NewThreePairScene* table = screen<NewThreePairScene>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getPanelAtSeat(2)->getUserName(), "Minh");

    // The deal: the player moves first, the dealt pairs leave the hand after two seconds.
    server.sendEnvelope(threePair(TP_START, [](ThreePairMessage& m) {
        m.mutable_startmsg()->set_useridmovefirst(kMe);
        CardInfo* mine = m.mutable_startmsg()->add_initcards();
        mine->set_userid(kMe);
        for (int id : {2, 10, 49}) mine->add_cards(id);
        for (int id : {13, 15}) mine->add_pairs(id);
        // Minh's entry carries his user id and no cards, as the player may not see that hand.
        m.mutable_startmsg()->add_initcards()->set_userid(kMinh);
    }));
    receive();
    frames.advance(2.6f);
    CardsetThreePair* hand = table->getCardset();
    // Five cards were dealt: 2, 10 and 49 stay in the hand, while the pair 13 and 15 now lies on
    // pile 0, the player's own.
    ASSERT_EQ(hand->getCountCard(), 3);
    EXPECT_EQ(hand->getPairPile(0).size(), 2u);
    ASSERT_TRUE(table->getChildByTag(NewThreePairScene::kTagPlayCard)->isVisible());

    // The player raises the middle card and plays it; Minh draws and the player eats his card.
    engine::TouchInjector::tap(hand->convertToWorldSpace(hand->getCardAt(1)->getPosition()));
    frames.step(12);
    // The handler is called directly with the button as sender, so unlike the card above this
    // press does not pass through touch handling.
    table->onTouchUpButton(table->getChildByTag(NewThreePairScene::kTagPlayCard),
                           engine::ui::Control::EventType::TouchUpInside);
    const ThreePairMessage play = awaitRequest(TP_MOVE);
    ASSERT_EQ(play.movemsg().cardinfo().cards_size(), 1);
    EXPECT_EQ(play.movemsg().cardinfo().cards(0), 10);
    receive(4);
    // Card 10 has left, so 2 and 49 remain. The eat has been received as well, but its delay has
    // not run out, which is why Minh's 48 still lies on drop pile 2.
    EXPECT_EQ(hand->getCountCard(), 2);
    EXPECT_EQ(hand->getDropPile(2).size(), 1u) << "Minh's drawn card";
    frames.advance(1.4f);
    const ThreePairMessage done = awaitRequest(TP_END_ANIMATION);
    EXPECT_EQ(done.endanimation().action(), TPA_EAT);
    EXPECT_TRUE(hand->getDropPile(2).empty());
    // Cards 48 and 49 join the dealt pair, 2 + 2 = 4, and card 2 is the last one in the hand.
    EXPECT_EQ(hand->getPairPile(0).size(), 4u);
    EXPECT_EQ(hand->getCountCard(), 1);

    // The result: the win caption after three seconds, the table cleared at six, the next hand at 6.5.
    receive();
    frames.advance(3.1f);
    // The cast gives null both for a missing child and for one that is not a sprite, so the
    // assertion below covers the two cases.
    auto* caption = dynamic_cast<engine::Sprite*>(table->getMyPanel()->getChildByTag(12));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getSpriteFrameName(), "text_thang.png");
    // This brings the time since the result to 6.1 s, just past the clearing at six; the next 0.6
    // s reaches 6.7, past the new hand at 6.5.
    frames.advance(3.0f);
    EXPECT_EQ(table->getCardHolder()->getChildrenCount(), 0u);
    frames.advance(0.6f);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusIdle);
    // Counted over all requests of the test, so a second report sent while the result was staged
    // or the table cleared would show up here.
    size_t acknowledgements = 0;
    for (const DravoMessage& request : server.requestMessages()) {
        acknowledgements += request.threepairmsg().command() == TP_END_ANIMATION ? 1 : 0;
    }
    EXPECT_EQ(acknowledgements, 1u);
}
