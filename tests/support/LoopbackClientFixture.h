#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "AppDelegate.h"
#include "dravo.pb.h"
#include "engine/Director.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "host/DesktopHost.h"
#include "support/EngineScope.h"
#include "support/ForwardingEntryPoints.h"
#include "support/FrameStepper.h"
#include "support/LoopbackTestServer.h"
#include "support/TempFolder.h"

// The executable's pieces on the virtual clock against a game server on loopback: settings and the
// protected store in a temporary folder, the desktop host as the installed bridge, the client's
// entry points behind a forwarder the test waits on, a 1280 x 720 frame and the build's placeholder
// art on the search path, as the executable has them. The application starts when a test launches it.
class LoopbackClientFixture : public ::testing::Test {
protected:
    using Kind = ForwardingEntryPoints::Kind;
    using RequestTest = std::function<bool(const DravoMessage&)>;

    LoopbackClientFixture();
    ~LoopbackClientFixture() override;

    bool launch() { return app.onLaunched(); }
    // The guest log-in's connection, made the moment it is asked for.
    void connectAsGuest();
    // The client's next connection has been made and the frame that hears it stepped.
    void awaitConnected();
    // Connected, with player `userId` holding `freeMoney` already logged in, once the server holds the connection.
    void connectAsPlayer(int userId, int64_t freeMoney);
    // Waits for the server's next `count` envelopes and steps the frame that delivers them.
    void receive(size_t count = 1);
    void serverSends(const std::string& envelope);
    // The first request after the last one awaited that `accepts` takes, once the server has read it.
    DravoMessage awaitRequest(const RequestTest& accepts);
    // From now on, requests already read are past.
    void skipRequestsSoFar();

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    template <class Screen>
    static Screen* screen() {
        return engine::NodeQuery::findByType<Screen>(running());
    }

    // Before the scope, so the screens it ends still find the folder they save into.
    TempFolder folder;
    EngineScope scope;
    LoopbackTestServer server;
    std::unique_ptr<host::DesktopHost> desktop;
    std::unique_ptr<ForwardingEntryPoints> forwarder;
    AppDelegate app;
    FrameStepper frames;

private:
    size_t envelopes_ = 0;
    size_t connections_ = 0;
    size_t requestCursor_ = 0;
};
