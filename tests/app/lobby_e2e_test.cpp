#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppDelegate.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NativeEntryPoints.h"
#include "dravo.pb.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "engine/ui/PageView.h"
#include "host/DesktopHost.h"
#include "host/HostLink.h"
#include "host/ProtectedStore.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/Main/PanelMyMoney.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/lobby/NewSplashScene.h"
#include "support/EngineScope.h"
#include "support/ForwardingEntryPoints.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"
#include "support/LoopbackTestServer.h"
#include "support/ServerMessages.h"
#include "support/TempFolder.h"

using Kind = ForwardingEntryPoints::Kind;

namespace {

std::string acceptedLogIn() {
    LoginMessage message;
    message.set_command(LOGIN_RESPONSE);
    LoginResponse* response = message.mutable_msgloginresponse();
    response->set_result(1);
    PlayerInfo* player = response->mutable_playerinfo();
    player->set_userid(77);
    player->set_username("Lan");
    player->set_free_money(5000000000LL);
    return ServerMessages::envelope(LOGIN_CMD, message);
}

std::string gameList(const std::vector<int>& ids) {
    PlayerMessage message;
    message.set_command(GET_LIST_GAME);
    for (int id : ids) message.mutable_listgame()->add_gameids(id);
    return ServerMessages::envelope(PLAYER_CMD, message);
}

// The node's area in world coordinates, from the corners of its content.
engine::Rect worldArea(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                        std::abs(high.y - low.y));
}

bool isGameListRequest(const DravoMessage& request) {
    return request.msgtype() == PLAYER_CMD && request.playermsg().command() == GET_LIST_GAME;
}

// The executable's pieces on the virtual clock against a game server on loopback: the desktop
// host as the installed bridge, the client's entry points behind a forwarder the test waits on,
// and the application launched on a 1280 x 720 frame with the shipped language tables and the
// build's placeholder art.
class LobbyEndToEndTest : public ::testing::Test {
protected:
    LobbyEndToEndTest() {
        engine::Settings::getInstance()->setFilePath(folder.path() + "settings.xml");
        engine::Settings::getInstance()->setString(NewSplashScene::kGameServerHostKey, "127.0.0.1");
        host::ProtectedStore::shared().setPath(folder.path() + "protected.store");
        engine::FileUtils::getInstance()->setResourceRoot(DRAVO_SOURCE_DIR "/");
        engine::FileUtils::getInstance()->setSearchPaths({DRAVO_ART_FOLDER});
        host::HostLink::setBridge(desktop.get());
        NativeEntryPoints::install();
        forwarder = std::make_unique<ForwardingEntryPoints>();
        engine::Director::getInstance()->setFrameSize(engine::Size(1280, 720));
    }
    ~LobbyEndToEndTest() override {
        host::HostLink::setBridge(nullptr);
        desktop.reset();
        forwarder.reset();
        NativeEntryPoints::uninstall();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

    EngineScope scope;
    TempFolder folder;
    LoopbackTestServer server;
    std::unique_ptr<host::DesktopHost> desktop =
        std::make_unique<host::DesktopHost>(host::DesktopHost::Settings{"2.0.1", "dravo.test"});
    std::unique_ptr<ForwardingEntryPoints> forwarder;
    AppDelegate app;
    FrameStepper frames;
};

}  // namespace

TEST_F(LobbyEndToEndTest, FromStartUpThroughAGuestLogInToTheMainScreen) {
    server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {acceptedLogIn()});
    ASSERT_TRUE(app.onLaunched());
    ASSERT_NE(engine::NodeQuery::findByType<NewSplashScene>(running()), nullptr);
    EXPECT_EQ(GlobalService::getIP(), "127.0.0.1");
    // As the executable does for a server of its own choosing: the splash's port is replaced.
    GlobalService::setPort(server.port());

    frames.advance(3.1f);
    NewLoginScene* login = engine::NodeQuery::findByType<NewLoginScene>(running());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(running()->getName(), "NOT DISPLAYING CURSOR");
    frames.step();
    bool versionShown = false;
    for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(login)) {
        versionShown = versionShown || label->getString().find("Version") == 0;
    }
    EXPECT_TRUE(versionShown) << "the desktop host reported the client information";
    frames.advance(0.5f);  // the right column and the logo are in place

    ASSERT_TRUE(engine::TouchInjector::tap(login->getBackground()->getChildByTag(NewLoginScene::kTagButtonGuest)));
    ASSERT_TRUE(forwarder->waitFor(Kind::Connected));
    frames.step();
    ASSERT_TRUE(server.waitForRequests(1));
    const DravoMessage request = server.requestMessages().front();
    ASSERT_EQ(request.msgtype(), LOGIN_CMD);
    EXPECT_EQ(request.loginmsg().msgloginrequest().accounttype(), GUEST);
    EXPECT_FALSE(request.loginmsg().msgloginrequest().openid().empty()) << "the device id";
    EXPECT_EQ(request.loginmsg().msgloginrequest().version(), "2.0.1");

    ASSERT_TRUE(forwarder->waitFor(Kind::Envelope));
    frames.step();
    // The answer's frame sends several requests; the server's thread reads them as they come.
    size_t gameListRequests = 0;
    for (size_t seen = 2; gameListRequests == 0 && server.waitForRequests(seen); ++seen) {
        gameListRequests = 0;
        for (const DravoMessage& sent : server.requestMessages()) gameListRequests += isGameListRequest(sent) ? 1 : 0;
    }
    EXPECT_EQ(gameListRequests, 1u);
    EXPECT_TRUE(NewLoginController::getInstance()->getIsLoginged());

    frames.advance(0.6f);
    EXPECT_NE(engine::NodeQuery::findByType<NewMainScene>(running()), nullptr);
    EXPECT_EQ(engine::NodeQuery::findByType<NewLoginScene>(running()), nullptr);
}

