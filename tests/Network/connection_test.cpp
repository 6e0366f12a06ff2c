/*
 * Plays the host's side of a connection and checks what connecting, losing the connection, logging
 * out and logging in again do to the connection flags and the listener list. A test asks for a
 * connection through GlobalService, lets client.host() answer, and calls client.step() to run the
 * frame in which queued events reach the listeners. The flags follow the host's report at once,
 * while listeners hear of it only in that frame. The network controller, the message handler and
 * the game controllers are shared instances, so expected lists are built from the same pointers
 * the code under test registers.
 */
#include <gtest/gtest.h>

#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewEventController/NewEventController.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "dravo.pb.h"
#include "support/ClientHarness.h"
#include "support/EngineScope.h"
#include "support/EnvelopeRecorder.h"
#include "support/NotificationSpy.h"
#include "support/WrappingController.h"

namespace {

NetworkController* network() { return NetworkController::sharedNetworkController(); }

// Returns the list by value, so a copy taken before a reconnect can be compared with the list
// after it.
std::vector<MessageDelegate*> listed() { return GlobalMessageHanlder::shareInstance()->getListeners(); }

// What log-out does to the road: close, empty the listeners after the pass, drop the delegate.
void logOut() {
    network()->closeSocket();
    // This only asks for the removal. The listeners stay listed until the next client.step(), so a
    // test must step before it expects an empty list.
    GlobalMessageHanlder::shareInstance()->allowRemoveAll();
    // With no delegate set, events and envelopes the host still delivers have nowhere to go, and a
    // late connected report no longer raises the flag.
    network()->setMessageDelegate(nullptr);
}

// The log-in roster, in the order ConnectServer leaves it at the end of the list.
std::vector<MessageDelegate*> logInRoster() {
    // The order matters, because the tests compare whole vectors, position by position.
    return {NewPaymentController::getInstance(), NewLoginController::getInstance(),
            NewGameController::getInstance(),    NewPlayerController::getInstance(),
            NewEventController::getInstance(),   NewSlotMachineController::getInstance()};
}

// Until the host answers, isConnected() must stay false, although the address is already stored
// and the delegate already set.
TEST(ConnectionTest, ConnectAsksTheHostAndLeavesTheFlagsToItsAnswer) {
    ClientHarness client;
    GlobalService::ConnectServer("game.example", 8001);

    const std::vector<host::ChannelMessage> asked = client.host().channelMessages("connect");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].params(), host::ChannelParams().add("myIP", "game.example").add("myPort", 8001));
    EXPECT_EQ(GlobalService::getIP(), "game.example");
    EXPECT_EQ(GlobalService::getPort(), 8001);
    EXPECT_FALSE(network()->isConnected());
    EXPECT_EQ(network()->getMessageDelegate(), GlobalMessageHanlder::shareInstance());
}

// EnvelopeRecorder notes events as negative numbers: -1 for connected, -2 for a failed connection,
// -3 for a disconnect. It is not cleared between the steps, so the last check sees the whole
// history.
TEST(ConnectionTest, ConnectionEventsSetTheFlagsAndReachTheListenersOnTheNextFrame) {
    ClientHarness client;
    GlobalService::ConnectServer(ClientHarness::kServerHost, ClientHarness::kServerPort);
    EnvelopeRecorder recorder;
    GlobalService::AddMessageListener(&recorder);

    client.host().deliverConnected();
    EXPECT_TRUE(network()->isConnected());
    EXPECT_TRUE(recorder.seen().empty());
    client.step();
    EXPECT_EQ(recorder.seen(), std::vector<int>{-1});

    // Raised by hand so that the disconnect has a connecting flag to clear. Otherwise the check
    // below could pass on a flag that was false all along.
    network()->setIsConnecting(true);
    client.host().deliverDisconnected();
    EXPECT_FALSE(network()->isConnected());
    EXPECT_FALSE(network()->isConnecting());

    // Connecting again first gives the failure a true flag to clear. Both events wait for the same
    // step and arrive in this order, as -1 then -2.
    client.host().deliverConnected();
    client.host().deliverConnectionFailed();
    EXPECT_FALSE(network()->isConnected());
    client.step();
    EXPECT_EQ(recorder.seen(), (std::vector<int>{-1, -3, -1, -2}));
}

