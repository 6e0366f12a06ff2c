#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AppDelegate.h"
#include "Controller/LoginFixtures.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NativeEntryPoints.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "dravo.pb.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Settings.h"
#include "host/DesktopHost.h"
#include "host/HostLink.h"
#include "host/ProtectedStore.h"
#include "support/BuildFolders.h"
#include "support/EngineScope.h"
#include "support/ForwardingEntryPoints.h"
#include "support/FrameStepper.h"
#include "support/LoopbackTestServer.h"
#include "support/NotificationSpy.h"
#include "support/ServerMessages.h"
#include "support/TempFolder.h"

using Kind = ForwardingEntryPoints::Kind;

namespace {

std::string loginAnswer() {
    LoginMessage message;
    message.set_command(LOGIN_RESPONSE);
    LoginResponse* response = message.mutable_msgloginresponse();
    response->set_result(0);
    PlayerInfo* player = response->mutable_playerinfo();
    player->set_userid(77);
    player->set_username("Lan");
    player->set_free_money(5000000000LL);
    return ServerMessages::envelope(LOGIN_CMD, message);
}

// The executable's pieces on the virtual clock: the desktop host as the installed bridge, the
// client's entry points behind a forwarder the test waits on, the application launched on a
// 1280 x 720 frame with the shipped assets, and a screen that records what it hears and on which
// thread.
class EndToEndTest : public ::testing::Test {
protected:
    EndToEndTest() {
        engine::Settings::getInstance()->setFilePath(folder.path() + "settings.xml");
        host::ProtectedStore::shared().setPath(folder.path() + "protected.store");
        engine::FileUtils::getInstance()->setResourceRoot(BuildFolders::sourceRoot() + "/");
        engine::FileUtils::getInstance()->setSearchPaths({});
        host::HostLink::setBridge(desktop.get());
        NativeEntryPoints::install();
        forwarder = std::make_unique<ForwardingEntryPoints>();
        engine::Director::getInstance()->setFrameSize(engine::Size(1280, 720));
        app.onLaunched();
        // A screen reads the language table when it is built, so it comes after the assets.
        spy = NotificationSpy::make("screen");
        spy->listenTo(NewLoginController::getInstance());
        spy->setReaction(
            [this](NotificationSpy&, int, engine::Ref*) { deliveryThreads.push_back(std::this_thread::get_id()); });
    }
    ~EndToEndTest() override {
        host::HostLink::setBridge(nullptr);
        desktop.reset();
        forwarder.reset();
        NativeEntryPoints::uninstall();
    }

    // A log-in as the log-in screen starts one, to the address the executable points the client at.
    void logInAsGuest(int port) {
        GlobalService::setIP("127.0.0.1");
        GlobalService::setPort(port);
        NewLoginController::getInstance()->setAccountType(GUEST);
        login_fixtures::giveClientInfo();  // as the log-in screen has it from the host
        GlobalService::ConnectServer(GlobalService::getIP(), GlobalService::getPort());
    }

    std::vector<std::string> textsOf(int code) const {
        std::vector<std::string> texts;
        for (const NotificationSpy::Received& entry : spy->received()) {
            if (entry.code == code) texts.push_back(entry.text);
        }
        return texts;
    }

    EngineScope scope;
    TempFolder folder;
    LoopbackTestServer server;
    std::unique_ptr<host::DesktopHost> desktop =
        std::make_unique<host::DesktopHost>(host::DesktopHost::Settings{"1.0.0", "dravo.test"});
    std::unique_ptr<ForwardingEntryPoints> forwarder;
    AppDelegate app;
    FrameStepper frames;
    NotificationSpy::Holder spy;
    std::vector<std::thread::id> deliveryThreads;
};

}  // namespace

TEST_F(EndToEndTest, LogInRequestGoesOutAndTheAnswerIsDeliveredOnTheEngineThreadThenALossIsReported) {
    server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {loginAnswer()});
    logInAsGuest(server.port());

    ASSERT_TRUE(forwarder->waitFor(Kind::Connected));
    frames.step();
    ASSERT_TRUE(server.waitForRequests(1));
    const DravoMessage request = server.requestMessages().front();
    EXPECT_EQ(request.msgtype(), LOGIN_CMD);
    EXPECT_EQ(request.loginmsg().command(), LOGIN_REQUEST);
    EXPECT_EQ(request.loginmsg().msgloginrequest().accounttype(), GUEST);
    EXPECT_TRUE(NetworkController::sharedNetworkController()->isConnected());

    ASSERT_TRUE(forwarder->waitFor(Kind::Envelope));
    EXPECT_EQ(spy->count(kNewNotify_Login_Success), 0u) << "delivered before the frame";
    frames.step();
    EXPECT_EQ(spy->count(kNewNotify_Login_Success), 1u);
    EXPECT_EQ(NewLoginController::getInstance()->getUserMoney(FREE_MONEY), 5000000000LL);
    EXPECT_NE(forwarder->threads(Kind::Envelope).front(), std::this_thread::get_id());
    for (std::thread::id thread : deliveryThreads) EXPECT_EQ(thread, std::this_thread::get_id());

    spy->clear();
    server.dropConnection();
    ASSERT_TRUE(forwarder->waitFor(Kind::Disconnected));
    frames.step();

    EXPECT_FALSE(NetworkController::sharedNetworkController()->isConnected());
    const std::vector<std::string> lost = textsOf(kNewNotify_Disconnected);
    ASSERT_FALSE(lost.empty());
    for (const std::string& text : lost) EXPECT_EQ(text, "No network signal, press OK to log in again.");
    for (std::thread::id thread : deliveryThreads) EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(EndToEndTest, AServerThatCannotBeReachedIsReportedAsAFailedConnection) {
    int closedPort = 0;
    {
        LoopbackTestServer gone;
        closedPort = gone.port();
    }
    logInAsGuest(closedPort);

    ASSERT_TRUE(forwarder->waitFor(Kind::ConnectionFailed));
    frames.step();

    const std::vector<int> codes = spy->codes();
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], kNewNotify_HideWaiting);
    EXPECT_EQ(codes[1], kNewNotify_ShowError);
    for (const std::string& text : textsOf(kNewNotify_ShowError)) EXPECT_EQ(text, "Could not connect to the server");
    EXPECT_EQ(server.connections(), 0u);
}
