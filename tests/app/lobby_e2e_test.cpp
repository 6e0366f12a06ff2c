#include <gtest/gtest.h>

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
#include "host/DesktopHost.h"
#include "host/HostLink.h"
#include "host/ProtectedStore.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/lobby/NewSplashScene.h"
#include "support/EngineScope.h"
#include "support/ForwardingEntryPoints.h"
#include "support/FrameStepper.h"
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

bool isGameListRequest(const DravoMessage& request) {
    return request.msgtype() == PLAYER_CMD && request.playermsg().command() == GET_LIST_GAME;
}

// The executable's pieces on the virtual clock against a game server on loopback: the desktop
// host as the installed bridge, the client's entry points behind a forwarder the test waits on,
// and the application launched on a 1280 x 720 frame with the shipped language tables. The log-in
// sheet's buttons are given sizes, so a player can tap them.
class LobbyEndToEndTest : public ::testing::Test {
protected:
    LobbyEndToEndTest() {
        engine::Settings::getInstance()->setFilePath(folder.path() + "settings.xml");
        engine::Settings::getInstance()->setString(NewSplashScene::kGameServerHostKey, "127.0.0.1");
        host::ProtectedStore::shared().setPath(folder.path() + "protected.store");
        engine::FileUtils::getInstance()->setResourceRoot(DRAVO_SOURCE_DIR "/");
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        const std::pair<const char*, engine::Size> frameSizes[] = {
            {"bg_login.png", {960, 540}},     {"title.png", {300, 60}},          {"et_username.png", {360, 60}},
            {"et_pass.png", {240, 50}},       {"btn_login.png", {100, 50}},      {"btn_guest_normal.png", {200, 70}},
            {"btn_fb_normal.png", {200, 70}}, {"btn_help_normal.png", {60, 60}}, {"logo_login.png", {300, 200}}};
        for (const auto& [name, size] : frameSizes) cache->registerFrame(name, size);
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