// Every sheet and picture the start-up, the log-in screen and the main screen ask for is in the
// build's art, and the lobby lays out on the screen with it.
TEST_F(LobbyEndToEndTest, ThePlaceholderArtLeavesNoPictureMissingAndTheLobbyOnTheScreen) {
    LogCapture log;
    server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {acceptedLogIn()});
    server.answer(LoopbackTestServer::request(isGameListRequest), {gameList({7, 6, 8, 9, 10, 11, 14, 16, 17})});
    ASSERT_TRUE(app.onLaunched());
    GlobalService::setPort(server.port());
    frames.advance(3.6f);
    NewLoginScene* login = engine::NodeQuery::findByType<NewLoginScene>(running());
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(engine::TouchInjector::tap(login->getBackground()->getChildByTag(NewLoginScene::kTagButtonGuest)));
    ASSERT_TRUE(forwarder->waitFor(Kind::Connected));
    frames.step();
    ASSERT_TRUE(forwarder->waitFor(Kind::Envelope));  // the log-in answer
    frames.step();
    ASSERT_TRUE(forwarder->waitFor(Kind::Envelope, 2));  // the game list
    frames.advance(1.5f);  // the main screen is in and its headers have come down
    NewMainScene* lobby = engine::NodeQuery::findByType<NewMainScene>(running());
    ASSERT_NE(lobby, nullptr);

    for (const char* missing : {"sprite frame not found", "sprite sheet not found", "no frames in sprite sheet",
                                "image not found", "not a PNG or JPEG picture"}) {
        EXPECT_EQ(log.countContaining(missing), 0u) << missing;
    }
    std::vector<std::pair<std::string, engine::Node*>> shown = {{"gold panel", lobby->getGoldPanel()},
                                                                {"chip panel", lobby->getChipPanel()}};
    for (engine::Sprite* sprite : engine::NodeQuery::findAllByType<engine::Sprite>(lobby)) {
        const std::string& frame = sprite->getSpriteFrameName();
        if (frame == "header_left.png" || frame == "header_right.png") shown.emplace_back(frame, sprite);
    }
    ASSERT_FALSE(lobby->getPageView()->getPages().empty());
    for (engine::Node* icon : lobby->getPageView()->getPages().front()->getChildren()) {
        shown.emplace_back(icon->getName(), icon);
    }
    EXPECT_EQ(shown.size(), 2u + 2u + 6u) << "both balances, both headers and a first page of six games";
    engine::Director* director = engine::Director::getInstance();
    const engine::Rect screen(director->getVisibleOrigin().x, director->getVisibleOrigin().y,
                              director->getVisibleSize().width, director->getVisibleSize().height);
    for (const auto& [what, node] : shown) {
        const engine::Rect area = worldArea(node);
        EXPECT_GT(area.size.width, 0.0f) << what;
        EXPECT_GT(area.size.height, 0.0f) << what;
        EXPECT_GE(area.getMinX(), screen.getMinX() - 0.5f) << what;
        EXPECT_GE(area.getMinY(), screen.getMinY() - 0.5f) << what;
        EXPECT_LE(area.getMaxX(), screen.getMaxX() + 0.5f) << what;
        EXPECT_LE(area.getMaxY(), screen.getMaxY() + 0.5f) << what;
    }
    const engine::Rect gold = worldArea(lobby->getGoldPanel());
    const engine::Rect chips = worldArea(lobby->getChipPanel());
    EXPECT_FALSE(gold.intersectsRect(chips)) << "the chip panel stands above the gold one";
}
