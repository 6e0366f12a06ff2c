/*
 * Plays one Mini Poker spin from end to end against a loopback server: the player connects, the
 * screen opens on the server's data, a tap sends a start request and the prepared answer comes
 * back. The test then reads the request that reached the server, the cards on the reels, and the
 * money in both the account and the balance panel. The data answer has to come before the screen
 * is built, because the stake of the spin is taken from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "engine/Director.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "minigames/MiniGameLoopbackFixture.h"
#include "minigames/MiniPokerScreenTest.h"
#include "minigames/common/PanelMiniPokerMyMoney.h"
#include "minigames/minipoker/MiniPokerColumn.h"
#include "support/LoopbackTestServer.h"

namespace {

bool isStart(const DravoMessage& request) {
    return request.msgtype() == MINI_POKER_CMD && request.minipokermsg().command() == MP_START;
}

using MiniPokerLoopbackTest = MiniGameLoopbackFixture;

}  // namespace

TEST_F(MiniPokerLoopbackTest, ATapSpinsTheReelsOnTheServersCardsAndCreditsTheWin) {
    NewMiniPokerController::getInstance();  // as the lobby makes it, before the data is asked for
    connectAsPlayer(77, 5000);
    server.sendEnvelope(ServerMessages::envelope(MINI_POKER_CMD, MiniPokerScreenTest::dataAnswer()));
    receive();

    // Set up before the tap, so the answer is ready when the start request comes in.
    server.answer(
        LoopbackTestServer::request(isStart),
        {ServerMessages::envelope(MINI_POKER_CMD, MiniPokerScreenTest::result(MP_SAM, 400, {1, 2, 3, 4, 5}, {}))});
    engine::Scene* scene = engine::Scene::create();
    NewMiniPokerScene* mini = NewMiniPokerScene::create();
    scene->addChild(mini);
    engine::Director::getInstance()->runWithScene(scene);
    frames.step();

    ASSERT_TRUE(
        engine::TouchInjector::tap(engine::NodeQuery::findByTag(mini, NewMiniPokerScene::MINI_POKER_BTN_ROTATE)));
    bool started = false;
    // Other requests can reach the server before the start, so each round waits for one more and
    // the loop ends once a start is seen or the wait fails.
    for (size_t seen = 1; !started && server.waitForRequests(seen); ++seen) {
        for (const DravoMessage& request : server.requestMessages()) started = started || isStart(request);
    }
    ASSERT_TRUE(started);
    for (const DravoMessage& request : server.requestMessages()) {
        if (!isStart(request)) continue;
        EXPECT_EQ(request.minipokermsg().startmsg().moneytype(), FREE_MONEY);
        EXPECT_EQ(request.minipokermsg().startmsg().betmoney(), 100);
    }
    receive();
    EXPECT_TRUE(NewMiniPokerController::getInstance()->getIsPlaying());

    frames.advance(5.0f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(mini->getReels()[static_cast<size_t>(i)]->getFinalCardID(), i + 1);
    frames.advance(3.5f);
    EXPECT_FALSE(NewMiniPokerController::getInstance()->getIsPlaying());
    // 5000 at connection plus the win of 400.
    EXPECT_EQ(NewLoginController::getInstance()->getUserMoney(FREE_MONEY), 5400);
    EXPECT_EQ(mini->getBalancePanel()->getShownMoney(), 5400);
}
