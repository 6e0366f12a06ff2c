/*
 * Runs a DesktopHost against a real server on the loopback interface, where the host reports from
 * a thread of its own. Tests therefore wait for a recorded event or a server-side count before
 * they go on. Those counts are totals since the start, so a second connection is awaited as 2.
 * Where a test must show that nothing more was reported, it first destroys the host, which joins
 * the thread.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/DesktopHost.h"
#include "host/HostLink.h"
#include "support/EntryPointRecorder.h"
#include "support/HexBytes.h"
#include "support/LogCapture.h"
#include "support/LoopbackSocket.h"
#include "support/LoopbackTestServer.h"
#include "support/WireFrame.h"

using host::DesktopHost;

namespace {

// The host is held by pointer so that a test can end it early with stopHost() while the recorder
// and server stay readable.
class DesktopHostThreadTest : public ::testing::Test {
protected:
    DesktopHostThreadTest() : desktop_(std::make_unique<DesktopHost>(DesktopHost::Settings{"1.0.9", "dravo.test"})) {}

    // Waits for both ends: the event shows that the client knows of the connection, the server's
    // count that it has a socket to write to.
    void connect() {
        desktop_->connect("127.0.0.1", server_.port());
        ASSERT_TRUE(client_.waitForEvent("connected"));
        ASSERT_TRUE(server_.waitForConnections(1));
    }
    // The hex holds the length prefix too, since the host sends the bytes as given: "02 08 04" is
    // a length of 2 and the envelope 08 04, which is all the server lists as the request.
    void send(const std::string& hex) {
        const std::string frame = HexBytes::parse(hex);
        desktop_->sendBytes(reinterpret_cast<const unsigned char*>(frame.data()), frame.size());
    }
    // Joins the connection's thread, so every report it could make has been made.
    void stopHost() { desktop_.reset(); }

    // Declared first, destroyed last: the host's thread reports to these until the host goes.
    EntryPointRecorder client_;
    LoopbackTestServer server_;
    std::unique_ptr<DesktopHost> desktop_;
};

}  // namespace

TEST_F(DesktopHostThreadTest, ConnectsOnItsOwnThreadAndSendsFramesSynchronously) {
    connect();
    EXPECT_NE(client_.threads()[0], std::this_thread::get_id()) << "reported on the connection's thread";
    EXPECT_TRUE(desktop_->isConnected());
    send("02 08 04");
    ASSERT_TRUE(server_.waitForRequests(1));
    EXPECT_EQ(HexBytes::toHex(server_.requests()[0]), "08 04");
}

// 70000 must be rejected, not cut to 16 bits, which would give 70000 - 65536 = port 4464.
TEST_F(DesktopHostThreadTest, AFailedConnectionIsReported) {
    const struct {
        const char* name;
        std::string hostName;
        int port;
    } cases[] = {
        {"closed port", "127.0.0.1", LoopbackSocket::closedPort()},
        {"port 0", "127.0.0.1", 0},
        {"port above 65535", "127.0.0.1", 70000},
        {"no host", "", 8001},
    };
    size_t failures = 0;
    for (const auto& c : cases) {
        desktop_->connect(c.hostName, c.port);
        // The count grows with each row because the wait is for the total so far.
        EXPECT_TRUE(client_.waitForEvents(++failures)) << c.name;
    }
    // Ending the host first means that a second report for one failure would already be in the
    // list.
    stopHost();
    EXPECT_EQ(client_.events(), std::vector<std::string>(failures, "connectionFailed"));
}

TEST_F(DesktopHostThreadTest, FramesSplitAcrossReadsOrSharingOneReadArriveWholeAndInOrder) {
    connect();
    // The lengths cover the prefix's edge cases: an empty envelope is a lone 00, 128 is the
    // smallest length that needs two prefix bytes (80 01), and 200 becomes c8 01.
    const std::vector<std::string> envelopes = {
        HexBytes::parse("08 04"), std::string(200, 'a'), "",
        HexBytes::parse("08 06"), std::string(128, 'b'), HexBytes::parse("08 07 10 01")};
    std::string dribbled;
    std::string together;
    // The first three frames are sent one byte at a time, so prefixes and bodies are cut across
    // reads; the last three go out in one piece.
    for (size_t i = 0; i < envelopes.size(); ++i) (i < 3 ? dribbled : together) += WireFrame::frame(envelopes[i]);
    server_.sendRaw(dribbled, 1);
    server_.sendRaw(together);
    // The 1 is the "connected" event; each envelope, even the empty one, counts as one more.
    ASSERT_TRUE(client_.waitForEvents(1 + envelopes.size()));
    EXPECT_EQ(client_.envelopes(), envelopes);
}

// The prefix carries seven bits a byte, lowest first: 81 80 80 02 is 1 + 2 * 2^21 = 4194305, one
// byte over 4 MiB. In ff ff ff ff 8f even the fifth byte says that more follows, which is too long
// for a 32-bit length.
TEST_F(DesktopHostThreadTest, AnOversizedOrMalformedPrefixClosesTheConnectionAndReportsItLost) {
    const struct {
        const char* name;
        const char* hex;
    } cases[] = {{"frame above 4 MiB", "81 80 80 02"}, {"malformed prefix", "ff ff ff ff 8f"}};
    for (const auto& c : cases) {
        LogCapture log;
        EntryPointRecorder client;
        LoopbackTestServer server;
        DesktopHost desktop(DesktopHost::Settings{});
        desktop.connect("127.0.0.1", server.port());
        ASSERT_TRUE(client.waitForEvent("connected")) << c.name;
        ASSERT_TRUE(server.waitForConnections(1)) << c.name;
        // The good frame travels ahead of the bad prefix in the same write and must still be
        // delivered before the connection closes.
        server.sendRaw(HexBytes::parse("02 08 04") + HexBytes::parse(c.hex));
        EXPECT_TRUE(client.waitForEvent("disconnected")) << c.name;
        EXPECT_TRUE(server.waitForClientGone()) << c.name << ": the host closed the socket";
        EXPECT_FALSE(desktop.isConnected()) << c.name;
        EXPECT_EQ(client.envelopes(), std::vector<std::string>{HexBytes::parse("08 04")}) << c.name;
        EXPECT_TRUE(log.anyContains("closing the connection")) << c.name;
    }
}

TEST_F(DesktopHostThreadTest, SendingWhileDisconnectedSendsNothing) {
    LogCapture log;
    send("02 08 01");
    connect();
    server_.dropConnection();
    ASSERT_TRUE(client_.waitForEvent("disconnected"));
    send("02 08 02");
    // One line for each send without a connection: before the first connect and after the drop.
    EXPECT_EQ(log.countContaining("not connected"), 2u);

    desktop_->connect("127.0.0.1", server_.port());
    ASSERT_TRUE(server_.waitForConnections(2));
    ASSERT_TRUE(client_.waitForEvents(3));
    send("02 08 03");
    ASSERT_TRUE(server_.waitForRequests(1));
    stopHost();
    // Only the third frame arrives, so the earlier two were dropped and not kept for the next
    // connection.
    EXPECT_EQ(server_.requests(), std::vector<std::string>{HexBytes::parse("08 03")});
    EXPECT_EQ(client_.events(), (std::vector<std::string>{"connected", "disconnected", "connected"}));
}

// Only a loss the client didn't ask for counts as "disconnected". Replacing a connection adds just
// the new "connected", and closing adds nothing.
TEST_F(DesktopHostThreadTest, ClosingOrReconnectingOnRequestReportsNothing) {
    connect();
    desktop_->connect("127.0.0.1", server_.port());
    ASSERT_TRUE(server_.waitForConnections(2));
    ASSERT_TRUE(client_.waitForEvents(2));
    desktop_->closeSocket();
    EXPECT_TRUE(server_.waitForClientGone());
    EXPECT_FALSE(desktop_->isConnected());
    stopHost();
    EXPECT_EQ(client_.events(), (std::vector<std::string>{"connected", "connected"}));
}

TEST_F(DesktopHostThreadTest, TheChannelsSocketMessagesConnectAndClose) {
    host::HostLink::setBridge(desktop_.get());
    host::HostLink::connect("127.0.0.1", server_.port());
    EXPECT_TRUE(client_.waitForEvent("connected"));
    ASSERT_TRUE(server_.waitForConnections(1));
    host::HostLink::closeSocket();
    EXPECT_TRUE(server_.waitForClientGone());
    // The bridge is static and points to this fixture's host, so it is cleared before the host is
    // destroyed.
    host::HostLink::setBridge(nullptr);
}

TEST_F(DesktopHostThreadTest, TheServersScriptedAnswersComeBackToTheClient) {
    DravoMessage ping;
    ping.set_msgtype(PING_CMD);
    DravoMessage notice;
    notice.set_msgtype(SYSTEM_CMD);
    server_.answer(LoopbackTestServer::requestOfType(PING_CMD), {ping.SerializeAsString(), notice.SerializeAsString()});
    // This rule matches the ping as well, yet the ping must still get its two answers, so the rule
    // added first has to win. The login request 08 01 matches only this one and gets no answer.
    server_.answer(LoopbackTestServer::anyRequest(), {});
    connect();
    send("02 08 01");
    send("02 08 04");
    ASSERT_TRUE(client_.waitForEvents(3));
    EXPECT_EQ(client_.envelopes(), (std::vector<std::string>{ping.SerializeAsString(), notice.SerializeAsString()}));
    // No wait is needed here: the answers to the second request have arrived, so the server has
    // seen both.
    ASSERT_EQ(server_.requestMessages().size(), 2u);
    EXPECT_EQ(server_.requestMessages()[0].msgtype(), LOGIN_CMD);
}
