/*
 * Pins the wire format of the TL messages, so that a changed field number, type or label shows up
 * as a failing test. The byte cases run from a message filled in by a lambda to its expected hex,
 * the decode cases from hex to whether the parse is accepted. Two further tests cover default
 * values and the packed form of a repeated field, and the last compares the compiled descriptor
 * with names and numbers written out here. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Message/SchemaProbe.h"
#include "support/WireConformance.h"
#include "tl.pb.h"

namespace {

// Cards are appended to whatever the hand already holds, so pass a fresh CardInfo. With an empty
// list the user id is still set, which keeps the hand present on the wire: user 100 without cards
// is 08 64.
void addCards(CardInfo* info, int userid, std::initializer_list<int> cards) {
    info->set_userid(userid);
    for (int card : cards) info->add_cards(card);
}

}  // namespace

// A tag byte is the field number times 8 plus the wire type. In the second case 42 is field 8,
// length-delimited, and the 08 after it counts the bytes of the move message. Inside, 0A 06 opens
// the hand, 08 64 is user 100, and 10 0C 10 0D are cards 12 and 13, each under its own tag because
// the list is not packed.
TEST(TlProto, EncodesEveryMessageToItsExactBytes) {
    WireConformance::runWireCases({
        {"pass request in room 3", WireConformance::make<TLMessage>([](TLMessage& m) {
             m.set_command(TL_SKIP);
             m.set_roomid(3);
         }),
         "08 04 10 03"},
        {"user 100 plays cards 12 and 13 in room 7", WireConformance::make<TLMessage>([](TLMessage& m) {
             m.set_command(TL_MOVE);
             m.set_roomid(7);
             addCards(m.mutable_movemsg()->mutable_cardinfo(), 100, {12, 13});
         }),
         "08 03 10 07 42 08 0A 06 08 64 10 0C 10 0D"},
        {"play request with no raised card keeps an empty card list",
         WireConformance::make<TLMessage>([](TLMessage& m) {
             m.set_command(TL_MOVE);
             m.set_roomid(7);
             addCards(m.mutable_movemsg()->mutable_cardinfo(), 100, {});
         }),
         "08 03 10 07 42 04 0A 02 08 64"},
        {"room-list request of a new controller carries room -1", WireConformance::make<TLMessage>([](TLMessage& m) {
             m.set_command(TL_COMMON);
             // A negative int32 is sign-extended to 64 bits before it becomes a varint, so -1
             // takes ten bytes: nine FF and a last 01.
             m.set_roomid(-1);
             m.mutable_commonmsg()->set_command(GET_LIST_ROOM);
         }),
         "08 01 10 FF FF FF FF FF FF FF FF FF 01 1A 02 08 01"},
        {"deal with a log id above 32 bits", WireConformance::make<TLMessage>([](TLMessage& m) {
             m.set_command(TL_START);
             m.set_roomid(2);
             TLStartMessage* start = m.mutable_startmsg();
             start->set_useridmovefirst(5);
             // Card 0 still goes out, as 10 00, because elements of a repeated field are written
             // even when they are zero.
             addCards(start->mutable_mycard(), 5, {0});
             // This is 2^32 + 5, which a 32-bit field would cut down to 5. Varints put the low
             // seven bits first: 85 holds the 5, three 80 add nothing, and 10 adds 16 * 2^28.
             start->set_logid(4294967301LL);
         }),
         "08 02 10 02 2A 0E 08 05 12 04 08 05 10 00 18 85 80 80 80 10"},
        {"pass from the server closing the round", WireConformance::make<TLMessage>([](TLMessage& m) {
             m.set_command(TL_SKIP);
             m.set_roomid(2);
             m.mutable_skipmsg()->set_uidskip(9);
             m.mutable_skipmsg()->set_nextturn(10);
             m.mutable_skipmsg()->set_isnewround(true);
         }),
         "08 04 10 02 22 06 08 09 10 0A 18 01"},
        {"server play with next turn and punishing combination", WireConformance::make<TLMessage>([](TLMessage& m) {
             m.set_command(TL_MOVE);
             m.set_roomid(2);
             TLMoveMessage* move = m.mutable_movemsg();
             addCards(move->mutable_cardinfo(), 1, {48});
             move->set_nextturn(2);
             move->set_typecard(5);
         }),
         "08 03 10 02 42 0A 0A 04 08 01 10 30 10 02 18 05"},
        {"early finish with a result and the hands shown", WireConformance::make<TLMessage>([](TLMessage& m) {
             m.set_command(TL_FORCE_FINISH);
             m.set_roomid(2);
             m.mutable_finishmsg()->set_userid(1);
             m.mutable_finishmsg()->set_rank(5);
             addCards(m.add_cardinfo(), 1, {});
         }),
         "08 05 10 02 32 04 08 01 10 05 3A 02 08 01"},
        {"stop lists one hand per player in order", WireConformance::make<TLMessage>([](TLMessage& m) {
             m.set_command(TL_STOP);
             m.set_roomid(2);
             // Hands are written in the order they were added, so swapping these two calls would
             // swap the two 3A blocks.
             addCards(m.add_cardinfo(), 1, {3});
             addCards(m.add_cardinfo(), 2, {});
         }),
         "08 08 10 02 3A 04 08 01 10 03 3A 02 08 02"},
        {"reload carries the room message and the hand's state", WireConformance::make<TLMessage>([](TLMessage& m) {
             m.set_command(TL_RELOAD);
             m.set_roomid(2);
             m.mutable_commonmsg()->set_command(GET_LIST_ROOM);
             TLReloadMessage* reload = m.mutable_reloadmsg();
             addCards(reload->mutable_cards(), 5, {7});
             reload->set_useridinturn(6);
             reload->set_timeoutremaining(15);
             reload->add_cardinboard(20);
             reload->add_cardinboard(21);
         }),
         "08 06 10 02 1A 02 08 01 4A 0E 0A 04 08 05 10 07 10 06 18 0F 20 14 20 15"},
    });
}

TEST(TlProto, DropsIncompleteGameMessagesWhole) {
    const TLMessage& tl = TLMessage::default_instance();
    // An enum number unknown to the schema, or a known field number with the wrong wire type, is
    // set aside as an unknown field. That leaves a required field unset and fails the parse, while
    // the same stray bytes do no harm once the required field has been read. The check reaches
    // into nested messages, so one incomplete player rejects the whole message.
    WireConformance::runDecodeCases({
        {"pass request", &tl, "08 04 10 03", true},
        {"no command", &tl, "10 03", false},
        {"no room id", &tl, "08 04", false},
        {"command 9 is out of range", &tl, "08 09 10 03", false},
        {"command 0 is out of range", &tl, "08 00 10 03", false},
        {"room id only as a length-delimited field", &tl, "08 04 12 00", false},
        {"room id with a stray length-delimited copy", &tl, "08 04 10 03 12 00", true},
        {"room message without its command", &tl, "08 01 10 03 1A 00", false},
        {"joining players all complete", &tl, "08 01 10 03 1A 12 08 05 32 0E 22 05 08 01 12 01 61 22 05 08 02 12 01 62",
         true},
        {"second joining player without a user name", &tl,
         "08 01 10 03 1A 0F 08 05 32 0B 22 05 08 01 12 01 61 22 02 08 02", false},
        {"undeclared field 10", &tl, "08 04 10 03 50 01", true},
    });
}

TEST(TlProto, AbsentFieldsReadTheirDefaults) {
    TLMessage m;
    // Without a declared default an enum field reads as the first value of its enum, here
    // TL_COMMON with number 1 and not 0.
    EXPECT_EQ(m.command(), TL_COMMON);
    EXPECT_EQ(m.roomid(), 0);
    EXPECT_FALSE(m.skipmsg().isnewround());
    EXPECT_EQ(m.startmsg().logid(), 0);
    EXPECT_EQ(m.movemsg().cardinfo().cards_size(), 0);
}

TEST(TlProto, ReadsPackedBoardCardsAndWritesThemUnpacked) {
    // 22 is field 4 as a length-delimited run holding 14 and 15 hex, cards 20 and 21. Parsers
    // accept both forms of a repeated number, but the writer follows the schema and tags each card
    // with 20.
    auto reload = WireConformance::decode(TLReloadMessage::default_instance(), "22 02 14 15");
    ASSERT_TRUE(reload);
    EXPECT_EQ(WireConformance::encodeHex(*reload), "20 14 20 15");
}

TEST(TlProto, SchemaMatchesTheProtocol) {
    const auto* file = TLMessage::descriptor()->file();
    EXPECT_EQ(file->name(), "tl.proto");
    EXPECT_EQ(SchemaProbe::layout(file),
              "imports: common.proto data.proto | "
              "messages: TLStartMessage TLFinishMessage TLSkipMessage TLReloadMessage TLMoveMessage TLMessage | "
              "enums: TLCommand");
    // With no defaults declared, the values read from absent fields depend on the types and on the
    // order of the enum values.
    EXPECT_TRUE(SchemaProbe::declaredDefaults(file).empty());
    EXPECT_EQ(SchemaProbe::requiredFields(file), (std::vector<std::string>{"TLMessage.command", "TLMessage.roomId"}));
    EXPECT_EQ(SchemaProbe::values(TLCommand_descriptor()),
              "TL_COMMON=1 TL_START=2 TL_MOVE=3 TL_SKIP=4 TL_FORCE_FINISH=5 TL_RELOAD=6 TL_FINISH=7 TL_STOP=8");
}
