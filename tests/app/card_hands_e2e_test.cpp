/*
 * Plays one hand of each listed card game through the client against a demo server that the test
 * owns. Each row of `kCases` is one run of the same body: join from the lobby, send the row's
 * moves, check the result and the gold, wait for the table to go idle and leave. Log-in and
 * joining are done by touches, but the moves call the game's controller directly. The bridge
 * counts what the client sends and the server counts what it answers, and `runFrames` uses both
 * counts to keep frames and network in step.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewCatteController/CatteMoveObj.h"
#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NewGameCoreController/NewGameCaoController/NewGameCaoController.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"
#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "DemoServer.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "engine/BoxedInt.h"
#include "engine/RefVector.h"
#include "engine/Settings.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "games/NewBoardListScene.h"
#include "games/NewGameBoardScene.h"
#include "games/UILayoutRoomRow.h"
#include "host/HostLink.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/lobby/NewSplashScene.h"
#include "support/CountingBridge.h"
#include "support/LoopbackClientFixture.h"

namespace {

constexpr std::chrono::milliseconds kWireWait{5000};
constexpr int kSplashFrames = 190;
constexpr int kLogInFrames = 180;
constexpr int kAnswerFrames = 30;
// Longer than the longest result any table shows before it waits for the next hand.
constexpr int kResultFrames = 12 * 60;
constexpr int kStake = 1000;

// Boxes the ints in the order given, as the Tien Len and Mau Binh controllers are handed a vector
// of engine objects here, while the Cao, Catte and three-pair ones are handed a bare int.
engine::RefVector<engine::BoxedInt> cards(const std::vector<int>& ids) {
    engine::RefVector<engine::BoxedInt> boxed;
    for (int id : ids) boxed.pushBack(engine::BoxedInt::create(id));
    return boxed;
}

void playTienLenCard() { NewTienLenController::getInstance()->request_MoveCard(cards({0})); }
void passTienLen() { NewTienLenController::getInstance()->request_Skip(); }

struct CardHandCase {
    const char* name;
    int game;
    // The player's moves, each sent once the one before is answered; the last one ends the hand.
    std::vector<std::function<void()>> moves;
    // The player's gold once the hand's money is in.
    int64_t goldAfterHand;
};

// Gold is written relative to the starting amount: with a stake of 1000 a row ends either 1000
// below `kDemoGold` or 3000 above it. A row needs exactly as many moves as its hand takes, since
// the test expects the hand to be still in play after each move but the last.
const CardHandCase kCases[] = {
    {"TienLenDemLa", TL_DL_CMD, {playTienLenCard, passTienLen}, kDemoGold - kStake},
    {"TienLenMienNam", TL_CMD, {playTienLenCard, passTienLen}, kDemoGold - kStake},
    {"TienLenNhatAnTat", TL_NAT_CMD, {playTienLenCard, passTienLen}, kDemoGold - kStake},
    {"TienLenDemLaNhatAnTat", TL_DL_AT_CMD, {playTienLenCard, passTienLen}, kDemoGold - kStake},
    {"MauBinh",
     MB_CMD,
     {[] {
         NewMauBinhController::getInstance()->request_MoveCard(cards({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
     }},
     kDemoGold + 3 * kStake},
    {"CaoRua",
     CAORUA_CMD,
     {[] { NewGameCaoController::getInstance()->request_MoveCard(1); },
      [] { NewGameCaoController::getInstance()->request_MoveCard(-1); }},
     kDemoGold + 3 * kStake},
    {"CaoCai",
     CAOCAI_CMD,
     {[] { NewGameCaoController::getInstance()->request_MoveCard(0); },
      [] { NewGameCaoController::getInstance()->request_MoveCard(-1); }},
     kDemoGold + 3 * kStake},
    {"Catte",
     CATTE_CMD,
     {[] { NewCatteController::getInstance()->request_MoveCard(17, kCatteMove_Play); }},
     kDemoGold - kStake},
    {"BaDoi",
     THREE_PAIR_CMD,
     {[] { NewThreePairController::getInstance()->request_DrawCard(); },
      [] { NewThreePairController::getInstance()->request_MoveCard(10); }},
     kDemoGold - kStake},
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// `CardHandCase`. Without it a failure would print the parameter as raw bytes.
void PrintTo(const CardHandCase& game, std::ostream* out) { *out << game.name; }

// Becomes the suffix of the test's name, so each row's name must be unique and made of letters,
// digits and underscores.
std::string caseName(const ::testing::TestParamInfo<CardHandCase>& info) { return info.param.name; }

// The client's pieces against the demo server, logged in as a guest from the log-in screen; after
// each frame the test waits until the server has answered every request sent and the client has
// every answer, so what a frame sees depends on the inputs alone.
class CardHandsEndToEndTest : public LoopbackClientFixture, public ::testing::WithParamInterface<CardHandCase> {
protected:
    // The counting bridge wraps the desktop host and takes its place on the link. This happens
    // before `SetUp` launches the client, so that connections and frames asked for from then on
    // are counted.
    CardHandsEndToEndTest() : bridge_(*desktop) {
        host::HostLink::setBridge(&bridge_);
        engine::Settings::getInstance()->setString(NewSplashScene::kGameServerHostKey, "127.0.0.1");
    }
    // `bridge_` is destroyed right after this body while the base fixture lives on, so the link
    // has to point at the desktop host again before that.
    ~CardHandsEndToEndTest() override { host::HostLink::setBridge(desktop.get()); }

    void SetUp() override {
        ASSERT_TRUE(demo_.start());
        ASSERT_TRUE(launch());
        // The port comes from the started demo server and has to be in place before the splash
        // frames give the client a chance to connect.
        GlobalService::setPort(demo_.port());
        runFrames(kSplashFrames);
        ASSERT_NE(screen<NewLoginScene>(), nullptr);
        engine::Node* guest = screen<NewLoginScene>()->getBackground()->getChildByTag(NewLoginScene::kTagButtonGuest);
        ASSERT_NE(guest, nullptr);
        // Press and release use the point measured before the press, with one frame stepped in
        // between, so both land on the same spot whatever the button does while held.
        const engine::Vec2 centre = engine::TouchInjector::worldCentre(guest);
        engine::TouchInjector::touchDown(centre);
        runFrames(1);
        engine::TouchInjector::touchUp(centre);
        runFrames(kLogInFrames);
        ASSERT_TRUE(NewLoginController::getInstance()->getIsLoginged());
    }

    // The wait before the frame covers requests made outside a frame, such as a move the test
    // calls directly. The wait after it covers whatever the frame itself sent.
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            settleTheWire();
            frames.step();
            settleTheWire();
        }
    }

    static NewGameCoreController* table() { return NewGameCoreController::getInstance(); }

    // From the lobby as a player gets there: the page of games that holds the icon, the icon, and
    // the first room of the list it brings.
    void joinFromTheLobby(int game) {
        auto* lobby = screen<NewMainScene>();
        ASSERT_NE(lobby, nullptr);
        engine::ui::PageView* pages = lobby->getPageView();
        engine::Node* icon = nullptr;
        // An icon's tag is its game's command value, so the search works whichever page holds the
        // game. It stops at the first match and scrolls there before the icon is tapped.
        for (size_t page = 0; page < pages->getPages().size() && icon == nullptr; ++page) {
            icon = pages->getPages().at(page)->getChildByTag(game);
            if (icon != nullptr) pages->scrollToPage(static_cast<long>(page), 0.0f);
        }
        ASSERT_NE(icon, nullptr) << "the lobby shows the game";
        runFrames(kAnswerFrames);
        ASSERT_TRUE(engine::TouchInjector::tap(icon));
        runFrames(kAnswerFrames);
        auto* rooms = screen<NewBoardListScene>();
        ASSERT_NE(rooms, nullptr) << "the room list";
        ASSERT_FALSE(rooms->getListRoom()->getItems().empty());
        auto* row = dynamic_cast<UILayoutRoomRow*>(rooms->getListRoom()->getItems().at(0));
        ASSERT_TRUE(row != nullptr && !row->getListCell().empty());
        ASSERT_TRUE(engine::TouchInjector::tap(row->getListCell().at(0)));
        runFrames(kAnswerFrames);
    }

    size_t answersSent() const { return demo_.traffic().envelopes; }

private:
    // The three waits depend on their order: connections first, then requests read by the server,
    // then envelopes received by the client. The server's envelope count is read last because it
    // can still grow until the requests are dealt with.
    void settleTheWire() {
        const size_t connections = bridge_.connectsAsked();
        // Failed connections will not report success, so they are taken off: with 3 asked for and
        // 1 failed, it waits for 2 connected calls. If all have failed there is nothing to wait
        // for.
        if (connections > forwarder->count(Kind::ConnectionFailed)) {
            ASSERT_TRUE(
                forwarder->waitFor(Kind::Connected, connections - forwarder->count(Kind::ConnectionFailed), kWireWait));
        }
        ASSERT_TRUE(demo_.awaitRequests(bridge_.framesSent(), kWireWait));
        ASSERT_TRUE(forwarder->waitFor(Kind::Envelope, demo_.traffic().envelopes, kWireWait));
    }

    DemoServer demo_;
    CountingBridge bridge_;
};

}  // namespace

TEST_P(CardHandsEndToEndTest, AHandIsDealtPlayedAndScoredAndThePlayerLeavesTheTable) {
    const CardHandCase& game = GetParam();
    joinFromTheLobby(game.game);
    ASSERT_NE(screen<NewGameBoardScene>(), nullptr) << "seated at the table";
    EXPECT_EQ(table()->getStatusGame(), NewGameCoreController::kStatusPlaying) << "the hand is dealt";

    for (size_t move = 0; move < game.moves.size(); ++move) {
        // Taken before the move is sent, so that an answer to it is bound to raise the total above
        // this value.
        const size_t before = answersSent();
        game.moves[move]();
        runFrames(kAnswerFrames);
        EXPECT_GT(answersSent(), before) << "move " << move << " is answered";
        // The last move is left out because it ends the hand, and the status after it is checked
        // below the loop. A row with two moves is checked here after move 0 alone.
        if (move + 1 < game.moves.size()) {
            EXPECT_EQ(table()->getStatusGame(), NewGameCoreController::kStatusPlaying) << "move " << move;
        }
    }
    EXPECT_EQ(table()->getStatusGame(), NewGameCoreController::kStatusShowingResult) << "the result is shown";
    const PlayerInfoObj* me = table()->getPlayerWithID(kDemoUserId);
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->getMoney(), game.goldAfterHand);

    // Nothing is sent during these 720 frames, so the table has to leave the result by itself.
    runFrames(kResultFrames);
    EXPECT_EQ(table()->getStatusGame(), NewGameCoreController::kStatusIdle) << "waiting for the next hand";

    table()->request_LeaveRoom();
    runFrames(kAnswerFrames);
    EXPECT_NE(screen<NewBoardListScene>(), nullptr) << "back at the room list";
}

INSTANTIATE_TEST_SUITE_P(CardHands, CardHandsEndToEndTest, ::testing::ValuesIn(kCases), caseName);
