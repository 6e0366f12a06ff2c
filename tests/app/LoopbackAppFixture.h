#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "Controller/LoginFixtures.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NativeEntryPoints.h"
#include "dravo.pb.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "host/DesktopHost.h"
#include "host/HostLink.h"
#include "host/ProtectedStore.h"
#include "support/BuildFolders.h"
#include "support/EngineScope.h"
#include "support/ForwardingEntryPoints.h"
#include "support/FrameStepper.h"
#include "support/LoopbackTestServer.h"
#include "support/ServerMessages.h"
#include "support/TempFolder.h"

// The executable's pieces (desktop host, application object on a 1280 x 720 frame, frames stepped)
// against a game server on loopback, for the card tables' end-to-end tests. A test gives the
// pictures it taps their sizes (`givePictures`) and logs in as a guest with `connect`.
class LoopbackAppFixture : public ::testing::Test {
protected:
    struct Picture {
        const char* frame;
        float width;
        float height;
    };

    LoopbackAppFixture() {
        engine::Settings::getInstance()->setFilePath(folder.path() + "settings.xml");
        host::ProtectedStore::shared().setPath(folder.path() + "protected.store");
        engine::FileUtils::getInstance()->setResourceRoot(BuildFolders::sourceRoot() + "/");
        engine::FileUtils::getInstance()->setSearchPaths({});
        host::HostLink::setBridge(desktop.get());
        NativeEntryPoints::install();
        forwarder = std::make_unique<ForwardingEntryPoints>();
        engine::Director::getInstance()->setFrameSize(engine::Size(1280, 720));
        app.onLaunched();
    }
    ~LoopbackAppFixture() override {
        NewGameCoreController::setInstance(nullptr);
        host::HostLink::setBridge(nullptr);
        desktop.reset();
        forwarder.reset();
        NativeEntryPoints::uninstall();
    }

    // The server's acceptance of Lan's log-in as `userId`.
    static std::string logInAnswer(int userId, long long freeMoney, LoginCommand command = LOGIN_RESPONSE) {
        LoginMessage message;
        message.set_command(command);
        LoginResponse* response = message.mutable_msgloginresponse();
        response->set_result(0);
        PlayerInfo* player = response->mutable_playerinfo();
        player->set_userid(userId);
        player->set_username("Lan");
        if (freeMoney != 0) player->set_free_money(freeMoney);
        return ServerMessages::envelope(LOGIN_CMD, message);
    }
    static void givePictures(const std::vector<Picture>& pictures) {
        for (const Picture& picture : pictures) {
            engine::SpriteFrameCache::getInstance()->registerFrame(picture.frame,
                                                                   engine::Size(picture.width, picture.height));
        }
    }
    // The seats, the bottom bar, both card faces and the table's two button kinds.
    static void giveCardTablePictures() {
        givePictures({{"frame_circle.png", 100, 100},
                      {"botBG.png", 1280, 70},
                      {"cardback_green.png", 60, 80},
                      {"BG_card.png", 60, 80},
                      {"button_square_blue.png", 179, 57},
                      {"button_square_green.png", 179, 59}});
    }
    // The guest log-in's connection, made the moment it is asked for.
    void connect() {
        GlobalService::setIP("127.0.0.1");
        GlobalService::setPort(server.port());
        NewLoginController::getInstance()->setAccountType(GUEST);
        // The log-in waits for the host's client information, which the log-in screen would have asked for.
        if (!NewLoginController::getInstance()->hasClientInfoFromHost()) login_fixtures::giveClientInfo();
        GlobalService::ConnectServer(GlobalService::getIP(), GlobalService::getPort());
        ASSERT_TRUE(forwarder->waitFor(Kind::Connected, ++connectedCalls));
        frames.step();
    }
    // Waits for the server's next `count` envelopes and steps the frame that delivers them.
    void receive(size_t count = 1) {
        envelopes += count;
        ASSERT_TRUE(forwarder->waitFor(Kind::Envelope, envelopes));
        frames.step();
    }
    void serverSends(const std::string& envelope) {
        server.sendEnvelope(envelope);
        receive();
    }
    // Waits until the server has read a request that `accepts` takes, after the first `from` requests.
    template <class Accepts>
    DravoMessage awaitRequest(Accepts accepts, size_t from = 0) {
        for (size_t seen = from + 1; server.waitForRequests(seen); ++seen) {
            const std::vector<DravoMessage> requests = server.requestMessages();
            for (size_t k = from; k < requests.size(); ++k) {
                if (accepts(requests[k])) return requests[k];
            }
        }
        ADD_FAILURE() << "no such request";
        return DravoMessage();
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

    using Kind = ForwardingEntryPoints::Kind;
    EngineScope scope;
    TempFolder folder;
    LoopbackTestServer server;
    std::unique_ptr<host::DesktopHost> desktop =
        std::make_unique<host::DesktopHost>(host::DesktopHost::Settings{"1.0.0", "dravo.test"});
    std::unique_ptr<ForwardingEntryPoints> forwarder;
    AppDelegate app;
    FrameStepper frames;
    size_t envelopes = 0;
    size_t connectedCalls = 0;
};
