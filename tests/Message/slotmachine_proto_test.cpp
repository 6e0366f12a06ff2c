/*
 * Pins the slot machine messages to exact wire bytes in both directions. Messages filled through
 * their setters are compared with hex strings, while several later tests parse hex and look at
 * what was kept, set aside or refused; the last one checks names and numbers through descriptors.
 * One builder supplies the same spin to the encoding table and to the envelope test, so a change
 * to it alters two expected strings. The tests share no mutable state and can run in any order.
 */
#include <gtest/gtest.h>

#include "Message/AreaEnvelope.h"
#include "Message/ParseHex.h"
#include "Message/SchemaProbe.h"
#include "slotmachine.pb.h"
#include "support/WireConformance.h"

namespace {

// Goes into field 1 of the envelope, where 14 appears as 08 0e.
constexpr int kSlotMachineCmd = 14;
// A length-delimited field 11 has the tag 11 * 8 + 2 = 90, the 5a of the expected envelope.
constexpr int kSlotMachineMsgField = 11;

using WC = WireConformance;

// Encodes to 11 bytes: 2 for the command, 2 for the tag and length of the start message, 7 for its
// content.
SlotMachineMessage spinInGold() {
    SlotMachineMessage m;
    m.set_command(SLM_START_V2);
    SlotMachineStartMessage* s = m.mutable_startmsg();
    // FREE_MONEY is 0, yet setting it marks the field present, so 08 00 goes on the wire. Without
    // the call the message would be two bytes shorter, although moneytype() would read the same.
    s->set_moneytype(FREE_MONEY);
    s->set_numline(25);
    // 500 takes two varint bytes: the low seven bits are 116, written f4 with the continuation
    // bit, and the remaining 3 follows as 03.
    s->set_betmoney(500);
    return m;
}

TEST(SlotMachineProto, EncodesEveryMessageToItsWireBytes) {
    // A row holds a label, a builder and the expected hex. Fields leave in field-number order
    // whatever the order of the setters, so the hex can be read against the schema's numbers.
    WC::runWireCases({
        {"jackpot poll payload: no field 1",
         WC::make<SlotMachineUpdateJackpotMessage>([](SlotMachineUpdateJackpotMessage& m) {
             // The payload starts at field 2, tag 10. The bet of 1000 is 7 * 128 + 104, hence e8
             // 07.
             m.set_moneytype(PAID_MONEY);
             m.set_betmoney(1000);
         }),
         "10 01 18 e8 07"},
        {"jackpot poll", WC::make<SlotMachineMessage>([](SlotMachineMessage& m) {
             m.set_command(SLM_UPDATE_JACKPOT);
             // The first call creates the payload and the second returns the same one, so both
             // values land in a single 5-byte message under tag 3a.
             m.mutable_updatejackpotmsg()->set_moneytype(PAID_MONEY);
             m.mutable_updatejackpotmsg()->set_betmoney(1000);
         }),
         "08 07 3a 05 10 01 18 e8 07"},
        {"game data request", WC::make<SlotMachineMessage>([](SlotMachineMessage& m) { m.set_command(SLM_GET_DATA); }),
         "08 01"},
        {"history request", WC::make<SlotMachineMessage>([](SlotMachineMessage& m) { m.set_command(SLM_HISTORY); }),
         "08 06"},
        {"spin in gold, 25 lines at 500: moneyType 0 is written",
         WC::make<SlotMachineMessage>([](SlotMachineMessage& m) { m = spinInGold(); }),
         "08 08 1a 07 08 00 10 19 18 f4 03"},
        {"box pick payload", WC::make<SlotMachineMiniGame>([](SlotMachineMiniGame& m) { m.set_selectedindex(3); }),
         "08 03"},
        {"pick of box 3", WC::make<SlotMachineMessage>([](SlotMachineMessage& m) {
             m.set_command(SLM_MINIGAME_SELECT_ITEM);
             m.mutable_minigamemsg()->set_selectedindex(3);
         }),
         "08 04 2a 02 08 03"},
        {"pick of gift 1", WC::make<SlotMachineMessage>([](SlotMachineMessage& m) {
             m.set_command(SLM_MINIGAME_SELECT_GIFT);
             m.mutable_minigamemsg()->set_selectedindex(1);
         }),
         "08 05 2a 02 08 01"},
        {"jackpot answer, every field; a jackpot past 32 bits", WC::make<SlotMachineMessage>([](SlotMachineMessage& m) {
             m.set_command(SLM_UPDATE_JACKPOT);
             SlotMachineUpdateJackpotMessage* j = m.mutable_updatejackpotmsg();
             j->set_moneytype(PAID_MONEY);
             j->set_betmoney(1000);
             // Needs a 64-bit field: 5000000000 exceeds 2^32 and fills five varint bytes, 80 e4 97
             // d0 12.
             j->set_currentjackpot(5000000000LL);
             j->set_ccu(321);
         }),
         "08 07 3a 0e 10 01 18 e8 07 20 80 e4 97 d0 12 28 c1 02"},
        {"game data, every field; bets and jackpots past 32 bits",
         WC::make<SlotMachineMessage>([](SlotMachineMessage& m) {
             m.set_command(SLM_GET_DATA);
             SlotMachineGetDataMessage* d = m.mutable_getdatamsg();
             d->add_items(APPLE);
             // Repeated enums are written unpacked, one tag per element: 08 00 08 0a for these two
             // symbols.
             d->add_items(JACKPOT);
             d->add_moneytype(FREE_MONEY);
             d->add_moneytype(PAID_MONEY);
             d->add_betmoney(100);
             d->add_betmoney(3000000000LL);
             d->add_currentjackpot(50000);
             d->add_currentjackpot(9000000000LL);
             d->set_mintimeanimation(1);
             d->set_maxtimeanimation(3);
             // Elements of a repeated field have no presence of their own, so a zero is still
             // written, as 38 00, and keeps the 2 in second place.
             d->add_currentfreeplay(0);
             d->add_currentfreeplay(2);
         }),
         "08 01 12 22 08 00 08 0a 10 00 10 01 18 64 18 80 bc c1 96 0b 20 d0 86 03 20 80 b4 c4 c3 21 28 01 30 03"
         " 38 00 38 02"},
        {"spin result, every field; a free spin; bonus symbols",
         WC::make<SlotMachineMessage>([](SlotMachineMessage& m) {
             m.set_command(SLM_RESULT);
             SlotMachineResultMessage* r = m.mutable_resultmsg();
             SlotMachineResultInfo* paid = r->add_result();
             paid->add_linewin(0);
             paid->add_linewin(24);
             paid->add_moneywin(100);
             paid->add_moneywin(5000000000LL);
             paid->set_moneytype(PAID_MONEY);
             paid->set_currentjackpot(7000000000LL);
             // The stops keep their insertion order on the wire: 28 00 28 0a 28 05 28 03 28 01.
             for (int stop : {0, 10, 5, 3, 1}) paid->add_resultindex(stop);
             paid->set_jackpot(true);
             paid->set_bigwin(true);
             paid->add_col1(APPLE);
             paid->add_col1(GRAPE);
             paid->add_col2(ORANGE);
             paid->add_col3(STRAWBERRY);
             paid->add_col4(WATER_MELON);
             paid->add_col5(CHERRY);
             paid->add_col5(SEVEN);
             // Money type, jackpot and columns stay unset here, so the entry shrinks to five bytes
             // after its tag and length.
             SlotMachineResultInfo* free = r->add_result();
             free->add_linewin(6);
             free->add_moneywin(250);
             // The bonus symbols belong to the result message, not to either entry, so they follow
             // both entries as 10 07 10 08 10 09.
             r->add_itemminigame(WILD);
             r->add_itemminigame(SCATTER);
             r->add_itemminigame(BONUS);
         }),
         "08 03 22 3f 0a 30 08 00 08 18 10 64 10 80 e4 97 d0 12 18 01 20 80 8c ee 89 1a 28 00 28 0a 28 05 28 03"
         " 28 01 30 01 38 01 40 00 40 01 48 02 50 03 58 04 60 05 60 06 0a 05 08 06 10 fa 01 10 07 10 08 10 09"},
        {"bonus pick answer, every field", WC::make<SlotMachineMessage>([](SlotMachineMessage& m) {
             m.set_command(SLM_MINIGAME_SELECT_ITEM);
             SlotMachineMiniGame* g = m.mutable_minigamemsg();
             g->set_selectedindex(11);
             // X20 has the enum number 9, so the byte is 09 and not 14, the hex for 20.
             g->set_result(X20);
             g->set_moneytype(PAID_MONEY);
             g->set_winmoney(4000000000LL);
         }),
         "08 04 2a 0c 08 0b 10 09 18 01 20 80 d0 ac f3 0e"},
        {"history answer: a full row and an empty one", WC::make<SlotMachineMessage>([](SlotMachineMessage& m) {
             m.set_command(SLM_HISTORY);
             SlotHistory* row = m.add_history();
             row->set_username("u");
             row->set_betmoney(3000000000LL);
             // An explicit zero win is still sent, as 18 00.
             row->set_winmoney(0);
             row->set_moneytype(PAID_MONEY);
             row->set_time("t");
             row->set_session("s");
             row->set_desc("d");
             // A row with nothing set counts as an element and takes two bytes, 32 00.
             m.add_history();
         }),
         "08 06 32 16 0a 01 75 10 80 bc c1 96 0b 18 00 20 01 2a 01 74 32 01 73 3a 01 64 32 00"},
    });
}

TEST(SlotMachineProto, SpinTravelsInTheSlotMachineFieldOfTheEnvelope) {
    // The envelope puts four bytes in front of the spin: 08 0e for the area, then 5a 0b for field
    // 11 and its length of 11.
    EXPECT_TRUE(AreaEnvelope::roundTrips(kSlotMachineCmd, kSlotMachineMsgField, spinInGold(),
                                         "08 0e 5a 0b 08 08 1a 07 08 00 10 19 18 f4 03"));
}

TEST(SlotMachineProto, RefusesOnlyAMissingOrUnknownCommand) {
    // The prototype tells the decoder which type to parse, and the flag says whether decoding must
    // succeed. A command outside 1 to 8 is treated as an unknown field, which leaves the required
    // command missing, so 0 and 9 fail just as empty bytes do. Unknown symbols and empty
    // sub-messages pass because nothing required is missing inside them.
    const auto* proto = &SlotMachineMessage::default_instance();
    WC::runDecodeCases({
        {"empty bytes: no command", proto, "", false},
        {"jackpot payload without command", proto, "3a 02 10 01", false},
        {"command 9 is not a command", proto, "08 09", false},
        {"command 0 is not a command", proto, "08 00", false},
        {"command 8 decodes (the client ignores it)", proto, "08 08", true},
        {"command 2 decodes (the client ignores it)", proto, "08 02", true},
        {"empty game data", proto, "08 01 12 00", true},
        {"result entry with no fields", proto, "08 03 22 02 0a 00", true},
        {"empty pick answer and empty history row", proto, "08 04 2a 00 32 00", true},
        {"unknown symbol 11 in items", proto, "08 01 12 02 08 0b", true},
        {"field 1 inside the jackpot payload", proto, "08 07 3a 02 08 05", true},
    });
}

TEST(SlotMachineProto, UnknownEnumValuesAreSetAsideAndWrittenBack) {
    // A pick answer whose result is 10 reads as a bomb.
    auto pick = parseHex<SlotMachineMiniGame>("10 0a 08 03");
    // MiniGameResultType runs from 1 to 9, so 10 leaves the field unset and the getter falls back
    // to the first declared value. has_result() is what tells this apart from a real bomb.
    EXPECT_FALSE(pick.has_result());
    EXPECT_EQ(pick.result(), BOOM);
    EXPECT_EQ(pick.selectedindex(), 3);
    // Known fields are written first and the kept unknown one after them, so the two byte pairs
    // swap places.
    EXPECT_EQ(WC::encodeHex(pick), "08 03 10 0a");

    auto history = parseHex<SlotHistory>("20 02");
    EXPECT_EQ(history.moneytype(), FREE_MONEY);
    // The value is not lost: field 4 with value 2 sits among the unknown fields.
    EXPECT_EQ(SchemaProbe::unknownVarints(history), (SchemaProbe::UnknownVarints{{4, 2}}));

    // Unpacked: the element leaves the list, and the later ones move up.
    auto data = parseHex<SlotMachineGetDataMessage>("08 0a 08 0b 08 00 10 00 10 02 10 01");
    // The input lists symbols 10, 11, 0 and money types 0, 2, 1; 11 and 2 drop out, leaving two in
    // each list. The size is asserted first because the indexed read below needs the second
    // element.
    ASSERT_EQ(data.items_size(), 2);
    EXPECT_EQ(data.items(1), APPLE);
    ASSERT_EQ(data.moneytype_size(), 2);
    EXPECT_EQ(data.moneytype(1), PAID_MONEY);
    // Both rejected values come back at the end, so their place within the original lists is gone.
    EXPECT_EQ(WC::encodeHex(data), "08 0a 08 00 10 00 10 01 08 0b 10 02");

    // Packed: the list is one shorter as well.
    auto info = parseHex<SlotMachineResultInfo>("52 03 00 0b 01");
    // Tag 52 is field 10 as a length-delimited run of three one-byte values: 0, 11 and 1.
    ASSERT_EQ(info.col3_size(), 2);
    EXPECT_EQ(info.col3(0), APPLE);
    EXPECT_EQ(info.col3(1), GRAPE);
}

TEST(SlotMachineProto, JackpotPayloadKeepsAStrayField1AfterItsOwnFields) {
    // The message declares no field 1, so 08 05 is kept as unknown and parsing goes on with the
    // fields behind it.
    auto jackpot = parseHex<SlotMachineUpdateJackpotMessage>("08 05 10 01 18 e8 07");
    EXPECT_EQ(jackpot.moneytype(), PAID_MONEY);
    EXPECT_EQ(jackpot.betmoney(), 1000);
    EXPECT_EQ(WC::encodeHex(jackpot), "10 01 18 e8 07 08 05");
}

TEST(SlotMachineProto, NumberAndSymbolListsArriveUnpackedOrPackedAndLeaveUnpacked) {
    // Packed input spends one tag and one length per list (0a 02 00 0a), while the output repeats
    // the tag for each element (08 00 08 0a). Protobuf parsers accept both forms for repeated
    // numbers and enums, whichever one the schema writes.
    auto data = parseHex<SlotMachineGetDataMessage>(
        "0a 02 00 0a 12 02 00 01 1a 06 64 80 bc c1 96 0b 22 08 d0 86 03 80 b4 c4 c3 21 3a 02 00 02");
    EXPECT_EQ(WC::encodeHex(data),
              "08 00 08 0a 10 00 10 01 18 64 18 80 bc c1 96 0b 20 d0 86 03 20 80 b4 c4 c3 21 38 00 38 02");

    // Unpacking makes the entry grow from 1b (27) to 1e (30) bytes. The five stops account for it:
    // 7 bytes packed, 10 unpacked. A list of two one-byte values costs 4 bytes either way.
    auto result = parseHex<SlotMachineResultMessage>(
        "0a 1b 0a 02 00 18 12 06 64 80 e4 97 d0 12 2a 05 00 0a 05 03 01 42 02 00 01 62 02 05 06 12 02 07 08");
    EXPECT_EQ(WC::encodeHex(result),
              "0a 1e 08 00 08 18 10 64 10 80 e4 97 d0 12 28 00 28 0a 28 05 28 03 28 01 40 00 40 01 60 05 60 06"
              " 10 07 10 08");
}

TEST(SlotMachineProto, AbsentPartsReadAsDefaults) {
    // Getters of an unset sub-message return its default instance, so the chained reads need no
    // null check. An enum without a declared default reads as its first listed value, which is why
    // SLM_GET_DATA and BOOM appear although both are number 1.
    const SlotMachineMessage& empty = SlotMachineMessage::default_instance();
    EXPECT_EQ(empty.command(), SLM_GET_DATA);
    EXPECT_EQ(empty.getdatamsg().moneytype_size(), 0);
    EXPECT_EQ(empty.startmsg().moneytype(), FREE_MONEY);
    EXPECT_EQ(empty.minigamemsg().result(), BOOM);
    EXPECT_EQ(empty.minigamemsg().winmoney(), 0);
    EXPECT_EQ(empty.updatejackpotmsg().moneytype(), FREE_MONEY);
    EXPECT_EQ(SlotHistory::default_instance().moneytype(), FREE_MONEY);
}

TEST(SlotMachineProto, FileDeclaresItsTypesInOrderAndTheEnumValues) {
    const auto* file = SlotMachineMessage::descriptor()->file();
    EXPECT_EQ(file->name(), "slotmachine.proto");
    EXPECT_EQ(file->package(), "");
    EXPECT_EQ(SchemaProbe::imports(file), (std::vector<std::string>{"data.proto"}));
    // Messages and enums are compared as ordered lists, so moving a declaration in the schema
    // fails here even though the wire bytes stay the same.
    EXPECT_EQ(SchemaProbe::messageNames(file),
              (std::vector<std::string>{"SlotMachineUpdateJackpotMessage", "SlotHistory", "SlotMachineGetDataMessage",
                                        "SlotMachineStartMessage", "SlotMachineResultInfo", "SlotMachineResultMessage",
                                        "SlotMachineMiniGame", "SlotMachineMessage"}));
    EXPECT_EQ(SchemaProbe::enumNames(file),
              (std::vector<std::string>{"SlotMachineCommand", "SlotMachineItem", "MiniGameResultType"}));
    // Numbering starts at 1, which is why a command of 0 is refused above.
    EXPECT_EQ(SchemaProbe::enumValues(SlotMachineCommand_descriptor()),
              (SchemaProbe::EnumValues{{"SLM_GET_DATA", 1},
                                       {"SLM_START", 2},
                                       {"SLM_RESULT", 3},
                                       {"SLM_MINIGAME_SELECT_ITEM", 4},
                                       {"SLM_MINIGAME_SELECT_GIFT", 5},
                                       {"SLM_HISTORY", 6},
                                       {"SLM_UPDATE_JACKPOT", 7},
                                       {"SLM_START_V2", 8}}));
    // The values run from 0 to 10 without a gap, so the 11 used above is the first unknown symbol.
    EXPECT_EQ(SchemaProbe::enumValues(SlotMachineItem_descriptor()), (SchemaProbe::EnumValues{{"APPLE", 0},
                                                                                              {"GRAPE", 1},
                                                                                              {"ORANGE", 2},
                                                                                              {"STRAWBERRY", 3},
                                                                                              {"WATER_MELON", 4},
                                                                                              {"CHERRY", 5},
                                                                                              {"SEVEN", 6},
                                                                                              {"WILD", 7},
                                                                                              {"SCATTER", 8},
                                                                                              {"BONUS", 9},
                                                                                              {"JACKPOT", 10}}));
    // The numbers are positions, not multipliers: X2 is 3, X10 is 7 and X20 is 9.
    EXPECT_EQ(
        SchemaProbe::enumValues(MiniGameResultType_descriptor()),
        (SchemaProbe::EnumValues{
            {"BOOM", 1}, {"X1", 2}, {"X2", 3}, {"X3", 4}, {"X4", 5}, {"X5", 6}, {"X10", 7}, {"X15", 8}, {"X20", 9}}));
}

}  // namespace
