/*
 * Pins the messages of catte.proto to the bytes and declarations the protocol fixes, in both
 * directions. Messages built in code are paired with their hex encoding, and hex input with
 * whether it decodes. Further tests follow what happens to numbers the schema lacks, to packed
 * card lists and to absent payloads, and the last one compares the schema file itself. The enum
 * gaps listed in that last test explain several refused or set-aside rows in the earlier ones.
 * Tests share two small builders but no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tuple>

#include "Message/SchemaProbe.h"
#include "Message/SetAsideCases.h"
#include "catte.pb.h"
#include "support/HexBytes.h"
#include "support/WireConformance.h"

namespace {

// Replaces the user id but appends the cards, so it is meant for a record whose card list is still
// empty. For user 100 and card 12 the record encodes as 08 64 10 0C.
void setCards(CardInfo* info, int userid, std::initializer_list<int> cards) {
    info->set_userid(userid);
    for (int card : cards) info->add_cards(card);
}

// Fills the two required fields, without which the message would not decode. They give the opening
// bytes of the rows that use it: 08, the command, then 10 07.
CatteMessage inRoom7(CatteCommand command) {
    CatteMessage m;
    m.set_command(command);
    m.set_roomid(7);
    return m;
}

}  // namespace

// Rows on a part such as CatteInfo fix its field numbers alone; rows on CatteMessage fix which
// field carries that part and which command goes with it. A part whose bytes begin with 10 has no
// field 1 set.
TEST(CatteProto, EncodesEveryMessageToItsExactBytes) {
    WireConformance::runWireCases({
        {"user 100 plays card 12 as move kind 1 in room 7", WireConformance::make<CatteMessage>([](CatteMessage& m) {
             // The assignment replaces the whole message, so it has to come before any payload is
             // filled in; placed later it would wipe the move.
             m = inRoom7(CATTE_MOVE);
             m.mutable_movemsg()->set_typemove(1);
             setCards(m.mutable_movemsg()->mutable_cardinfo(), 100, {12});
         }),
         "08 03 10 07 32 08 08 01 12 04 08 64 10 0C"},
        {"a take starts at field 2", WireConformance::make<CatteEatCardMessage>([](CatteEatCardMessage& m) {
             m.set_lastuserid(5);
             m.set_carddisid(12);
         }),
         "10 05 18 0C"},
        {"no fifth card is -1 in ten bytes",
         WireConformance::make<CatteInfo>([](CatteInfo& m) { m.set_cardchung(-1); }),
         "20 FF FF FF FF FF FF FF FF FF 01"},
        {"room request of a new controller carries room -1", WireConformance::make<CatteMessage>([](CatteMessage& m) {
             m.set_command(CATTE_COMMON);
             m.set_roomid(-1);
             m.mutable_commonmsg()->set_command(GET_LIST_ROOM);
         }),
         "08 01 10 FF FF FF FF FF FF FF FF FF 01 1A 02 08 01"},
        {"status", WireConformance::make<CatteStatusMessage>([](CatteStatusMessage& m) {
             m.set_userid(3);
             m.set_status(STATUS_HOT_BAI);
         }),
         "08 03 10 04"},
        {"deal with a 64-bit log id", WireConformance::make<CatteStartMessage>([](CatteStartMessage& m) {
             m.set_useridmovefirst(3);
             setCards(m.mutable_mycard(), 3, {1, 2});
             // The value is 2^32 + 1, so a 32-bit field would cut it down to 1. As a varint it is
             // 81 80 80 80 10: seven bits per byte, lowest first, with bit 32 landing in the fifth
             // byte.
             m.set_logid(4294967297LL);
         }),
         "08 03 12 06 08 03 10 01 10 02 18 81 80 80 80 10"},
        {"early finish by four of a kind",
         WireConformance::make<CatteForceFinishMessage>([](CatteForceFinishMessage& m) {
             setCards(m.mutable_wininfo(), 3, {1});
             m.set_type(CT_TU_QUY);
         }),
         "0A 04 08 03 10 01 10 03"},
        {"one player's cards", WireConformance::make<CatteInfo>([](CatteInfo& m) {
             m.set_userid(3);
             m.add_cardsinhand(1);
             m.add_cardsinhand(2);
             m.add_cardsmoved(3);
             m.set_cardchung(4);
             m.set_finalcard(5);
         }),
         "08 03 10 01 10 02 18 03 20 04 28 05"},
        {"reload starts at field 2", WireConformance::make<CatteReloadMessage>([](CatteReloadMessage& m) {
             m.set_useridinturn(3);
             m.set_timeoutremaining(10);
             m.set_stage(4);
             m.add_lstinfo()->set_userid(3);
             setCards(m.mutable_maxcard(), 3, {7});
             // The returned pointer refers to the new element inside the list, so filling it
             // changes the message directly. The pointer stays owned by the message.
             CatteStatusMessage* status = m.add_lststatususer();
             status->set_userid(3);
             status->set_status(STATUS_GUC_TUNG);
         }),
         "10 03 18 0A 20 04 2A 02 08 03 32 04 08 03 10 07 3A 04 08 03 10 03"},
        {"server move with every field, defaults written when set",
         WireConformance::make<CatteMoveMessage>([](CatteMoveMessage& m) {
             // Setting a field marks it as present even when the value equals the default, so 08
             // 00 is written here and 40 00 for the false at the end. A field never set writes
             // nothing.
             m.set_typemove(0);
             setCards(m.mutable_cardinfo(), 3, {7});
             m.set_nextturn(4);
             m.set_isthiepbai(true);
             m.set_stage(2);
             setCards(m.mutable_maxcard(), 3, {7});
             m.set_isendstage(true);
             m.set_ischungbai(false);
         }),
         "08 00 12 04 08 03 10 07 18 04 20 01 28 02 32 04 08 03 10 07 38 01 40 00"},
        {"result", WireConformance::make<CatteStopMessage>([](CatteStopMessage& m) {
             m.set_winner(3);
             CatteInfo* info = m.add_lstinfo();
             info->set_userid(3);
             info->add_cardsinhand(1);
             m.mutable_updatemoneymsg()->set_userid(3);
             // 200 does not fit in seven bits and becomes C8 01: the low seven bits 48 with the
             // continuation bit, then 1. That brings the nested record to five bytes.
             m.mutable_updatemoneymsg()->set_moneyupdate(200);
             m.set_issendlog(true);
         }),
         "08 03 12 04 08 03 10 01 1A 05 08 03 10 C8 01 20 01"},
        {"reload: room message, then state", WireConformance::make<CatteMessage>([](CatteMessage& m) {
             m = inRoom7(CATTE_RELOAD);
             m.mutable_commonmsg()->set_command(GET_LIST_ROOM);
             m.mutable_reloadmsg()->set_useridinturn(3);
         }),
         "08 05 10 07 1A 02 08 01 22 02 10 03"},
        {"deal", WireConformance::make<CatteMessage>([](CatteMessage& m) {
             m = inRoom7(CATTE_START);
             m.mutable_startmsg()->set_useridmovefirst(3);
         }),
         "08 02 10 07 2A 02 08 03"},
        {"early finish", WireConformance::make<CatteMessage>([](CatteMessage& m) {
             m = inRoom7(CATTE_FORCE_FINISH);
             m.mutable_forcefinishmsg()->set_type(CT_LESS_THAN_SIX);
         }),
         "08 04 10 07 3A 02 10 01"},
        {"status message", WireConformance::make<CatteMessage>([](CatteMessage& m) {
             m = inRoom7(CATTE_STATUS_MSG);
             m.mutable_statusmsg()->set_userid(3);
         }),
         "08 08 10 07 42 02 08 03"},
        {"stop", WireConformance::make<CatteMessage>([](CatteMessage& m) {
             m = inRoom7(CATTE_STOP);
             m.mutable_stopmsg()->set_winner(3);
         }),
         "08 07 10 07 4A 02 08 03"},
        {"take", WireConformance::make<CatteMessage>([](CatteMessage& m) {
             m = inRoom7(CATTE_EAT);
             m.mutable_eatmsg()->set_lastuserid(5);
         }),
         "08 0A 10 07 52 02 10 05"},
        {"viewer state", WireConformance::make<CatteMessage>([](CatteMessage& m) {
             m = inRoom7(CATTE_VIEW);
             // The viewer state travels in the same field 4 as a reload, tag 22; only the command
             // tells the two apart.
             m.mutable_reloadmsg()->set_stage(4);
         }),
         "08 09 10 07 22 02 20 04"},
    });
}

// An enum number the schema lacks is set aside, and the outcome depends on the field. For the
// required command it leaves the field unset and the message is refused, as with 6, 0 and 11. For
// an optional status or finish type the message is still accepted without that value.
TEST(CatteProto, DropsIncompleteGameMessagesWhole) {
    const CatteMessage& catte = CatteMessage::default_instance();
    WireConformance::runDecodeCases({
        {"move request", &catte, "08 03 10 07 32 08 08 01 12 04 08 64 10 0C", true},
        {"deal without its payload", &catte, "08 02 10 07", true},
        {"no command", &catte, "10 07", false},
        {"no room id", &catte, "08 03", false},
        {"command 6 is not a command", &catte, "08 06 10 07", false},
        {"command 0 is not a command", &catte, "08 00 10 07", false},
        {"command 11 is out of range", &catte, "08 0B 10 07", false},
        {"room message without its command", &catte, "08 01 10 07 1A 00", false},
        {"joining players all complete", &catte,
         "08 01 10 07 1A 12 08 05 32 0E 22 05 08 01 12 01 61 22 05 08 02 12 01 62", true},
        {"second joining player without a user name", &catte,
         "08 01 10 07 1A 0F 08 05 32 0B 22 05 08 01 12 01 61 22 02 08 02", false},
        {"status 2", &catte, "08 08 10 07 42 02 10 02", true},
        {"early-finish reason 4", &catte, "08 04 10 07 3A 02 10 04", true},
        {"reload with a field 1", &catte, "08 05 10 07 1A 02 08 01 22 02 08 01", true},
    });
}

// Unknown field numbers and unknown enum numbers are kept with the message and written after the
// known fields. So "10 02 08 03" reads as userId 3 plus an unnamed field 2, and goes back out as
// 08 03 10 02, with the order changed but nothing lost.
TEST(CatteProto, SetsAsideWhatTheSchemaDoesNotKnowAndWritesItBackLast) {
    SetAsideCases::run({
        {"status 2", &CatteStatusMessage::default_instance(), "10 02 08 03", "userId: 3 2: 2", "08 03 10 02"},
        {"status 0", &CatteStatusMessage::default_instance(), "10 00", "2: 0", "10 00"},
        {"early-finish reason 4", &CatteForceFinishMessage::default_instance(), "10 04", "2: 4", "10 04"},
        {"take with a field 1", &CatteEatCardMessage::default_instance(), "08 09 10 05 18 0C",
         "lastUserId: 5 cardDisId: 12 1: 9", "10 05 18 0C 08 09"},
        {"reload with a field 1", &CatteReloadMessage::default_instance(), "08 01 18 03", "timeoutRemaining: 3 1: 1",
         "18 03 08 01"},
    });
    // The status that an unknown number leaves behind is the first declared one, not 0.
    CatteStatusMessage status;
    // Status is optional, so its unknown number does not make the parse fail; the field simply
    // stays unset and the getter falls back to the default.
    ASSERT_TRUE(status.ParseFromString(HexBytes::parse("10 02")));
    EXPECT_EQ(status.status(), STATUS_NORMAL);
}

// A protobuf reader takes a repeated number in packed or unpacked form, whichever the schema
// declares, while the writer keeps to the declared form, here unpacked.
TEST(CatteProto, ReadsPackedCardListsAndWritesThemUnpacked) {
    // Columns are the row's name, the packed input and the unpacked output. In 12 03 01 02 33, tag
    // 12 is field 2 as a block of three bytes; unpacked, each card gets tag 10, which is field 2
    // as a single number.
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"cards in hand", "12 03 01 02 33", "10 01 10 02 10 33"},
        {"cards played", "1A 03 01 02 33", "18 01 18 02 18 33"},
    };
    for (const auto& [name, packed, unpacked] : rows) {
        SCOPED_TRACE(name);
        auto msg = WireConformance::decode(CatteInfo::default_instance(), packed);
        // The message is dereferenced next, so a failed decode ends the test, and a later row is
        // then not tried.
        ASSERT_TRUE(msg);
        EXPECT_TRUE(WireConformance::roundTrips(*msg, unpacked));
    }
}

TEST(CatteProto, AbsentPayloadsReadAsEmpty) {
    auto msg = WireConformance::decode(CatteMessage::default_instance(), "08 02 10 07");
    ASSERT_TRUE(msg);
    // The cast relies on decode() handing back a message of the prototype's own type, here
    // CatteMessage.
    auto& deal = static_cast<CatteMessage&>(*msg);
    EXPECT_EQ(deal.command(), CATTE_START);
    // The bytes hold no field 5, so mutable_startmsg() creates an empty deal on this first call
    // and returns the same one afterwards. The message then counts as having a deal and would
    // encode differently.
    EXPECT_EQ(deal.mutable_startmsg()->useridmovefirst(), 0);
    EXPECT_EQ(deal.mutable_startmsg()->mycard().cards_size(), 0);
    EXPECT_EQ(deal.mutable_startmsg()->logid(), 0);

    CatteMessage empty;
    EXPECT_EQ(empty.command(), CATTE_COMMON);
    // The plain getter returns a shared default instance when the payload is absent, so unlike the
    // mutable one it leaves the message unchanged. Status reads as 1 because its enum has no 0,
    // whereas the finish type below does start at 0.
    EXPECT_EQ(empty.statusmsg().status(), STATUS_NORMAL);
    EXPECT_EQ(empty.forcefinishmsg().type(), CT_NONE);
}

TEST(CatteProto, SchemaMatchesTheProtocol) {
    const auto* file = CatteMessage::descriptor()->file();
    EXPECT_EQ(file->name(), "catte.proto");
    EXPECT_EQ(SchemaProbe::layout(file),
              "imports: common.proto data.proto | "
              "messages: CatteStatusMessage CatteStartMessage CatteForceFinishMessage CatteInfo CatteReloadMessage "
              "CatteMoveMessage CatteStopMessage CatteEatCardMessage CatteMessage | "
              "enums: CatteCommand CatteType EnumCatteStatus");
    // With no declared defaults, an absent number reads as 0 and an absent enum as its first
    // value, which the tests above depend on.
    EXPECT_TRUE(SchemaProbe::declaredDefaults(file).empty());
    EXPECT_EQ(SchemaProbe::requiredFields(file),
              (std::vector<std::string>{"CatteMessage.command", "CatteMessage.roomId"}));
    // The jump from 5 to 7 is why command 6 is refused above. Declaring a value for 6 would have
    // to change both places.
    EXPECT_EQ(SchemaProbe::values(CatteCommand_descriptor()),
              "CATTE_COMMON=1 CATTE_START=2 CATTE_MOVE=3 CATTE_FORCE_FINISH=4 CATTE_RELOAD=5 CATTE_STOP=7 "
              "CATTE_STATUS_MSG=8 CATTE_VIEW=9 CATTE_EAT=10");
    EXPECT_EQ(SchemaProbe::values(CatteType_descriptor()), "CT_NONE=0 CT_LESS_THAN_SIX=1 CT_DONG_CHAT=2 CT_TU_QUY=3");
    // The missing 2 is what makes status 2 a set-aside number in the earlier tests, and listing
    // STATUS_NORMAL first is what makes it the default.
    EXPECT_EQ(SchemaProbe::values(EnumCatteStatus_descriptor()), "STATUS_NORMAL=1 STATUS_GUC_TUNG=3 STATUS_HOT_BAI=4");
}