TEST(ConnectionTest, NetworkStatusEntryPointSetsTheDeviceFlag) {
    ClientHarness client;
    EXPECT_TRUE(network()->isNetworkDevice());
    client.host().deliverNetworkStatus(false);
    EXPECT_FALSE(network()->isNetworkDevice());
    client.host().deliverNetworkStatus(true);
    EXPECT_TRUE(network()->isNetworkDevice());
}

// The earlier listener is added before either connect, yet the six roster controllers must end up
// behind it. The second connect must not add them again, so the list holds nine entries: two
// controllers, the earlier listener and the roster.
TEST(ConnectionTest, ConnectServerTwiceListsTheRosterOnceAtTheEndInOrder) {
    EngineScope scope;  // the screen's children wait in the pool; the scope drains it
    ClientHarness client;
    NotificationSpy::Holder screen = NotificationSpy::make();
    EnvelopeRecorder earlier;
    GlobalService::AddMessageListener(&earlier);

    GlobalService::ConnectServer(ClientHarness::kServerHost, ClientHarness::kServerPort);
    GlobalService::ConnectServer(ClientHarness::kServerHost, ClientHarness::kServerPort);

    std::vector<MessageDelegate*> expected = {NewTaiXiuController::getInstance(), NewChatController::getInstance(),
                                              &earlier};
    for (MessageDelegate* controller : logInRoster()) expected.push_back(controller);
    EXPECT_EQ(listed(), expected);
}

TEST(ConnectionTest, AfterLogOutNothingIsSentOrHeardAndTheFlagIsClear) {
    ClientHarness client;
    NotificationSpy::Holder screen = NotificationSpy::make();
    client.connect();
    // Forgets the calls made while logging in, so the counts below cover log-out alone.
    client.host().clear();
    EnvelopeRecorder recorder;
    GlobalService::AddMessageListener(&recorder);

    logOut();
    client.step();
    EXPECT_EQ(client.host().channelMessages("closeSocket").size(), 1u);
    EXPECT_TRUE(client.host().channelMessages("closeSocket")[0].params().empty());
    EXPECT_FALSE(network()->isConnected());
    EXPECT_TRUE(listed().empty());

    WrappingController controller;
    controller.requestMessage(PING_CMD, 0, nullptr);
    client.host().deliverConnected();
    // These two bytes form a complete envelope of type 4, the ping type. It goes unheard because
    // log-out left no delegate and no listener, not because it fails to parse.
    client.host().deliverEnvelope("\x08\x04");
    client.step();
    EXPECT_TRUE(client.host().frames().empty());
    EXPECT_FALSE(network()->isConnected());
    EXPECT_TRUE(recorder.seen().empty());
}

TEST(ConnectionTest, TheNextLogInBringsBackEveryLiveControllerInItsUsualPlace) {
    ClientHarness client;
    NotificationSpy::Holder screen = NotificationSpy::make();
    client.connect();
    // Makes sure a controller outside the roster is live before log-out. The next log-in must list
    // it again, behind the roster.
    NewMiniPokerController::getInstance();
    logOut();
    client.step();

    client.connect();

    std::vector<MessageDelegate*> expected = {NewTaiXiuController::getInstance(), NewChatController::getInstance()};
    for (MessageDelegate* controller : logInRoster()) expected.push_back(controller);
    expected.push_back(NewMiniPokerController::getInstance());
    EXPECT_EQ(listed(), expected);
    EXPECT_TRUE(network()->isConnected());
}

TEST(ConnectionTest, ReconnectUsesTheStoredAddressAndKeepsTheListeners) {
    ClientHarness client;
    client.connect();
    const std::vector<MessageDelegate*> before = listed();
    // Clears the first connect request, so the single one found below comes from ReconnectServer.
    client.host().clear();

    GlobalService::ReconnectServer();

    const std::vector<host::ChannelMessage> asked = client.host().channelMessages("connect");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].params(),
              host::ChannelParams().add("myIP", ClientHarness::kServerHost).add("myPort", ClientHarness::kServerPort));
    EXPECT_EQ(listed(), before);
}

}  // namespace
