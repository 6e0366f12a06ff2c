/*
 * Runs the client's networking and log-in code against a loopback server and checks what a
 * listening screen hears. The fixture launches the client and attaches a spy to the log-in
 * controller. A case starts a guest log-in, waits on the forwarder for a network event and then
 * steps a frame, because the client acts on the event only during a frame. The cases cover a
 * log-in followed by a lost connection, and a port where nothing listens.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Controller/LoginFixtures.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "dravo.pb.h"
#include "support/AcceptedLogIn.h"
#include "support/LoopbackClientFixture.h"
#include "support/LoopbackTestServer.h"
#include "support/NotificationSpy.h"

namespace {

// The executable's pieces against a game server on loopback, and a screen that records what it
// hears and on which thread.
class EndToEndTest : public LoopbackClientFixture {
protected:
    EndToEndTest() {
        launch();
        // A screen reads the language table when it is built, so it comes after the assets.
        spy = NotificationSpy::make("screen");
        spy->listenTo(NewLoginController::getInstance());
        // The reaction runs as part of a delivery, so the id it stores is that of the delivering
        // thread.
        spy->setReaction(
            [this](NotificationSpy&, int, engine::Ref*) { deliveryThreads.push_back(std::this_thread::get_id()); });
    }

    // A log-in as the log-in screen starts one, to the address the executable points the client at.
    void logInAsGuest(int port) {
        GlobalService::setIP("127.0.0.1");
        GlobalService::setPort(port);
        // The account type and client information are set before connecting, because the log-in
        // request goes out once the connection is up, with no further call from the test.
        NewLoginController::getInstance()->setAccountType(GUEST);
        login_fixtures::giveClientInfo();  // as the log-in screen has it from the host
        GlobalService::ConnectServer(GlobalService::getIP(), GlobalService::getPort());
    }

    // Keeps the order of arrival. A code that never came gives an empty list, and a loop over it
    // checks nothing, so callers also need proof that the code arrived.
    std::vector<std::string> textsOf(int code) const {
        std::vector<std::string> texts;
        for (const NotificationSpy::Received& entry : spy->received()) {
            if (entry.code == code) texts.push_back(entry.text);
        }
        return texts;
    }

    NotificationSpy::Holder spy;
    std::vector<std::thread::id> deliveryThreads;
};

}  // namespace

TEST_F(EndToEndTest, LogInRequestGoesOutAndTheAnswerIsDeliveredOnTheEngineThreadThenALossIsReported) {
    // The balance of 5,000,000,000 is above the 32-bit unsigned limit of 4,294,967,295, so a
    // balance cut to 32 bits anywhere on the way fails the comparison below.
    server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {AcceptedLogIn(77).freeMoney(5000000000LL).envelope()});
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
    // The envelope arrived on another thread, which is what makes the thread check on the
    // deliveries meaningful.
    EXPECT_NE(forwarder->threads(Kind::Envelope).front(), std::this_thread::get_id());
    for (std::thread::id thread : deliveryThreads) EXPECT_EQ(thread, std::this_thread::get_id());

    // This empties the spy but not deliveryThreads, so the last loop covers the deliveries of both
    // halves.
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
        // Once this server is destroyed at the end of the block, its port number is a real one
        // that nobody listens on.
        closedPort = gone.port();
    }
    logInAsGuest(closedPort);

    ASSERT_TRUE(forwarder->waitFor(Kind::ConnectionFailed));
    frames.step();

    const std::vector<int> codes = spy->codes();
    // Guards the two indexed reads below. The order matters too: the waiting sign goes away before
    // the error is shown.
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], kNewNotify_HideWaiting);
    EXPECT_EQ(codes[1], kNewNotify_ShowError);
    for (const std::string& text : textsOf(kNewNotify_ShowError)) EXPECT_EQ(text, "Could not connect to the server");
    // The fixture's own server is still running, so zero connections show that the attempt went to
    // the closed port.
    EXPECT_EQ(server.connections(), 0u);
}
