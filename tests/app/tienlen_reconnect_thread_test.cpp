/*
 * Drops the connection under a running Tiến Lên hand again and again, and checks that the client
 * reconnects, logs in and rebuilds the same hand each time. The scripted server tells the first
 * log-in from later ones: the first gets a plain acceptance, the rest a reconnect answer followed
 * by the reloaded room. seatInARunningHand must come first, since dropAndReturn starts from a
 * seated table and ends on one, ready for the next round. Rounds count from 1 and double as the
 * expected number of disconnections so far.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "TienLenLoopbackFixture.h"
#include "Utils/ReconnectManager.h"
#include "games/GameTable.h"
#include "games/UIPanelUser.h"
#include "login.pb.h"
#include "ui/PanelReconnect.h"

namespace {

// The first deal and the reload both use this list, so comparing the hand with it after a return
// shows that the cards were restored.
const std::vector<int> kDealt = {0, 5, 9, 14, 18, 22, 26, 30, 34, 38, 42, 46, 50};

// Lan sits in a running hand of game 7; the first log-in is answered as a log-in, every later one as
// the return into that hand: RECONNECT_GAME for game 7, then the room reloaded with Minh on turn.
class TienLenReconnectTest : public TienLenLoopbackFixture {
protected:
    TienLenReconnectTest() {
        server.answer(
            [this](const std::string& envelope) {
                // The exchange runs just for log-in requests, because && stops early. It returns
                // the old value, so the first log-in sees false and matches; later ones see true
                // and fall through to the answer registered below, which is why the order of the
                // two matters.
                return LoopbackTestServer::requestOfType(LOGIN_CMD)(envelope) && !loggedIn.exchange(true);
            },
            {loginAnswer()});
        server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {reconnectAnswer(), reload()});
    }

    static std::string reconnectAnswer() {
        LoginMessage message = AcceptedLogIn(kMe).freeMoney(900000).command(RECONNECT_GAME).message();
        message.mutable_reconnectinfo()->set_gameid(TL_CMD);
        return ServerMessages::envelope(LOGIN_CMD, message);
    }
    static std::string reload() {
        return tl(TL_RELOAD, [](TLMessage& m) {
            fillRoom(m.mutable_commonmsg(), true);
            m.mutable_reloadmsg()->set_useridinturn(kMinh);
            m.mutable_reloadmsg()->set_timeoutremaining(12);
            // One card lies on the board, which is the count of 1 that dropAndReturn expects.
            m.mutable_reloadmsg()->add_cardinboard(44);
            m.mutable_reloadmsg()->mutable_cards()->set_userid(kMe);
            for (int id : kDealt) m.mutable_reloadmsg()->mutable_cards()->add_cards(id);
        });
    }

    // Logged in and seated; the hand has been dealt and Minh is to move.
    void seatInARunningHand() {
        connectAsGuest();
        receive();
        ASSERT_TRUE(NewLoginController::getInstance()->getIsLoginged());
        GameTable::createRoomController(TL_CMD);
        NewGameCoreController::getInstance()->setGameType(TL_CMD);
        // The room is pushed without a join request, which skips the room list and brings up the
        // table directly.
        serverSends(tl(TL_COMMON, [](TLMessage& m) { fillRoom(m.mutable_commonmsg(), false); }));
        frames.step(2);
        serverSends(tl(TL_START, [](TLMessage& m) {
            m.mutable_startmsg()->set_useridmovefirst(kMinh);
            m.mutable_startmsg()->mutable_mycard()->set_userid(kMe);
            for (int id : kDealt) m.mutable_startmsg()->mutable_mycard()->add_cards(id);
        }));
        frames.advance(2.0f);
        ASSERT_NE(table(), nullptr);
        ASSERT_EQ(hand(table()), kDealt);
    }

    // The server drops the line; the table's reconnect panel asks for the connection again at once,
    // and the log-in that follows brings the hand back.
    void dropAndReturn(size_t round) {
        const size_t loginsBefore = logIns();
        skipRequestsSoFar();
        NewGameTienLenScene* left = table();
        // Retaining the old table keeps its address from being reused, so the comparison with the
        // new table means something, and keeps its reference count readable until the release
        // below.
        left->retain();
        server.dropConnection();
        // Round n waits for the nth disconnection. Connections run one ahead, because the first
        // was made before any drop: after round 3 there are four.
        ASSERT_TRUE(forwarder->waitFor(Kind::Disconnected, round));
        frames.step();
        auto* panel = dynamic_cast<PanelReconnect*>(table()->getChildByTag(SceneBase::kTagPanelReconnect));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible()) << round;
        ASSERT_TRUE(server.waitForConnections(round + 1));
        awaitConnected();
        awaitRequest([](const DravoMessage& r) { return r.msgtype() == LOGIN_CMD; });
        EXPECT_EQ(logIns(), loginsBefore + 1) << round;
        // Two messages answer the log-in: the reconnect answer and the reload.
        receive(2);
        frames.step(2);

        NewGameTienLenScene* tienLen = table();
        ASSERT_NE(tienLen, nullptr) << round;
        EXPECT_NE(tienLen, left) << "the reload brings a fresh table";
        EXPECT_EQ(left->getReferenceCount(), 1u) << "nothing but this test keeps the table that was left";
        left->release();
        EXPECT_EQ(hand(tienLen), kDealt) << round;
        EXPECT_EQ(tienLen->getBoard()->getChildrenCount(), 1u) << round;
        EXPECT_FALSE(buttonsShown(tienLen)) << "Minh is to move";
        EXPECT_TRUE(tienLen->getTimeLine() == nullptr || !tienLen->getTimeLine()->isVisible());
        EXPECT_EQ(NewGameCoreController::getInstance()->getStatusGame(), NewGameCoreController::kStatusPlaying);
        EXPECT_EQ(server.connections(), round + 1) << "one reconnection per drop";
        auto* shown = dynamic_cast<PanelReconnect*>(tienLen->getChildByTag(SceneBase::kTagPanelReconnect));
        EXPECT_TRUE(shown == nullptr || !shown->isVisible()) << round;
        EXPECT_FALSE(ReconnectManager::gI()->isReconnected()) << round;

        // Minh's move shows that the new table is wired to the controller, not merely drawn. The
        // next round's reload puts Minh back on turn, so nothing has to be undone.
        serverSends(move(kMinh, {47}, kMe));
        EXPECT_TRUE(buttonsShown(tienLen)) << "the player's turn after the return, " << round;
    }

    // Counts the log-ins read by the server and, on the way, checks that each is a guest log-in
    // with the same open id, so that a return is made as the same player and not as a new guest.
    size_t logIns() const {
        size_t count = 0;
        for (const DravoMessage& request : server.requestMessages()) {
            if (request.msgtype() != LOGIN_CMD || request.loginmsg().command() != LOGIN_REQUEST) continue;
            ++count;
            EXPECT_EQ(request.loginmsg().msgloginrequest().accounttype(), GUEST);
            EXPECT_EQ(request.loginmsg().msgloginrequest().openid(), firstOpenId(request));
        }
        return count;
    }
    std::string firstOpenId(const DravoMessage& request) const {
        // Remembers the id of the first log-in seen; mutable lets the const counting methods fill
        // it in.
        if (openId.empty()) openId = request.loginmsg().msgloginrequest().openid();
        return openId;
    }

    // Atomic so that testing and setting the flag is one step, whichever thread runs the matcher.
    std::atomic<bool> loggedIn{false};
    mutable std::string openId;
};

}  // namespace

TEST_F(TienLenReconnectTest, ADroppedPlayerGetsBackIntoTheRunningHandEveryTime) {
    seatInARunningHand();
    // A fatal assertion leaves just the helper it stands in, so the loop checks for one itself;
    // this also covers a failure while seating.
    for (size_t round = 1; round <= 100 && !HasFatalFailure(); ++round) dropAndReturn(round);
}
