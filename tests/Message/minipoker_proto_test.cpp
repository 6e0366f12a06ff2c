/*
 * Holds minipoker.proto to its exact bytes, from setters to hex and from hex back to fields.
 * MiniPokerMessage carries a required command plus optional payloads; its history rows and jackpot
 * payload are types borrowed from the slot machine's schema. The two small builders feed the same
 * requests to the bare encoding test and the envelope test, so both check identical messages. The
 * remaining tests cover what is refused, what happens to enum numbers that are not listed, packed
 * lists, defaults and the schema.
 */
#include <gtest/gtest.h>

#include "Message/AreaEnvelope.h"
#include "Message/ParseHex.h"
#include "Message/SchemaProbe.h"
#include "minipoker.pb.h"
#include "support/WireConformance.h"

namespace {

// Appears as 08 10 at the start of each enveloped request.
constexpr int kMiniPokerCmd = 16;
// Below 16, so the tag fits in one byte: 13 * 8 + 2 = 106, or 6a.
constexpr int kMiniPokerMsgField = 13;

using WC = WireConformance;

// The command is the only required field, so a message with nothing else set is already complete
// and can be encoded.
MiniPokerMessage commandOnly(MiniPokerCommand command) {
    MiniPokerMessage m;
    m.set_command(command);
    return m;
}

MiniPokerMessage spinInGold() {
    MiniPokerMessage m;
    m.set_command(MP_START);
    // FREE_MONEY is 0, the same value an absent money type reads as. Setting it still writes 08
    // 00, so the currency is stated rather than implied.
    m.mutable_startmsg()->set_moneytype(FREE_MONEY);
    m.mutable_startmsg()->set_betmoney(1000);
    return m;
}

TEST(MiniPokerProto, EncodesEveryMessageToItsWireBytes) {
    // Rows are name, message and expected hex. Where a builder is used, the lambda replaces the
    // whole message; elsewhere it fills the empty one it is given.
    WC::runWireCases({
        {"data request", WC::make<MiniPokerMessage>([](MiniPokerMessage& m) { m = commandOnly(MP_GET_DATA); }),
         "08 01"},
        {"history request", WC::make<MiniPokerMessage>([](MiniPokerMessage& m) { m = commandOnly(MP_HISTORY); }),
         "08 04"},
        {"spin at gold, bet 1000: moneyType 0 is written",
         WC::make<MiniPokerMessage>([](MiniPokerMessage& m) { m = spinInGold(); }), "08 02 1a 05 08 00 10 e8 07"},
        {"jackpot poll at chip, bet 500, in the slot machine's payload",
         WC::make<MiniPokerMessage>([](MiniPokerMessage& m) {
             m.set_command(MP_UPDATE_JACKPOT);
             // The borrowed payload numbers its fields from 2 here: money type is tag 10 and bet
             // 18, unlike the spin request, where they are 08 and 10. The two payloads are
             // therefore not interchangeable.
             m.mutable_updatejackpotmsg()->set_moneytype(PAID_MONEY);
             m.mutable_updatejackpotmsg()->set_betmoney(500);
         }),
         "08 05 32 05 10 01 18 f4 03"},
        {"data answer, every field; a jackpot row of -1 takes ten bytes",
         WC::make<MiniPokerMessage>([](MiniPokerMessage& m) {
             m.set_command(MP_GET_DATA);
             MiniPokerGetDataMessage* d = m.mutable_getdatamsg();
             MiniPokerReward* r = d->add_rewards();
             r->set_moneytype(PAID_MONEY);
             r->set_betmoney(1000);
             r->set_currentjackpot(6000000000LL);
             // Types and winMoney are separate lists, and the test adds one amount for each type.
             // The format itself does not tie an entry of one list to an entry of the other.
             r->add_types(MP_DOI_HON_J);
             r->add_types(MP_THUNG_PHA_SANH_J);
             r->add_winmoney(2000);
             // A negative amount is sign-extended to 64 bits, so this entry takes 11 bytes with
             // its tag, out of the reward's 24 (36).
             r->add_winmoney(-1);
             r->add_textmptype()->add_lang("J");
             // An entry without any text still takes a place in the list, as 32 00, so entries
             // after it would keep their index.
             r->add_textmptype();
             d->set_mintimeanimation(1);
             d->set_maxtimeanimation(2);
             for (const char* url : {"a", "b", "c"}) d->add_imghelp(url);
             d->set_jackpotresult(MPJ_X3);
         }),
         "08 01 12 35 0a 24 08 01 10 e8 07 18 80 f8 82 ad 16 20 01 20 09 28 d0 0f 28 ff ff ff ff ff ff ff ff ff 01"
         " 32 03 0a 01 4a 32 00 10 01 18 02 22 01 61 22 01 62 22 01 63 28 03"},
        {"spin result, every field; amounts past 32 bits", WC::make<MiniPokerMessage>([](MiniPokerMessage& m) {
             m.set_command(MP_RESULT);
             MiniPokerResultMessage* r = m.mutable_resultmsg();
             r->set_moneytype(PAID_MONEY);
             r->set_winmoney(5000000000LL);
             r->set_type(MP_TU_QUY);
             r->set_endmoney(9000000000LL);
             // Cards and highlights keep the order in which they were added; nothing sorts them.
             // Both highlighted values, 12 and 40, also occur among the cards, but the message
             // does not require it.
             for (int card : {40, 3, 12, 7, 51}) r->add_result(card);
             r->add_highlight(12);
             r->add_highlight(40);
             // Seven billion needs more than 32 bits, as do the win and the end balance above;
             // each takes five varint bytes.
             r->set_currentjackpot(7000000000LL);
             r->set_typejackpotresult(MPJ_X5);
         }),
         "08 03 22 26 08 01 10 80 e4 97 d0 12 18 07 20 80 b4 c4 c3 21 28 28 28 03 28 0c 28 07 28 33 30 0c 30 28"
         " 38 80 8c ee 89 1a 40 05"},
        {"history answer in slot-machine rows; a loss is a negative 64-bit varint",
         WC::make<MiniPokerMessage>([](MiniPokerMessage& m) {
             m.set_command(MP_HISTORY);
             SlotHistory* row = m.add_history();
             row->set_username("u");
             row->set_betmoney(1000);
             // The low seven bits of -200 give b8, and the sign extension fills the rest, up to
             // the tenth byte, 01.
             row->set_winmoney(-200);
             row->set_moneytype(FREE_MONEY);
             row->set_time("t");
             row->set_session("s");
             row->set_desc("d");
         }),
         "08 04 2a 1c 0a 01 75 10 e8 07 18 b8 fe ff ff ff ff ff ff ff 01 20 00 2a 01 74 32 01 73 3a 01 64"},
        {"jackpot answer, every field", WC::make<MiniPokerMessage>([](MiniPokerMessage& m) {
             m.set_command(MP_UPDATE_JACKPOT);
             // Poll and answer use the same type and command; the answer adds the current jackpot
             // and ccu, fields 4 and 5.
             SlotMachineUpdateJackpotMessage* j = m.mutable_updatejackpotmsg();
             j->set_moneytype(FREE_MONEY);
             j->set_betmoney(500);
             // This value needs six varint bytes, one more than the other large amounts here.
             j->set_currentjackpot(123456789012LL);
             j->set_ccu(42);
         }),
         "08 05 32 0e 10 00 18 f4 03 20 94 b4 e4 f4 cb 03 28 2a"},
    });
}

TEST(MiniPokerProto, RequestsTravelInTheMiniPokerFieldOfTheEnvelope) {
    // Each expected string is the outer command, tag 6a, a length and the bare message. For the
    // spin the length is 9: two bytes of command, then a tag, a length and five bytes of payload.
    EXPECT_TRUE(
        AreaEnvelope::roundTrips(kMiniPokerCmd, kMiniPokerMsgField, commandOnly(MP_GET_DATA), "08 10 6a 02 08 01"));
    EXPECT_TRUE(
        AreaEnvelope::roundTrips(kMiniPokerCmd, kMiniPokerMsgField, commandOnly(MP_HISTORY), "08 10 6a 02 08 04"));
    EXPECT_TRUE(AreaEnvelope::roundTrips(kMiniPokerCmd, kMiniPokerMsgField, spinInGold(),
                                         "08 10 6a 09 08 02 1a 05 08 00 10 e8 07"));
}

TEST(MiniPokerProto, RefusesOnlyAMissingOrUnknownCommand) {
    const auto* proto = &MiniPokerMessage::default_instance();
    // None of the payload types, borrowed ones included, has a required field, so empty payloads
    // and empty list entries pass. Only the command can cause a refusal, either by being absent or
    // by having a number outside 1 to 5, which counts as absent. The stray field 1 in the last row
    // is undeclared and does not stop the parse.
    WC::runDecodeCases({
        {"empty bytes: no command", proto, "", false},
        {"spin without command", proto, "1a 05 08 00 10 e8 07", false},
        {"command 6 is not a command", proto, "08 06", false},
        {"command 0 is not a command", proto, "08 00", false},
        {"command 5, the last one", proto, "08 05", true},
        {"empty result and history row", proto, "08 03 22 00 2a 00", true},
        {"empty reward", proto, "08 01 12 02 0a 00", true},
        {"jackpot payload with a stray field 1", proto, "08 05 32 02 08 05", true},
    });
}

TEST(MiniPokerProto, UnknownEnumValuesReadAsDefaults) {
    auto handTwelve = parseHex<MiniPokerResultMessage>("18 0c");
    // Hand 12 is above the last listed value, 9, so the getter falls back to MP_NONE. To tell this
    // from a real MP_NONE, has_type must be checked.
    EXPECT_EQ(handTwelve.type(), MP_NONE);
    EXPECT_FALSE(handTwelve.has_type());
    // The number is still written back unchanged, so decoding and encoding again does not lose a
    // hand that this schema does not list.
    EXPECT_EQ(WC::encodeHex(handTwelve), "18 0c");

    // JackpotResult has no 0: a 0 on the wire is as unknown as a 7.
    struct Row {
        const char* name;
        const char* hex;
    };
    // Listed multipliers run from 1 to 5, so one row lies below the range and one above. Both read
    // as MPJ_NORMAL, the first listed value.
    for (const Row& row : {Row{"data answer, multiplier 7", "28 07"}, Row{"data answer, multiplier 0", "28 00"}}) {
        SCOPED_TRACE(row.name);
        auto data = parseHex<MiniPokerGetDataMessage>(row.hex);
        EXPECT_FALSE(data.has_jackpotresult());
        EXPECT_EQ(data.jackpotresult(), MPJ_NORMAL);
    }
    auto result = parseHex<MiniPokerResultMessage>("40 00");
    EXPECT_EQ(result.typejackpotresult(), MPJ_NORMAL);
    // The same holds for field 8 of the result: the 0 is kept aside as the pair {8, 0}.
    EXPECT_EQ(SchemaProbe::unknownVarints(result), (SchemaProbe::UnknownVarints{{8, 0}}));

    // An unknown hand leaves the pay table one row shorter, unpacked or packed.
    for (const char* hex : {"20 01 20 0a 20 02", "22 03 01 0a 02"}) {
        SCOPED_TRACE(hex);
        auto reward = parseHex<MiniPokerReward>(hex);
        // types(1) below needs two entries, so a wrong size must end the test first. The input
        // held 1, 10 and 2; with 10 set aside, MP_2DOI moves from index 2 to index 1, while an
        // amounts list in the same reward would keep its full length.
        ASSERT_EQ(reward.types_size(), 2);
        EXPECT_EQ(reward.types(0), MP_DOI_HON_J);
        EXPECT_EQ(reward.types(1), MP_2DOI);
    }
}

TEST(MiniPokerProto, NumberListsArriveUnpackedOrPackedAndLeaveUnpacked) {
    // Tags 22 and 2a mark packed lists. The second has length 0c (12): two bytes for 2000 and ten
    // for -1, so a packed element can be longer than one byte and the length does not give the
    // count.
    auto reward = parseHex<MiniPokerReward>("22 02 01 09 2a 0c d0 0f ff ff ff ff ff ff ff ff ff 01");
    EXPECT_EQ(reward.winmoney(1), -1);
    EXPECT_EQ(WC::encodeHex(reward), "20 01 20 09 28 d0 0f 28 ff ff ff ff ff ff ff ff ff 01");

    // Both lists lose their length prefix and gain a tag for each number, 28 for cards and 30 for
    // highlights, while the order stays as received.
    auto result = parseHex<MiniPokerResultMessage>("2a 05 28 03 0c 07 33 32 02 0c 28");
    EXPECT_EQ(WC::encodeHex(result), "28 28 28 03 28 0c 28 07 28 33 30 0c 30 28");
}

TEST(MiniPokerProto, AbsentPartsReadAsDefaults) {
    const MiniPokerMessage& empty = MiniPokerMessage::default_instance();
    // MP_GET_DATA is 1, not 0: the default is the first listed value, since this enum has no 0. An
    // empty message therefore looks like a data request unless has_command is checked.
    EXPECT_EQ(empty.command(), MP_GET_DATA);
    EXPECT_EQ(empty.getdatamsg().jackpotresult(), MPJ_NORMAL);
    EXPECT_EQ(empty.getdatamsg().rewards_size(), 0);
    // An absent money type reads as free money, so a sender who means PAID_MONEY has to set it.
    EXPECT_EQ(empty.startmsg().moneytype(), FREE_MONEY);
    EXPECT_EQ(empty.resultmsg().type(), MP_NONE);
    EXPECT_EQ(empty.resultmsg().typejackpotresult(), MPJ_NORMAL);
    EXPECT_EQ(empty.updatejackpotmsg().currentjackpot(), 0);
    EXPECT_EQ(MiniPokerReward::default_instance().moneytype(), FREE_MONEY);
}

TEST(MiniPokerProto, FileDeclaresItsTypesInOrderAndTheEnumValues) {
    const auto* file = MiniPokerMessage::descriptor()->file();
    EXPECT_EQ(file->name(), "minipoker.proto");
    EXPECT_EQ(file->package(), "");
    // The second import supplies the borrowed history and jackpot types, so a change in
    // slotmachine.proto can break the byte cases above.
    EXPECT_EQ(SchemaProbe::imports(file), (std::vector<std::string>{"data.proto", "slotmachine.proto"}));
    EXPECT_EQ(SchemaProbe::messageNames(file),
              (std::vector<std::string>{"MiniPokerReward", "MiniPokerGetDataMessage", "MiniPokerStartMessage",
                                        "MiniPokerResultMessage", "MiniPokerMessage"}));
    EXPECT_EQ(SchemaProbe::enumNames(file), (std::vector<std::string>{"MiniPokerCommand", "JackpotResult", "MPType"}));
    EXPECT_EQ(SchemaProbe::enumValues(MiniPokerCommand_descriptor()),
              (SchemaProbe::EnumValues{
                  {"MP_GET_DATA", 1}, {"MP_START", 2}, {"MP_RESULT", 3}, {"MP_HISTORY", 4}, {"MP_UPDATE_JACKPOT", 5}}));
    // Moving another value to the front of JackpotResult would change what an absent or unknown
    // multiplier reads as.
    EXPECT_EQ(SchemaProbe::enumValues(JackpotResult_descriptor()),
              (SchemaProbe::EnumValues{{"MPJ_NORMAL", 1}, {"MPJ_X2", 2}, {"MPJ_X3", 3}, {"MPJ_X4", 4}, {"MPJ_X5", 5}}));
    EXPECT_EQ(SchemaProbe::enumValues(MPType_descriptor()), (SchemaProbe::EnumValues{{"MP_NONE", 0},
                                                                                     {"MP_DOI_HON_J", 1},
                                                                                     {"MP_2DOI", 2},
                                                                                     {"MP_SAM", 3},
                                                                                     {"MP_SANH", 4},
                                                                                     {"MP_THUNG", 5},
                                                                                     {"MP_CU_LU", 6},
                                                                                     {"MP_TU_QUY", 7},
                                                                                     {"MP_THUNG_PHA_SANH", 8},
                                                                                     {"MP_THUNG_PHA_SANH_J", 9}}));
}

}  // namespace
