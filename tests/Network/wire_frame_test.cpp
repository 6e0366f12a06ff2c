/*
 * Checks the bytes that leave for the host: each frame is a varint count followed by that many
 * bytes of envelope. Requests go in through a controller or straight into NetworkController, and
 * the test host keeps each frame for comparison, raw or parsed back into an envelope. The
 * remaining tests cover commands to the host and requests made without a connection, which must
 * vanish without bytes or notification.
 */
#include <gtest/gtest.h>

#include "Network/SocketAdapter/HostCalls.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "dravo.pb.h"
#include "support/ClientHarness.h"
#include "support/HexBytes.h"
#include "support/LogCapture.h"
#include "support/NotificationSpy.h"
#include "support/WrappingController.h"

namespace {

// A chat line whose request envelope encodes to exactly `size` bytes.
ChatBoxInfo* lineForEnvelopeOf(size_t size) {
    // Tries ever longer texts, because the size cannot simply be computed by subtraction. The
    // nested length fields grow from one byte to two at 128, so the envelope can jump by more than
    // one byte and miss a size, which ends in the failure below.
    for (size_t text = 0; text < size; ++text) {
        DravoMessage probe;
        // The probe must set the same fields as the real request, or the measured size would not
        // match the envelope sent.
        probe.set_msgtype(CHAT_CMD);
        probe.mutable_chatmsg()->set_command(CHAT_BOX_CHAT);
        probe.mutable_chatmsg()->mutable_chat()->set_msg(std::string(text, 'x'));
        if (probe.ByteSizeLong() == size) {
            auto* line = new ChatBoxInfo();
            line->set_msg(std::string(text, 'x'));
            return line;
        }
    }
    ADD_FAILURE() << "no chat line gives an envelope of " << size << " bytes";
    // The failure is already recorded; an empty line spares the caller a null pointer.
    return new ChatBoxInfo();
}

class WireFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.connect();
        // Removes the traffic of the log-in, so frames()[0] is the first frame the test itself
        // sends.
        client.host().clear();
    }

    ClientHarness client;
    WrappingController controller;
};

// The first byte is the count, 2, and the other two are the envelope with type 4 alone. The chat
// line passed along must not add anything.
TEST_F(WireFrameTest, PingIsTheThreeBytes020804WhateverThePayload) {
    auto* ignored = new ChatBoxInfo();
    ignored->set_msg("dropped");
    controller.requestMessage(PING_CMD, 0, ignored);

    ASSERT_EQ(client.host().frames().size(), 1u);
    EXPECT_EQ(HexBytes::toHex(client.host().frames()[0].frame), "02 08 04");
}

TEST_F(WireFrameTest, CountPrefixIsAVarint32OfTheEnvelopeSize) {
    // Each prefix byte holds seven bits, lowest first, with the top bit set while more follow. 127
    // fits in one byte, 7f. 128 has low bits 0 and a remaining 1, giving 80 01. 300 is 2 * 128 +
    // 44, so 44 with the top bit gives ac, followed by 02.
    const struct {
        size_t envelopeSize;
        const char* prefix;
    } cases[] = {{127, "7f"}, {128, "80 01"}, {300, "ac 02"}};
    for (const auto& c : cases) {
        client.host().clear();
        controller.requestMessage(CHAT_CMD, CHAT_BOX_CHAT, lineForEnvelopeOf(c.envelopeSize));

        ASSERT_EQ(client.host().frames().size(), 1u) << c.envelopeSize;
        const std::string frame = client.host().frames()[0].frame;
        const std::string prefix = HexBytes::parse(c.prefix);
        EXPECT_EQ(HexBytes::toHex(frame.substr(0, prefix.size())), HexBytes::toHex(prefix)) << c.envelopeSize;
        // The count covers the envelope only, not itself: 128 bytes of envelope make a frame of
        // 130.
        EXPECT_EQ(frame.size(), prefix.size() + c.envelopeSize);
    }
}

