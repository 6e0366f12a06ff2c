// The free-coin area's schema: its layout, the exact bytes of its messages, and what a reader refuses.
#include <gtest/gtest.h>

#include "Message/AreaEnvelope.h"
#include "Message/RefusalCases.h"
#include "Message/SchemaProbe.h"
#include "freemoney.pb.h"
#include "support/HexBytes.h"
#include "support/WireConformance.h"

namespace {
constexpr int kFreeCoinCmd = 21;
// The tag is 18 * 8 + 2 = 146, which no longer fits in seven bits and becomes the two bytes 92 01
// in the frame below.
constexpr int kFreeCoinMsgField = 18;
}  // namespace

TEST(FreeMoneyProtoTest, FileLayoutEnumsAndDefaults) {
    const auto* file = FreeCoinMessage::descriptor()->file();
    EXPECT_EQ(file->name(), "freemoney.proto");
    EXPECT_EQ(SchemaProbe::layout(file),
              "imports: data.proto | messages: FreeCoinMessage GetListFreeMoneyInfoRequest "
              "GetListFreeMoneyInfoRespone GiftCodeRequest | enums: FreeMoneyCommand");
    EXPECT_EQ(SchemaProbe::values(FreeMoneyCommand_descriptor()), "GET_LIST_FREE_MONEY_INFO=1 GIFT_CODE=2 VIDEO_ADS=3");
    EXPECT_TRUE(SchemaProbe::declaredDefaults(file).empty());
}

TEST(FreeMoneyProtoTest, WireForms) {
    using W = WireConformance;
    // Each row pairs a built message with its exact bytes. Setters may run in any order, but the
    // bytes follow field numbers: command 1, osType 2, list request 3, list answer 4, gift code 5.
    W::runWireCases({
        {"video ad watched to the end", W::make<FreeCoinMessage>([](FreeCoinMessage& m) {
             m.set_command(VIDEO_ADS);
             m.set_ostype(OSTYPE_ANDROID);
         }),
         "08 03 10 01"},
        {"list of tabs asked for by version 1.0.0", W::make<FreeCoinMessage>([](FreeCoinMessage& m) {
             m.set_command(GET_LIST_FREE_MONEY_INFO);
             m.set_ostype(OSTYPE_ANDROID);
             m.mutable_getlistfreemoneyrequest()->set_version("1.0.0");
         }),
         "08 01 10 01 1a 07 0a 05 31 2e 30 2e 30"},
        {"gift code: an empty text is still sent", W::make<FreeCoinMessage>([](FreeCoinMessage& m) {
             m.set_command(GIFT_CODE);
             m.set_ostype(OSTYPE_ANDROID);
             // Setting an empty text still marks the field present and gives 0a 00. Code is
             // required within its request, so leaving this call out would make the message
             // incomplete, as the refusal cases show.
             m.mutable_giftcoderequest()->set_code("");
         }),
         "08 02 10 01 2a 02 0a 00"},
        {"three tabs false, true, false: one tag per status", W::make<FreeCoinMessage>([](FreeCoinMessage& m) {
             m.set_command(GET_LIST_FREE_MONEY_INFO);
             auto* answer = m.mutable_getlistfreemoneyresponse();
             // Status is a repeated field written unpacked, so even a false element costs its own
             // tag and value: 08 00. The three calls give 08 00 08 01 08 00, and their order is
             // what ties a value to its tab.
             answer->add_status(false);
             answer->add_status(true);
             answer->add_status(false);
             answer->set_maxvideoads(5);
             answer->set_currentwatchedvideoads(2);
             // 300 needs two varint bytes: the low seven bits, 2c, with the continuation bit give
             // ac, and the remaining 2 gives 02. The answer's length 0d is 6 + 2 + 2 + 3.
             answer->set_timedelaywatchvideoads(300);
         }),
         "08 01 22 0d 08 00 08 01 08 00 10 05 18 02 20 ac 02"},
        {"every field; int32 -1 takes ten bytes", W::make<FreeCoinMessage>([](FreeCoinMessage& m) {
             m.set_command(GET_LIST_FREE_MONEY_INFO);
             m.set_ostype(OSTYPE_WINPHONE);
             m.mutable_getlistfreemoneyrequest()->set_version("v");
             auto* answer = m.mutable_getlistfreemoneyresponse();
             answer->add_status(false);
             answer->add_status(true);
             answer->add_status(false);
             // Each counter set to -1 costs a tag and ten value bytes, so the answer is 6 + 3 * 11
             // = 39 bytes long, the 27 after tag 22.
             answer->set_maxvideoads(-1);
             answer->set_currentwatchedvideoads(-1);
             answer->set_timedelaywatchvideoads(-1);
             // Request, answer and gift code all travel under one command here: the schema does
             // not tie a command to its payload, so matching them is left to the code that handles
             // the message.
             m.mutable_giftcoderequest()->set_code("c");
         }),
         "08 01 10 03 1a 03 0a 01 76"
         " 22 27 08 00 08 01 08 00 10 ff ff ff ff ff ff ff ff ff 01 18 ff ff ff ff ff ff ff ff ff 01"
         " 20 ff ff ff ff ff ff ff ff ff 01"
         " 2a 03 0a 01 63"},
    });
}

