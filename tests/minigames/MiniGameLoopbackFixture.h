#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NativeEntryPoints.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "host/DesktopHost.h"
#include "host/HostLink.h"
#include "host/ProtectedStore.h"
#include "minigames/SlotWidgetTest.h"
#include "support/EngineScope.h"
#include "support/ForwardingEntryPoints.h"
#include "support/FrameStepper.h"
#include "support/LanguageTables.h"
#include "support/LoopbackTestServer.h"
#include "support/TempFolder.h"

// A mini-game screen on the desktop host, connected to a game server on loopback, on a 960 x 640
// frame with the English tables and the slot sheets.
class MiniGameLoopbackFixture : public ::testing::Test {
protected:
    using Kind = ForwardingEntryPoints::Kind;

    MiniGameLoopbackFixture() {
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
    ~MiniGameLoopbackFixture() override {
        host::HostLink::setBridge(nullptr);
        desktop.reset();
        forwarder.reset();
        NativeEntryPoints::uninstall();
    }

    // Connected, with player 77 holding `freeMoney` logged in, once the server holds the connection.
    void connectAsPlayerWith(int64_t freeMoney) {
        GlobalService::ConnectServer("127.0.0.1", server.port());
        ASSERT_TRUE(forwarder->waitFor(Kind::Connected));
        frames.step();
        PlayerInfo record;
        record.set_userid(77);
        record.set_free_money(freeMoney);
        PlayerInfoObj* me = PlayerInfoObj::create(&record);
        NewLoginController::getInstance()->setMyPlayerInfoObj(me);
        me->release();
        ASSERT_TRUE(server.waitForConnections(1));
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
