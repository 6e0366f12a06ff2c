#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NativeEntryPoints.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "host/DesktopHost.h"
#include "host/HostLink.h"
#include "host/ProtectedStore.h"
#include "minigames/MiniPokerScreenTest.h"
#include "minigames/common/PanelMiniPokerMyMoney.h"
#include "minigames/minipoker/MiniPokerColumn.h"
#include "support/ForwardingEntryPoints.h"
#include "support/LoopbackTestServer.h"

using Kind = ForwardingEntryPoints::Kind;

namespace {

bool isStart(const DravoMessage& request) {
    return request.msgtype() == MINI_POKER_CMD && request.minipokermsg().command() == MP_START;
}

// The Mini Poker screen on the desktop host, connected to a game server on loopback.
class MiniPokerLoopbackTest : public ::testing::Test {
protected:
    MiniPokerLoopbackTest() {
        engine::Settings::getInstance()->setFilePath(folder.path() + "settings.xml");
        host::ProtectedStore::shared().setPath(folder.path() + "protected.store");
        LanguageTables::useShipped(2);
        writeSlotSheets(folder, {}, engine::Size(100, 50));
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
        engine::SpriteFrameCache::getInstance()->registerFrame("main_background.png", engine::Size(960, 640));
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        host::HostLink::setBridge(desktop.get());
        NativeEntryPoints::install();
        forwarder = std::make_unique<ForwardingEntryPoints>();
    }
    ~MiniPokerLoopbackTest() override {
        host::HostLink::setBridge(nullptr);
        desktop.reset();
        forwarder.reset();
        NativeEntryPoints::uninstall();
    }

    // The server's envelope has reached the client and been delivered.
    void delivered(size_t envelopes) {
        ASSERT_TRUE(forwarder->waitFor(Kind::Envelope, envelopes));
        frames.step();
    }

    EngineScope scope;
    TempFolder folder;
    LoopbackTestServer server;
    std::unique_ptr<host::DesktopHost> desktop =
        std::make_unique<host::DesktopHost>(host::DesktopHost::Settings{"2.0.1", "dravo.test"});
    std::unique_ptr<ForwardingEntryPoints> forwarder;
    FrameStepper frames;
};

}  // namespace

TEST_F(MiniPokerLoopbackTest, ATapSpinsTheReelsOnTheServersCardsAndCreditsTheWin) {
    NewMiniPokerController::getInstance();  // as the lobby makes it, before the data is asked for
    GlobalService::ConnectServer("127.0.0.1", server.port());
    ASSERT_TRUE(forwarder->waitFor(Kind::Connected));
    frames.step();
    PlayerInfo record;
    record.set_userid(77);
    record.set_free_money(5000);
    PlayerInfoObj* me = PlayerInfoObj::create(&record);
    NewLoginController::getInstance()->setMyPlayerInfoObj(me);
    me->release();
    ASSERT_TRUE(server.waitForConnections(1));
    server.sendEnvelope(ServerMessages::envelope(MINI_POKER_CMD, MiniPokerScreenTest::dataAnswer()));
    delivered(1);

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
    for (size_t seen = 1; !started && server.waitForRequests(seen); ++seen) {
        for (const DravoMessage& request : server.requestMessages()) started = started || isStart(request);
    }
    ASSERT_TRUE(started);
    for (const DravoMessage& request : server.requestMessages()) {
        if (!isStart(request)) continue;
        EXPECT_EQ(request.minipokermsg().startmsg().moneytype(), FREE_MONEY);
        EXPECT_EQ(request.minipokermsg().startmsg().betmoney(), 100);
    }
    delivered(2);
    EXPECT_TRUE(NewMiniPokerController::getInstance()->getIsPlaying());

    frames.advance(5.0f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(mini->getReels()[static_cast<size_t>(i)]->getFinalCardID(), i + 1);
    frames.advance(3.5f);
    EXPECT_FALSE(NewMiniPokerController::getInstance()->getIsPlaying());
    EXPECT_EQ(NewLoginController::getInstance()->getUserMoney(FREE_MONEY), 5400);
    EXPECT_EQ(mini->getBalancePanel()->getShownMoney(), 5400);
}
