/*
 * Fixes the byte layout of minigame.proto from both directions: messages built by setters must
 * encode to given hex, and given hex must be accepted, refused or rewritten in a given way.
 * MiniGameMessage is the root throughout: its required command says what is meant, and the
 * optional parts carry the payload for requests and answers alike. One test wraps it in the outer
 * envelope. The closing tests pin the defaults and the declared types, names and numbers that the
 * byte cases rest on.
 */
#include <gtest/gtest.h>

#include "Message/AreaEnvelope.h"
#include "Message/ParseHex.h"
#include "Message/SchemaProbe.h"
#include "minigame.pb.h"
#include "support/HexBytes.h"
#include "support/WireConformance.h"

namespace {

// The envelope's command number for this game, seen as 08 13 in the envelope test.
constexpr int kMiniGameCmd = 19;
// Field numbers above 15 need a two-byte tag: 16 * 8 + 2 = 130, which is written 82 01.
constexpr int kMiniGameMsgField = 16;

using WC = WireConformance;

TEST(MiniGameProto, EncodesEveryMessageToItsWireBytes) {
    // Rows are name, message and expected hex. The setters may run in any order, since output
    // follows field numbers; only the order of add_ calls within one list matters.
    WC::runWireCases({
        {"bet of 500 on Xiu", WC::make<MiniGameMessage>([](MiniGameMessage& m) {
             m.set_command(TAIXIU_BET);
             // The position in the list is the side: slot 0 is Tai and slot 1 is Xiu. Both stakes
             // are sent, the unused one as 0, because leaving it out would move the 500 into slot
             // 0. The value 500 is f4 03, or 116 + 3 * 128.
             m.mutable_betmsg()->add_betdata(0);
             m.mutable_betmsg()->add_betdata(500);
         }),
         "08 01 12 05 08 00 08 f4 03"},
        {"bet of 500 on Tai", WC::make<MiniGameMessage>([](MiniGameMessage& m) {
             m.set_command(TAIXIU_BET);
             m.mutable_betmsg()->add_betdata(500);
             m.mutable_betmsg()->add_betdata(0);
         }),
         "08 01 12 05 08 f4 03 08 00"},
        {"round state request", WC::make<MiniGameMessage>([](MiniGameMessage& m) { m.set_command(TAIXIU_GET_DATA); }),
         "08 03"},
        {"refresh request", WC::make<MiniGameMessage>([](MiniGameMessage& m) { m.set_command(TAIXIU_UPDATE_DATA); }),
         "08 05"},
        {"history request", WC::make<MiniGameMessage>([](MiniGameMessage& m) { m.set_command(TAIXIU_HISTORY); }),
         "08 06"},
        {"chart request", WC::make<MiniGameMessage>([](MiniGameMessage& m) { m.set_command(TAIXIU_CHART); }), "08 08"},
        {"round state, every field; a total past 32 bits; freePlay 0 still written",
         WC::make<MiniGameMessage>([](MiniGameMessage& m) {
             // The same command serves as request and answer; the answer is the one that carries
             // taixiuData.
             m.set_command(TAIXIU_GET_DATA);
             MiniGameData* d = m.mutable_taixiudata();
             // The player's own stakes reuse the bet message inside the round state, with only its
             // betData filled.
             d->mutable_betmsg()->add_betdata(100);
             d->mutable_betmsg()->add_betdata(0);
             d->add_history(0);
             d->add_history(1);
             d->set_remainbettime(45);
             d->set_remainnextround(10);
             d->set_totalbettime(60);
             d->add_totalplayer(3);
             d->add_totalplayer(4);
             // Five billion takes five varint bytes, 80 e4 97 d0 12, and would be cut if the
             // totals were 32-bit.
             d->add_totalbetgold(5000000000LL);
             d->add_totalbetgold(7);
             for (int amount = 1; amount <= 5; ++amount) d->add_settingdata(amount);
             // A set field is written even at 0, giving 48 00, so a receiver can tell a sent 0
             // from a value that was left out.
             d->set_freeplay(0);
             d->set_session("s1");
             d->set_stage(2);
             d->set_remainresultgame(15);
             d->add_dicevalue(1);
             d->add_dicevalue(6);
             d->add_dicevalue(3);
             d->set_historyurl("h");
         }),
         "08 03 1a 39 0a 04 08 64 08 00 10 00 10 01 18 2d 20 0a 28 3c 30 03 30 04 38 80 e4 97 d0 12 38 07"
         " 40 01 40 02 40 03 40 04 40 05 48 00 52 02 73 31 58 02 60 0f 68 01 68 06 68 03 72 01 68"},
        {"bet answer, every field; balance and total past 32 bits", WC::make<MiniGameMessage>([](MiniGameMessage& m) {
             m.set_command(TAIXIU_BET);
             // The answer travels in the same type as the bet and adds fields 2 to 5 to the
             // stakes, so here too the command alone does not separate request from answer.
             MiniGameBetMessage* b = m.mutable_betmsg();
             b->add_betdata(0);
             b->add_betdata(500);
             b->set_deltamoney(500);
             // Three billion is above the signed 32-bit maximum of 2147483647. Narrowed to int32
             // it would become negative and take ten bytes instead of five.
             b->set_curmoney(3000000000LL);
             b->add_totalplayer(2);
             b->add_totalplayer(1);
             b->add_totalbetgold(10000);
             // Exactly 2^32, the first value that needs more than 32 unsigned bits; its low 32
             // bits are all zero, so a cut would show as 0.
             b->add_totalbetgold(4294967296LL);
         }),
         "08 01 12 1b 08 00 08 f4 03 10 f4 03 18 80 bc c1 96 0b 20 02 20 01 28 90 4e 28 80 80 80 80 10"},
        {"round result, every field; a loss is a negative 64-bit varint",
         WC::make<MiniGameMessage>([](MiniGameMessage& m) {
             m.set_command(TAIXIU_RESULT);
             MiniGameResultMessage* r = m.mutable_resultmsg();
             r->add_dicevalue(2);
             r->add_dicevalue(5);
             r->add_dicevalue(6);
             // Plain varints have no short form for negatives: -1500 is sign-extended to 64 bits
             // and takes ten bytes, a4 f4 ff and so on up to 01.
             r->set_deltagold(-1500);
             r->add_betdata(0);
             r->add_betdata(500);
             r->set_time("t");
             r->set_endgold(3000000000LL);
             r->set_timeanimation(5);
         }),
         "08 04 2a 21 08 02 08 05 08 06 10 a4 f4 ff ff ff ff ff ff ff 01 18 00 18 f4 03 22 01 74"
         " 28 80 bc c1 96 0b 30 05"},
        {"refund, every field; a refund of -1 takes ten bytes", WC::make<MiniGameMessage>([](MiniGameMessage& m) {
             m.set_command(TAIXIU_CANCUA);
             MiniGameCanCua* c = m.mutable_cancua();
             c->add_totalbetgold(6000000000LL);
             c->add_totalbetgold(200);
             // User ids and amounts are two separate lists, written one after the other, so
             // nothing in the format forces them to be equally long.
             c->add_lstuseridrefund(7);
             c->add_lstuseridrefund(9);
             c->add_lstmoneyrefund(-1);
             c->add_lstmoneyrefund(300);
         }),
         "08 07 3a 1b 08 80 f8 82 ad 16 08 c8 01 10 07 10 09 18 ff ff ff ff ff ff ff ff ff 01 18 ac 02"},
        {"history answer, two lines", WC::make<MiniGameMessage>([](MiniGameMessage& m) {
             m.set_command(TAIXIU_HISTORY);
             MiniGameHistory* won = m.add_history();
             won->set_session("a");
             won->set_bettype(1);
             won->set_betmoney(2000);
             won->set_result(1);
             MiniGameHistory* lost = m.add_history();
             lost->set_session("b");
             // Bet type and result are both 0 in this line, and both still take their two bytes,
             // which brings it to 9 bytes. The first line has 10 because its 2000 needs one varint
             // byte more than 100.
             lost->set_bettype(0);
             lost->set_betmoney(100);
             lost->set_result(0);
         }),
         "08 06 32 0a 0a 01 61 10 01 18 d0 0f 20 01 32 09 0a 01 62 10 00 18 64 20 00"},
        {"chart answer, two rounds", WC::make<MiniGameMessage>([](MiniGameMessage& m) {
             m.set_command(TAIXIU_CHART);
             MiniChart* xiu = m.add_chart();
             xiu->set_session("s");
             // Dice 1, 2, 3 go with result 1 and 6, 6, 5 with result 0, the same numbering as the
             // bet slots. The message stores dice and result independently and does not check one
             // against the other.
             for (int die : {1, 2, 3}) xiu->add_dicevalue(die);
             xiu->set_result(1);
             MiniChart* tai = m.add_chart();
             tai->set_session("t");
             for (int die : {6, 6, 5}) tai->add_dicevalue(die);
             tai->set_result(0);
         }),
         "08 08 42 0b 0a 01 73 10 01 10 02 10 03 18 01 42 0b 0a 01 74 10 06 10 06 10 05 18 00"},
        {"top list, every field", WC::make<MiniGameMessage>([](MiniGameMessage& m) {
             m.set_command(TAIXIU_TOP);
             MiniGameTopMessage* t = m.mutable_topmsg();
             t->set_iscurrent(true);
             // FriendInfo is not declared in minigame.proto but comes in through its import. Its
             // user id and user name are required, so both have to be set before the message
             // counts as complete.
             FriendInfo* p = t->add_lstplayer();
             p->set_userid(1);
             p->set_username("a");
             t->set_date("d");
         }),
         "08 02 22 0c 08 01 12 05 08 01 12 01 61 1a 01 64"},
    });
}

TEST(MiniGameProto, BetTravelsInTheMiniGameFieldOfTheEnvelope) {
    MiniGameMessage bet;
    bet.set_command(TAIXIU_BET);
    bet.mutable_betmsg()->add_betdata(0);
    bet.mutable_betmsg()->add_betdata(500);
    // The expected bytes are the outer command, the two-byte tag, the length 9 and then the bet
    // exactly as it encodes on its own.
    EXPECT_TRUE(
        AreaEnvelope::roundTrips(kMiniGameCmd, kMiniGameMsgField, bet, "08 13 82 01 09 08 01 12 05 08 00 08 f4 03"));
}

TEST(MiniGameProto, RefusesWhatLacksARequiredFieldAtAnyDepth) {
    const auto* proto = &MiniGameMessage::default_instance();
    // The check for required fields covers every part that is present, whether or not the command
    // calls for it: a top player without a name sinks a bet answer. Present but empty is enough,
    // so a chart session of 0a 00 passes while 42 00, with no session at all, fails. A history
    // line has no required field, so even one holding nothing but an undeclared field is accepted.
    WC::runDecodeCases({
        {"empty bytes: no command", proto, "", false},
        {"bet without command", proto, "12 05 08 00 08 f4 03", false},
        {"command 9 is not a command", proto, "08 09", false},
        {"command 0 is not a command", proto, "08 00", false},
        {"command 8, the last one", proto, "08 08", true},
        {"empty sub-messages have no required field", proto, "08 03 1a 00 2a 00 3a 00", true},
        {"chart entry without session", proto, "08 08 42 00", false},
        {"a good chart entry does not save a bad one", proto, "08 08 42 03 0a 01 73 42 00", false},
        {"chart entry with an empty session", proto, "08 08 42 02 0a 00", true},
        {"top player without username, even in a bet answer", proto, "08 01 22 04 12 02 08 01", false},
        {"top player without userid", proto, "08 01 22 05 12 03 12 01 61", false},
        {"top player with userid and username", proto, "08 02 22 07 12 05 08 01 12 01 61", true},
        {"top player whose room lacks its required fields", proto, "08 02 22 09 12 07 08 01 12 01 61 2a 00", false},
        {"history line with an undeclared field 9", proto, "08 06 32 02 48 05", true},
    });
}

TEST(MiniGameProto, NumberListsArriveUnpackedOrPackedAndLeaveUnpacked) {
    struct Row {
        const char* name;
        const char* received;
        const char* rewritten;
    };
    // Packing changes the enclosing lengths as well as the tags. Three packed dice take one tag,
    // one length and 3 values, 5 bytes in all; unpacked, each die has its own tag, so the length
    // 2a 05 becomes 2a 06. In the refund row the two effects cancel out and the length stays 1b.
    const Row rows[] = {
        {"result dice", "08 04 2a 05 0a 03 02 05 06", "08 04 2a 06 08 02 08 05 08 06"},
        {"refund totals (64-bit), user ids and amounts (-1 sign-extended)",
         "08 07 3a 1b 0a 07 80 f8 82 ad 16 c8 01 12 02 07 09 1a 0c ff ff ff ff ff ff ff ff ff 01 ac 02",
         "08 07 3a 1b 08 80 f8 82 ad 16 08 c8 01 10 07 10 09 18 ff ff ff ff ff ff ff ff ff 01 18 ac 02"},
        {"every list of the round state",
         "08 03 1a 22 0a 04 0a 02 64 00 12 02 00 01 32 02 03 04 3a 06 80 e4 97 d0 12 07 42 05 01 02 03 04 05"
         " 6a 03 01 06 03",
         "08 03 1a 26 0a 04 08 64 08 00 10 00 10 01 30 03 30 04 38 80 e4 97 d0 12 38 07 40 01 40 02 40 03"
         " 40 04 40 05 68 01 68 06 68 03"},
        {"unpacked and packed occurrences append in order", "08 01 12 0c 08 f4 03 0a 01 00 2a 02 01 02 28 03",
         "08 01 12 0b 08 f4 03 08 00 28 01 28 02 28 03"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MiniGameMessage m = parseHex<MiniGameMessage>(row.received);
        // Comparing the re-encoded bytes checks values and order at once, including that a list
        // split over both forms is joined in arrival order: 1, 2 and then 3.
        EXPECT_EQ(WC::encodeHex(m), row.rewritten);
    }
}

TEST(MiniGameProto, AbsentPartsReadAsDefaults) {
    const MiniGameMessage& empty = MiniGameMessage::default_instance();
    // An absent command reads as TAIXIU_BET, the first enum value, so has_command is what tells a
    // real bet from an empty message.
    EXPECT_EQ(empty.command(), TAIXIU_BET);
    EXPECT_FALSE(empty.has_command());
    EXPECT_EQ(empty.taixiudata().stage(), 0);
    EXPECT_EQ(empty.taixiudata().session(), "");
    EXPECT_EQ(empty.resultmsg().deltagold(), 0);
    EXPECT_EQ(empty.cancua().totalbetgold_size(), 0);

    // An unknown command is set aside, so the message lacks its command.
    MiniGameMessage unknown;
    // A partial parse is needed: the ordinary one returns false when a required field is missing,
    // and an unknown command leaves exactly that gap.
    ASSERT_TRUE(unknown.ParsePartialFromString(HexBytes::parse("08 09")));
    EXPECT_FALSE(unknown.has_command());
    // The rejected number is kept as field 1 with value 9, so it is not lost if the message is
    // encoded again.
    EXPECT_EQ(SchemaProbe::unknownVarints(unknown), (SchemaProbe::UnknownVarints{{1, 9}}));
}

TEST(MiniGameProto, FileDeclaresItsTypesInOrderAndTheCommandValues) {
    const auto* file = MiniGameMessage::descriptor()->file();
    EXPECT_EQ(file->name(), "minigame.proto");
    // With no package the generated classes land in the global namespace, which is how these tests
    // name them.
    EXPECT_EQ(file->package(), "");
    EXPECT_EQ(SchemaProbe::imports(file), (std::vector<std::string>{"data.proto"}));
    EXPECT_EQ(
        SchemaProbe::messageNames(file),
        (std::vector<std::string>{"MiniChart", "MiniGameCanCua", "MiniGameHistory", "MiniGameResultMessage",
                                  "MiniGameTopMessage", "MiniGameBetMessage", "MiniGameData", "MiniGameMessage"}));
    EXPECT_EQ(SchemaProbe::enumNames(file), (std::vector<std::string>{"MiniGameCommand"}));
    // The numbers are what travels on the wire, so renumbering a command breaks peers, while a
    // rename breaks only source code and text output.
    EXPECT_EQ(SchemaProbe::enumValues(MiniGameCommand_descriptor()), (SchemaProbe::EnumValues{{"TAIXIU_BET", 1},
                                                                                              {"TAIXIU_TOP", 2},
                                                                                              {"TAIXIU_GET_DATA", 3},
                                                                                              {"TAIXIU_RESULT", 4},
                                                                                              {"TAIXIU_UPDATE_DATA", 5},
                                                                                              {"TAIXIU_HISTORY", 6},
                                                                                              {"TAIXIU_CANCUA", 7},
                                                                                              {"TAIXIU_CHART", 8}}));
}

}  // namespace
