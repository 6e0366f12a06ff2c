/*
 * Pins the three-pair game messages to exact wire bytes and to the decoder's rules for incomplete
 * input. One table builds messages through setters, many of them from a common room header, and
 * compares the encoding; a second feeds hex to the decoder and states whether it must be accepted.
 * The remaining tests cover values outside an enum, reads of unset fields, and the schema's names
 * and numbers. The expected bytes rest on those numbers, so a renumbered command shows up in
 * several tests at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Message/SchemaProbe.h"
#include "support/WireConformance.h"
#include "threepair.pb.h"

namespace {

// Sets both required fields, giving 08, the command number, then 10 0C. It returns by value, so a
// case can change its message without touching another.
ThreePairMessage inRoom12(ThreePairCommand command) {
    ThreePairMessage m;
    m.set_command(command);
    m.set_roomid(12);
    return m;
}

}  // namespace

TEST(ThreePairProto, EncodesEveryMessageToItsExactBytes) {
    WireConformance::runWireCases({
        {"draw request writes an empty card record", WireConformance::make<ThreePairMessage>([](ThreePairMessage& m) {
             // The assignment replaces the whole message, so it has to come before the payload is
             // added; the other way round it would wipe the payload.
             m = inRoom12(TP_GET);
             // Called for its side effect: it creates the move message and an empty card record
             // inside it, seen as 2A 02 0A 00.
             m.mutable_movemsg()->mutable_cardinfo();
         }),
         "08 04 10 0C 2A 02 0A 00"},
        {"user 1234 discards card 17", WireConformance::make<ThreePairMessage>([](ThreePairMessage& m) {
             m = inRoom12(TP_MOVE);
             // 1234 is 9 * 128 + 82, so it becomes D2 09.
             m.mutable_movemsg()->mutable_cardinfo()->set_userid(1234);
             // Returns the record created one line above, so card and user id share one five-byte
             // record.
             m.mutable_movemsg()->mutable_cardinfo()->add_cards(17);
         }),
         "08 03 10 0C 2A 07 0A 05 08 D2 09 10 11"},
        {"end of the player's own pass", WireConformance::make<ThreePairMessage>([](ThreePairMessage& m) {
             m = inRoom12(TP_END_ANIMATION);
             m.mutable_endanimation()->set_action(TPA_SKIP);
         }),
         "08 0C 10 0C 5A 02 08 04"},
        {"room request before any room is known carries -1",
         WireConformance::make<ThreePairMessage>([](ThreePairMessage& m) {
             m.set_command(TP_COMMON);
             // A negative room number is sign-extended to 64 bits before encoding, hence ten
             // bytes; room 12 takes one.
             m.set_roomid(-1);
             m.mutable_commonmsg()->set_command(GET_LIST_ROOM);
         }),
         "08 01 10 FF FF FF FF FF FF FF FF FF 01 1A 02 08 01"},
        {"nobody in turn is -1 in ten bytes",
         WireConformance::make<TPReloadMessage>([](TPReloadMessage& m) { m.set_useridinturn(-1); }),
         "10 FF FF FF FF FF FF FF FF FF 01"},
        {"a pass shown for 1.5 s",
         WireConformance::make<TPSkipMessage>([](TPSkipMessage& m) { m.set_timeaction(1.5f); }), "15 00 00 C0 3F"},
        {"deal with open pairs and a 64-bit log id", WireConformance::make<TPStartMessage>([](TPStartMessage& m) {
             m.set_useridmovefirst(1);
             CardInfo* hand = m.add_initcards();
             hand->set_userid(1);
             hand->add_cards(3);
             // Open pairs go to their own list, field 5 of the card record, apart from the cards
             // in field 2.
             hand->add_pairs(4);
             hand->add_pairs(5);
             // 2^32 is the first value past 32 bits: four continuation bytes carry 28 zero bits
             // and the last byte, 10, holds the remaining 16.
             m.set_logid(4294967296LL);
         }),
         "08 01 12 08 08 01 10 03 28 04 28 05 18 80 80 80 80 10"},
        {"win by three consecutive pairs with money and a log request",
         WireConformance::make<TPForceFinishMessage>([](TPForceFinishMessage& m) {
             m.mutable_wininfo()->set_userid(1);
             m.set_type(TP_3_DOI_THONG);
             // Winner and money change are separate sub-messages, so user id 1 is written twice,
             // under tags 0A and 1A.
             m.mutable_updatemoneymsg()->set_userid(1);
             m.mutable_updatemoneymsg()->set_moneyupdate(100);
             m.set_issendlog(true);
         }),
         "0A 02 08 01 10 04 1A 04 08 01 10 64 20 01"},
        {"reload with discards, turn and action", WireConformance::make<TPReloadMessage>([](TPReloadMessage& m) {
             CardInfo* player = m.add_cards();
             player->set_userid(1);
             // The discard is field 4 of the card record, so 20 09 sits inside the record, while
             // the 20 02 at the end is field 4 of the reload itself.
             player->add_movecard(9);
             m.set_useridinturn(1);
             m.set_timeoutremaining(5);
             m.set_action(TPA_GET);
         }),
         "0A 04 08 01 20 09 10 01 18 05 20 02"},
        {"a take with its timings", WireConformance::make<TPEat>([](TPEat& m) {
             m.set_lastuserid(1);
             m.set_lastcardid(2);
             m.set_userideat(3);
             m.set_mypaircardid(4);
             // Floats are four little-endian bytes under wire type 5: 0.5 is 3F000000, written 00
             // 00 00 3F after the tag 5 * 8 + 5 = 2D.
             m.set_timeanimation(0.5f);
             m.set_timedelay(2.0f);
         }),
         "08 01 10 02 18 03 20 04 2D 00 00 00 3F 35 00 00 00 40"},
        {"a pair with the drawn card", WireConformance::make<TPMakePair>([](TPMakePair& m) {
             m.set_userid(1);
             m.set_mycard(2);
             m.set_boardcard(3);
             m.set_timeanimation(1.0f);
         }),
         "08 01 10 02 18 03 25 00 00 80 3F"},
        {"deal", WireConformance::make<ThreePairMessage>([](ThreePairMessage& m) {
             m = inRoom12(TP_START);
             m.mutable_startmsg()->set_useridmovefirst(1);
         }),
         "08 02 10 0C 22 02 08 01"},
        {"reload: room message first, then the hand's state",
         WireConformance::make<ThreePairMessage>([](ThreePairMessage& m) {
             m = inRoom12(TP_RELOAD);
             // The room message is field 3 and the reload state field 6, so the room message would
             // lead in the bytes even if these two setters were swapped.
             m.mutable_commonmsg()->set_command(GET_LIST_ROOM);
             m.mutable_reloadmsg()->set_action(TPA_FIRE);
         }),
         "08 08 10 0C 1A 02 08 01 32 02 20 01"},
        {"viewer state", WireConformance::make<ThreePairMessage>([](ThreePairMessage& m) {
             m = inRoom12(TP_VIEW);
             // Uses the same field 6 as a reload; command 9 instead of 8 tells the two apart.
             m.mutable_reloadmsg()->set_timeoutremaining(5);
         }),
         "08 09 10 0C 32 02 18 05"},
        {"stop carries its content in the finish field",
         WireConformance::make<ThreePairMessage>([](ThreePairMessage& m) {
             m = inRoom12(TP_STOP);
             // The content sits in field 7, tag 3A, and command 10 marks it as a stop.
             m.mutable_forcefinishmsg()->set_issendlog(true);
         }),
         "08 0A 10 0C 3A 02 20 01"},
        {"pair", WireConformance::make<ThreePairMessage>([](ThreePairMessage& m) {
             m = inRoom12(TP_MAKE_PAIR);
             m.mutable_makepair()->set_userid(1);
         }),
         "08 0B 10 0C 42 02 08 01"},
        {"take", WireConformance::make<ThreePairMessage>([](ThreePairMessage& m) {
             m = inRoom12(TP_EAT);
             // Command numbers and field numbers do not match: command 6 uses field 9 here, and
             // the pass below pairs command 5 with field 12.
             m.mutable_eat()->set_userideat(3);
         }),
         "08 06 10 0C 4A 02 18 03"},
        {"next turn: discard", WireConformance::make<ThreePairMessage>([](ThreePairMessage& m) {
             m = inRoom12(TP_NEXT_TURN);
             m.mutable_nextturn()->set_userid(1);
             m.mutable_nextturn()->set_action(TPA_FIRE);
         }),
         "08 0D 10 0C 52 04 08 01 10 01"},
        {"pass", WireConformance::make<ThreePairMessage>([](ThreePairMessage& m) {
             m = inRoom12(TP_SKIP);
             m.mutable_skip()->set_userid(1);
         }),
         "08 05 10 0C 62 02 08 01"},
    });
}

TEST(ThreePairProto, DropsIncompleteGameMessagesWhole) {
    const ThreePairMessage& tp = ThreePairMessage::default_instance();
    // Acceptance is decided for the message as a whole: in the second joining case the first
    // player is complete, yet the missing name of the second refuses everything. Action 6 and hand
    // kind 5 sit in optional enum fields, so they are set aside and the rest decodes. An unknown
    // command is set aside too, but that leaves a required field empty.
    WireConformance::runDecodeCases({
        {"draw request", &tp, "08 04 10 0C 2A 02 0A 00", true},
        {"no command", &tp, "10 0C", false},
        {"no room id", &tp, "08 04", false},
        {"command 14 is out of range", &tp, "08 0E 10 0C", false},
        {"command 0 is out of range", &tp, "08 00 10 0C", false},
        {"room message without its command", &tp, "08 01 10 0C 1A 00", false},
        {"joining players all complete", &tp, "08 01 10 0C 1A 12 08 05 32 0E 22 05 08 01 12 01 61 22 05 08 02 12 01 62",
         true},
        {"second joining player without a user name", &tp,
         "08 01 10 0C 1A 0F 08 05 32 0B 22 05 08 01 12 01 61 22 02 08 02", false},
        {"deal with no hands", &tp, "08 02 10 0C 22 00", true},
        {"reload with no hands", &tp, "08 08 10 0C 1A 02 08 01 32 00", true},
        {"reload action 6", &tp, "08 08 10 0C 1A 02 08 01 32 02 20 06", true},
        {"winning hand kind 5", &tp, "08 0A 10 0C 3A 02 10 05", true},
    });
}

TEST(ThreePairProto, OutOfRangeActionReadsNoneAndIsWrittenBackLast) {
    // Action 6 is one past TPA_MAKE_PAIR. It is printed by field number, behind the known field,
    // although it came first in the bytes.
    EXPECT_EQ(SchemaProbe::decoded(TPReloadMessage::default_instance(), "20 06 10 01"), "useridInTurn: 1 4: 6");
    auto msg = WireConformance::decode(TPReloadMessage::default_instance(), "20 06 10 01");
    // Ends the test on a failed decode, because the next lines dereference the result.
    ASSERT_TRUE(msg);
    // The cast relies on the result having the type of the prototype handed to decode().
    EXPECT_EQ(static_cast<const TPReloadMessage&>(*msg).action(), TPA_NONE);
    EXPECT_EQ(WireConformance::encodeHex(*msg), "10 01 20 06");
}

TEST(ThreePairProto, AbsentFieldsReadTheirDefaults) {
    ThreePairMessage m;
    // No command has number 0, so the unset field reads as the first listed one, number 1. TP_NONE
    // and TPA_NONE come first in their enums and so become defaults without being declared as
    // such.
    EXPECT_EQ(m.command(), TP_COMMON);
    EXPECT_EQ(m.forcefinishmsg().type(), TP_NONE);
    EXPECT_EQ(m.nextturn().action(), TPA_NONE);
    EXPECT_EQ(m.endanimation().action(), TPA_NONE);
    // Reading through an unset sub-message goes to its default instance and does not create it in
    // m.
    EXPECT_EQ(m.skip().timeaction(), 0.0f);
}

TEST(ThreePairProto, SchemaMatchesTheProtocol) {
    const auto* file = ThreePairMessage::descriptor()->file();
    EXPECT_EQ(file->name(), "threepair.proto");
    // Declaration order counts in this string, so moving a message fails the test although its
    // encoding stays the same.
    EXPECT_EQ(SchemaProbe::layout(file),
              "imports: common.proto data.proto | "
              "messages: TPStartMessage TPForceFinishMessage TPReloadMessage TPMoveMessage TPSkipMessage "
              "TPEndAnimation TPNextTurn TPEat TPMakePair ThreePairMessage | "
              "enums: ThreePairCommand ThreePairType TPAction");
    EXPECT_TRUE(SchemaProbe::declaredDefaults(file).empty());
    // Required fields of room messages and joining players belong to the imported files; they are
    // not listed here, though decoding enforces them.
    EXPECT_EQ(SchemaProbe::requiredFields(file),
              (std::vector<std::string>{"ThreePairMessage.command", "ThreePairMessage.roomId"}));
    // The numbers run from 1 to 13, which puts 0 and 14 just outside in the refusal cases.
    EXPECT_EQ(SchemaProbe::values(ThreePairCommand_descriptor()),
              "TP_COMMON=1 TP_START=2 TP_MOVE=3 TP_GET=4 TP_SKIP=5 TP_EAT=6 TP_FORCE_FINISH=7 TP_RELOAD=8 "
              "TP_VIEW=9 TP_STOP=10 TP_MAKE_PAIR=11 TP_END_ANIMATION=12 TP_NEXT_TURN=13");
    EXPECT_EQ(SchemaProbe::values(ThreePairType_descriptor()),
              "TP_NONE=0 TP_THREE_PAIR=1 TP_FULL_HOUSE=2 TP_TU_QUY=3 TP_3_DOI_THONG=4");
    // The list ends at 5, so the 6 used above is the first unknown action.
    EXPECT_EQ(SchemaProbe::values(TPAction_descriptor()),
              "TPA_NONE=0 TPA_FIRE=1 TPA_GET=2 TPA_EAT=3 TPA_SKIP=4 TPA_MAKE_PAIR=5");
}
