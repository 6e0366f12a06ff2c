/*
 * Checks the test host from both directions: hex frames go out through HostLink to the installed
 * bridge, and calls come back in to a recorder. Bad input is meant to fail a test, so those cases
 * catch the failure with EXPECT_NONFATAL_FAILURE and look for its text. The cases with refused
 * frames also check that nothing was recorded.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "host/HostLink.h"
#include "support/EntryPointRecorder.h"
#include "support/HexBytes.h"
#include "support/TestHost.h"

namespace {

void sendHex(const std::string& hex) {
    const std::string frame = HexBytes::parse(hex);
    host::HostLink::sendBytes(reinterpret_cast<const unsigned char*>(frame.data()), frame.size());
}

}  // namespace

TEST(TestHost, RecordsWholeFramesWithTheirDecodedEnvelopeAndThread) {
    TestHost testHost;
    sendHex("02 08 04");
    sendHex("02 08 01");
    ASSERT_EQ(testHost.frames().size(), 2u);
    EXPECT_EQ(HexBytes::toHex(testHost.frames()[0].frame), "02 08 04");
    EXPECT_EQ(HexBytes::toHex(testHost.envelopes()[0]), "08 04");
    // 08 04 is field 1 holding 4, and 08 01 is the same field holding 1.
    EXPECT_EQ(testHost.sentMessages()[0].msgtype(), PING_CMD);
    EXPECT_EQ(testHost.sentMessages()[1].msgtype(), LOGIN_CMD);
    EXPECT_EQ(testHost.frames()[0].thread, std::this_thread::get_id());
}

TEST(TestHost, AFrameThatIsNotWholeFailsTheTest) {
    TestHost testHost;
    // Count 3 before two bytes, count 1 before two bytes, no count at all, and a count spread over
    // six bytes.
    for (const char* hex : {"03 08 04", "01 08 04", "", "ff ff ff ff ff 01 00"}) {
        EXPECT_NONFATAL_FAILURE(sendHex(hex), "not one whole frame");
    }
    EXPECT_TRUE(testHost.frames().empty());
}

TEST(TestHost, AnEnvelopeThatIsNotAWholeDravoMessageFailsTheTest) {
    TestHost testHost;
    // Empty; another field but no msgType; a truncated tag after msgType; an area message that
    // lacks its own required field.
    for (const char* hex : {"00", "02 10 01", "03 08 04 ff", "04 08 01 42 00"}) {
        SCOPED_TRACE(hex);
        EXPECT_NONFATAL_FAILURE(sendHex(hex), "not a whole DravoMessage");
    }
    EXPECT_TRUE(testHost.frames().empty());
}

TEST(TestHost, AChannelMessageThatIsNotTheChannelsJsonFailsTheTest) {
    TestHost testHost;
    EXPECT_NONFATAL_FAILURE(testHost.sendChannelMessage(R"({"name":"connect"})"), "not the channel's JSON");
}

TEST(TestHost, InjectsTheHostsCallsFromAThreadOfItsOwn) {
    TestHost testHost;
    EntryPointRecorder client;
    testHost.onHostThread([](TestHost& h) {
        h.deliverConnected();
        // An incoming envelope carries no count, whereas sendHex needs one in front.
        h.deliverEnvelope(HexBytes::parse("08 04"));
        h.deliverDisconnected();
    });
    // Reading the recorder needs no wait, since onHostThread has already joined its thread.
    EXPECT_EQ(client.events(), (std::vector<std::string>{"connected", "envelope 08 04", "disconnected"}));
    EXPECT_NE(client.threads()[0], std::this_thread::get_id());
}
