#pragma once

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
#include "host/DesktopHost.h"
#include "host/HostLink.h"
#include "host/ProtectedStore.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/lobby/NewSplashScene.h"
#include "support/BuildFolders.h"
#include "support/EngineScope.h"
#include "support/ForwardingEntryPoints.h"
#include "support/FrameStepper.h"
#include "support/LoopbackTestServer.h"
#include "support/ServerMessages.h"
#include "support/TempFolder.h"

inline std::string acceptedLogIn() {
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

inline std::string gameList(const std::vector<int>& ids) {
    PlayerMessage message;
    message.set_command(GET_LIST_GAME);
    for (int id : ids) message.mutable_listgame()->add_gameids(id);
    return ServerMessages::envelope(PLAYER_CMD, message);
}

// The node's area in world coordinates, from the corners of its content.
inline engine::Rect worldArea(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                        std::abs(high.y - low.y));
}

inline bool isGameListRequest(const DravoMessage& request) {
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
        engine::FileUtils::getInstance()->setResourceRoot(BuildFolders::sourceRoot() + "/");
        engine::FileUtils::getInstance()->setSearchPaths({BuildFolders::artFolder()});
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

    // Launches the client, waits out the splash and logs in as a guest: the lobby is running.
    void logInAsGuestToTheLobby() {
        server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {acceptedLogIn()});
        ASSERT_TRUE(app.onLaunched());
        GlobalService::setPort(server.port());
        frames.advance(3.1f);
        NewLoginScene* login = engine::NodeQuery::findByType<NewLoginScene>(running());
        ASSERT_NE(login, nullptr);
        frames.step();
        frames.advance(0.5f);
        ASSERT_TRUE(engine::TouchInjector::tap(login->getBackground()->getChildByTag(NewLoginScene::kTagButtonGuest)));
        ASSERT_TRUE(forwarder->waitFor(ForwardingEntryPoints::Kind::Connected));
        frames.step();
        ASSERT_TRUE(forwarder->waitFor(ForwardingEntryPoints::Kind::Envelope));
        frames.step();
        frames.advance(0.6f);
        ASSERT_NE(engine::NodeQuery::findByType<NewMainScene>(running()), nullptr);
    }

    EngineScope scope;
    TempFolder folder;
    LoopbackTestServer server;
    std::unique_ptr<host::DesktopHost> desktop =
        std::make_unique<host::DesktopHost>(host::DesktopHost::Settings{"2.0.1", "dravo.test"});
    std::unique_ptr<ForwardingEntryPoints> forwarder;
    AppDelegate app;
    FrameStepper frames;
};
