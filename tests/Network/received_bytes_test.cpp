/*
 * Checks what becomes of raw bytes from the host: one whole envelope is parsed and offered to the
 * listeners, and anything else is dropped with a log line. Parsed envelopes are reused through a
 * bounded store of spares, so the tests also check that nothing leaks from one envelope into the
 * next and that the store stays within its limit. Bytes go in through client.host(), and the
 * recorder shows after a step which message types came out.
 */
#include <gtest/gtest.h>

#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "dravo.pb.h"
#include "support/ClientHarness.h"
#include "support/EnvelopeRecorder.h"
#include "support/HexBytes.h"
#include "support/LogCapture.h"
#include "support/ServerMessages.h"

namespace {

class ReceivedBytesTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.connect();
        GlobalService::AddMessageListener(&recorder);
        // Drops whatever was noted during setup, so seen() holds only what the test itself
        // delivers.
        recorder.clear();
    }

    ClientHarness client;
    EnvelopeRecorder recorder;
};

TEST_F(ReceivedBytesTest, AnEnvelopeWithMsgTypeAloneParsesAndIsOffered) {
    client.host().deliverEnvelope(HexBytes::parse("08 04"));
    client.step();

    EXPECT_EQ(recorder.seen(), std::vector<int>{PING_CMD});
}

TEST_F(ReceivedBytesTest, BytesThatAreNotOneWholeEnvelopeAreDroppedAndLogged) {
    const std::string valid = ServerMessages::envelope(CAORUA_CMD, ServerMessages::cao(CAO_START, 7));
    // Carries a command but no room id, which is a required field. It is serialized with the
    // partial variant below, because the ordinary one expects required fields to be set.
    CaoMessage noRoom;
    noRoom.set_command(CAO_START);
    DravoMessage nestedMissing;
    nestedMissing.set_msgtype(CAORUA_CMD);
    *nestedMissing.mutable_caomsg() = noRoom;
    // The cases break the rule in different ways: required fields missing at the top or inside the
    // area, a value outside the enumeration, and bytes too few or too many. The truncated case
    // lacks just its last byte, and the trailing one has a single byte extra.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"no msgType", HexBytes::parse("52 04 08 02 10 07")},
        {"garbage", HexBytes::parse("ff ff ff")},
        {"truncated", valid.substr(0, valid.size() - 1)},
        {"trailing garbage", valid + HexBytes::parse("ff")},
        {"unknown msgType value", HexBytes::parse("08 16")},
        {"required field missing inside the area", nestedMissing.SerializePartialAsString()},
        {"length running past the end", HexBytes::parse("08 0c 52 7f 08 02")},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so the log line of an earlier case cannot satisfy the
        // check.
        LogCapture log;
        client.host().deliverEnvelope(c.bytes);
        client.step();

        EXPECT_TRUE(recorder.seen().empty()) << c.what;
        EXPECT_TRUE(log.anyContains("not one whole envelope; dropped")) << c.what;
    }

    // A valid envelope after all the bad ones must still get through, so a failed parse may leave
    // nothing behind.
    client.host().deliverEnvelope(valid);
    client.step();
    EXPECT_EQ(recorder.seen(), std::vector<int>{CAORUA_CMD});
}

TEST_F(ReceivedBytesTest, AnEnvelopeKeepsNothingOfTheOneReceivedBeforeIt) {
    // Delivered envelopes are parsed into again; a later one must not inherit an area message.
    LogCapture log;
    client.host().deliverEnvelope(ServerMessages::envelope(CAORUA_CMD, ServerMessages::cao(CAO_START, 7)));
    client.step();
    // If the room from the first envelope survived, this one would look complete and the recorder
    // would show type 12 twice.
    client.host().deliverEnvelope(ServerMessages::typeOnly(CAORUA_CMD));
    client.step();

    EXPECT_EQ(recorder.seen(), std::vector<int>{CAORUA_CMD});
    EXPECT_TRUE(log.anyContains("envelope of type 12 without its area message; dropped"));
}

TEST_F(ReceivedBytesTest, ALargeFramesEnvelopeIsNotKeptAndABurstKeepsAtMostTheBound) {
    // Held by reference, so each size() call below reads the current count.
    const EnvelopeSpares& spares = NetworkController::sharedNetworkController()->spares();
    CaoMessage roomList = ServerMessages::cao(CAO_COMMON, 7);
    roomList.mutable_commonmsg()->set_command(GET_LIST_ROOM);
    for (int bet = 0; bet < 700000; ++bet) roomList.mutable_commonmsg()->mutable_getlistroom()->add_listbetvalue(bet);
    const std::string large = ServerMessages::envelope(CAORUA_CMD, roomList);
    ASSERT_GT(large.size(), 2u * 1024 * 1024);
    const size_t sparesBefore = spares.size();
    client.host().deliverEnvelope(large);
    client.step();
    EXPECT_EQ(recorder.seen(), std::vector<int>{CAORUA_CMD});
    EXPECT_EQ(spares.size(), sparesBefore) << "the large frame's envelope was freed";

    // A burst is delivered whole and fills the spares up to their count.
    recorder.clear();
    std::vector<std::string> burst;
    for (int room = 0; room < 20000; ++room) {
        burst.push_back(ServerMessages::envelope(CAORUA_CMD, ServerMessages::cao(CAO_START, room)));
    }
    // The whole burst is queued before the single step, so many envelopes are in use at once and
    // more come back than the store may keep.
    client.receiveOnHostThread(burst);
    client.step();
    EXPECT_EQ(recorder.seen().size(), burst.size());
    EXPECT_EQ(spares.size(), EnvelopeSpares::kMaxSpares);
}

// There is no log-in here, hence no delegate. The recorder is listed but hears neither the
// envelope nor the event.
TEST(NoDelegateTest, EnvelopesAreDroppedBeforeTheFirstLogIn) {
    ClientHarness client;
    EnvelopeRecorder recorder;
    GlobalService::AddMessageListener(&recorder);

    client.host().deliverEnvelope(ServerMessages::typeOnly(PING_CMD));
    client.host().deliverConnected();
    client.step();

    EXPECT_TRUE(recorder.seen().empty());
}

}  // namespace