TEST_F(WireFrameTest, AreaTravelsInTheFieldOfItsClassUnderTheGivenType) {
    auto* line = new ChatBoxInfo();
    line->set_user("an");
    line->set_msg("xin chào");
    controller.requestMessage(CHAT_CMD, CHAT_BOX_CHAT, line);

    const DravoMessage sent = client.sent().last();
    EXPECT_EQ(sent.msgtype(), CHAT_CMD);
    ASSERT_TRUE(sent.has_chatmsg());
    EXPECT_EQ(sent.chatmsg().command(), CHAT_BOX_CHAT);
    EXPECT_EQ(sent.chatmsg().chat().msg(), "xin chào");

    // The field follows the class, never msgType: a Cào request under Cào Cái, a Tiến Lên one under 8.
    auto* cao = new CaoMessage();
    cao->set_command(CAO_GET_CARD);
    cao->set_roomid(12);
    NetworkController::sharedNetworkController()->sendMessageNew(cao, CAOCAI_CMD);
    auto* tienLen = new TLMessage();
    tienLen->set_command(TL_MOVE);
    tienLen->set_roomid(3);
    NetworkController::sharedNetworkController()->sendMessageNew(tienLen, TL_NAT_CMD);

    const std::vector<DravoMessage> all = client.sent().envelopes();
    // Nothing was cleared in between, so the chat request is still at index 0 and the two direct
    // sends follow it.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].msgtype(), CAOCAI_CMD);
    EXPECT_TRUE(all[1].has_caomsg());
    EXPECT_EQ(all[1].caomsg().roomid(), 12);
    EXPECT_EQ(all[2].msgtype(), TL_NAT_CMD);
    EXPECT_TRUE(all[2].has_tlmsg());
}

// ChatBoxInfo travels inside ChatMessage and is no field of the envelope itself. Passing CHAT_CMD
// does not help, since the field is looked up by class.
TEST_F(WireFrameTest, AnAreaOfNoEnvelopeFieldIsDroppedAndLogged) {
    LogCapture log;
    NetworkController::sharedNetworkController()->sendMessageNew(new ChatBoxInfo(), CHAT_CMD);

    EXPECT_TRUE(client.host().frames().empty());
    EXPECT_TRUE(log.anyContains("no envelope field for ChatBoxInfo"));
}

TEST_F(WireFrameTest, SendBytesHandsOverExactlyTheFrame) {
    // A 36-byte envelope behind its one-byte count: 37 bytes.
    controller.requestMessage(CHAT_CMD, CHAT_BOX_CHAT, lineForEnvelopeOf(36));
    // Copied before clear() below discards the recorded frames.
    const std::string frame = client.host().frames().at(0).frame;
    ASSERT_EQ(frame.size(), 37u);
    client.host().clear();

    sendBytes(reinterpret_cast<const unsigned char*>(frame.data()), static_cast<int>(frame.size()));

    ASSERT_EQ(client.host().frames().size(), 1u);
    EXPECT_EQ(client.host().frames()[0].frame, frame);
}

// A bare TestHost is enough, as this call needs no connection. The empty second text must arrive
// as an empty text.
TEST(HostCommandTest, SendCmdToAndroidPassesTheNumberAndBothTexts) {
    TestHost host;
    sendCMDToAndroid(2, "0901234567", "");

    ASSERT_EQ(host.commands().size(), 1u);
    EXPECT_EQ(host.commands()[0].command, 2);
    EXPECT_EQ(host.commands()[0].first, "0901234567");
    EXPECT_EQ(host.commands()[0].second, "");
}

TEST(NotConnectedTest, ARequestIsDroppedWithoutBytesOrNotification) {
    ClientHarness client;
    WrappingController controller;
    NotificationSpy::Holder spy = NotificationSpy::make();
    controller.addNotification(spy.get());

    controller.requestMessage(CHAT_CMD, CHAT_BOX_CHAT, new ChatBoxInfo());
    controller.requestMessage(PING_CMD, 0, nullptr);
    // Runs a frame so that a notification waiting for one would have reached the spy before the
    // checks.
    client.step();

    // Both requests were wrapped, even the ping without payload, so they are dropped after
    // wrapping and not refused before it.
    EXPECT_EQ(controller.wrapped(), 2);
    EXPECT_TRUE(client.host().frames().empty());
    EXPECT_TRUE(spy->received().empty());
}

}  // namespace