TEST(FreeMoneyProtoTest, VideoAdReportAsAWholeFrame) {
    FreeCoinMessage report;
    report.set_command(VIDEO_ADS);
    report.set_ostype(OSTYPE_ANDROID);
    // The frame: the envelope's byte count as a varint, then the envelope.
    std::string frame = HexBytes::parse("09 08 15 92 01 04 08 03 10 01");
    // The first byte is the whole length only while the envelope stays below 128 bytes; here it is
    // 9. A longer report would need a varint of several bytes, and both this comparison and the
    // substr(1) below would have to change.
    ASSERT_EQ(static_cast<size_t>(frame[0]), frame.size() - 1);
    // The expected envelope is cut from the frame itself, so the length check and the round trip
    // work on the same bytes.
    EXPECT_TRUE(AreaEnvelope::roundTrips(kFreeCoinCmd, kFreeCoinMsgField, report, HexBytes::toHex(frame.substr(1))));
}

TEST(FreeMoneyProtoTest, IncompleteMessagesAreRefused) {
    // A missing field is named by its path from the outer message, such as giftCodeRequest.code.
    // Presence of a sub-message is what brings its required fields into play: VIDEO_ADS alone
    // passes, while 1a 00 is refused for lacking version. An unlisted number is harmless in the
    // optional osType but leaves the required command unset.
    RefusalCases::run(
        FreeCoinMessage::default_instance(),
        {
            {"no bytes", "", "command"},
            {"osType without command", "10 01", "command"},
            {"command 0", "08 00", "command"},
            {"command 4, past the last", "08 04", "command"},
            {"VIDEO_ADS alone", "08 03", nullptr},
            {"an unlisted osType is no refusal", "08 03 10 04", nullptr},
            {"list request without version", "08 01 10 01 1a 00", "getListFreeMoneyRequest.version"},
            {"gift code without code", "08 02 2a 00", "giftCodeRequest.code"},
            {"list answer without maxVideoAds", "08 01 22 04 18 02 20 01", "getListFreeMoneyResponse.maxVideoAds"},
            {"list answer without currentWatchedVideoAds", "08 01 22 04 10 05 20 01",
             "getListFreeMoneyResponse.currentWatchedVideoAds"},
            {"list answer without timeDelayWatchVideoAds", "08 01 22 04 10 05 18 02",
             "getListFreeMoneyResponse.timeDelayWatchVideoAds"},
            {"list answer with the counters and no tabs", "08 01 22 06 10 05 18 02 20 01", nullptr},
            {"list answer with packed statuses", "08 01 22 0c 0a 03 00 01 00 10 05 18 02 20 ac 02", nullptr},
        });
}

TEST(FreeMoneyProtoTest, WhatAReaderSees) {
    const auto& type = FreeCoinMessage::default_instance();
    const char* tabs =
        "command: GET_LIST_FREE_MONEY_INFO getListFreeMoneyResponse { status: false status: true status: false "
        "maxVideoAds: 5 currentWatchedVideoAds: 2 timeDelayWatchVideoAds: 300 }";
    EXPECT_EQ(SchemaProbe::decoded(type, "08 01 22 0d 08 00 08 01 08 00 10 05 18 02 20 ac 02"), tabs);
    // The packed form puts the three statuses behind one tag and length, 0a 03 00 01 00, and must
    // read the same as the tagged form above.
    EXPECT_EQ(SchemaProbe::decoded(type, "08 01 22 0c 0a 03 00 01 00 10 05 18 02 20 ac 02"), tabs);
    // OSTYPE_WINPHONE is the last listed platform; 4 is kept aside and osType reads as unset.
    EXPECT_EQ(SchemaProbe::decoded(type, "08 03 10 03"), "command: VIDEO_ADS osType: OSTYPE_WINPHONE");
    // A field set aside is printed by number, because its value has no name in the schema.
    EXPECT_EQ(SchemaProbe::decoded(type, "08 03 10 04"), "command: VIDEO_ADS 2: 4");
}
