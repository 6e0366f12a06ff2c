/*
 * Pins the messages of cao.proto to the bytes and declarations the protocol fixes. One table pairs
 * messages built in code with their hex encoding, and a second pairs hex input with whether it
 * decodes. The last two tests cover what absent fields read as and what the schema file declares.
 * Each test builds its own messages, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Message/SchemaProbe.h"
#include "cao.pb.h"
#include "support/WireConformance.h"

// Fields are written in order of their numbers, not in the order the setters run, so the setters
// in a row may be rearranged without changing its bytes.
TEST(CaoProto, EncodesEveryMessageToItsExactBytes) {
    WireConformance::runWireCases({
        {"turn the card at position 1 in room 4", WireConformance::make<CaoMessage>([](CaoMessage& m) {
             m.set_command(CAO_GET_CARD);
             m.set_roomid(4);
             m.mutable_movemsg()->set_index(1);
         }),
         "08 03 10 04 2A 02 08 01"},
        {"turn all cards at once is index -1", WireConformance::make<CaoMessage>([](CaoMessage& m) {
             m.set_command(CAO_GET_CARD);
             m.set_roomid(4);
             // A negative int32 is sign-extended to 64 bits before it is written, so -1 takes ten
             // bytes. With its tag 08 that makes eleven, hence the length 0B.
             m.mutable_movemsg()->set_index(-1);
         }),
         "08 03 10 04 2A 0B 08 FF FF FF FF FF FF FF FF FF 01"},
        {"room-list request of a new controller carries room -1", WireConformance::make<CaoMessage>([](CaoMessage& m) {
             m.set_command(CAO_COMMON);
             m.set_roomid(-1);
             m.mutable_commonmsg()->set_command(GET_LIST_ROOM);
         }),
         "08 01 10 FF FF FF FF FF FF FF FF FF 01 1A 02 08 01"},
        {"server turn: positions 0 and 2 face up, 1 face down",
         WireConformance::make<CaoGetCardMessage>([](CaoGetCardMessage& m) {
             CardInfo* card = m.mutable_card();
             card->set_userid(7);
             card->add_cards(5);
             // Cards are unpacked: each carries its own tag 10, and their order is the table
             // position, so the face-down -1 has to stay between 5 and 40.
             card->add_cards(-1);
             card->add_cards(40);
         }),
         "12 11 08 07 10 05 10 FF FF FF FF FF FF FF FF FF 01 10 28"},
        {"reload: room message first, then the players in the hand",
         WireConformance::make<CaoMessage>([](CaoMessage& m) {
             m.set_command(CAO_RELOAD);
             m.set_roomid(4);
             m.mutable_commonmsg()->set_command(GET_LIST_ROOM);
             m.mutable_reloadmsg()->set_timeoutremaining(10);
             m.mutable_reloadmsg()->add_lstinfo()->set_userid(7);
             m.mutable_reloadmsg()->add_lstinfo()->set_userid(8);
         }),
         "08 04 10 04 1A 02 08 01 22 0A 08 0A 12 02 08 07 12 02 08 08"},
        {"stop: money, hands with points, and a loss of -1", WireConformance::make<CaoMessage>([](CaoMessage& m) {
             m.set_command(CAO_STOP);
             m.set_roomid(4);
             CaoStopMessage* stop = m.mutable_stopmsg();
             stop->add_updatemoneymsg()->set_userid(7);
             // add_updatemoneymsg() has just created element 0; calling it again here would append
             // a second entry instead of completing the first.
             stop->mutable_updatemoneymsg(0)->set_moneyupdate(-500);
             CardInfo* hand = stop->add_cards();
             hand->set_userid(7);
             hand->add_cards(1);
             hand->add_cards(2);
             hand->add_cards(3);
             hand->set_score(10);
             stop->add_info()->set_userid(7);
             stop->mutable_info(0)->set_type(-1);
         }),
         "08 05 10 04 32 2A"
         " 0A 0D 08 07 10 8C FC FF FF FF FF FF FF FF 01"
         " 12 0A 08 07 10 01 10 02 10 03 18 0A"
         " 1A 0D 08 07 10 FF FF FF FF FF FF FF FF FF 01"},
    });
}

// An enum number the schema lacks is set aside as an unknown field, so command 7 leaves the
// required command unset and the message is refused, just as if it were absent. The check reaches
// into nested messages too, so one incomplete joining player refuses the whole.
TEST(CaoProto, DropsIncompleteGameMessagesWhole) {
    const CaoMessage& cao = CaoMessage::default_instance();
    WireConformance::runDecodeCases({
        {"turn request", &cao, "08 03 10 04 2A 02 08 01", true},
        {"start without payload", &cao, "08 02 10 04", true},
        {"no command", &cao, "10 04", false},
        {"no room id", &cao, "08 03", false},
        {"command 7 is out of range", &cao, "08 07 10 04", false},
        {"command 0 is out of range", &cao, "08 00 10 04", false},
        {"room message without its command", &cao, "08 01 10 04 1A 00", false},
        {"joining players all complete", &cao,
         "08 01 10 04 1A 12 08 05 32 0E 22 05 08 01 12 01 61 22 05 08 02 12 01 62", true},
        {"second joining player without a user name", &cao,
         "08 01 10 04 1A 0F 08 05 32 0B 22 05 08 01 12 01 61 22 02 08 02", false},
        {"stop whose lists are all empty elements", &cao, "08 05 10 04 32 06 0A 00 12 00 1A 00", true},
    });
}

TEST(CaoProto, AbsentFieldsReadTheirDefaults) {
    CaoMessage m;
    // The enum has no 0, so an unset command reads as its first declared value, 1.
    EXPECT_EQ(m.command(), CAO_COMMON);
    EXPECT_EQ(m.movemsg().index(), 0);
    EXPECT_EQ(m.reloadmsg().lstinfo_size(), 0);
}

TEST(CaoProto, SchemaMatchesTheProtocol) {
    const auto* file = CaoMessage::descriptor()->file();
    EXPECT_EQ(file->name(), "cao.proto");
    // layout() appends a package when there is one, so this text also fixes that the file declares
    // none.
    EXPECT_EQ(SchemaProbe::layout(file),
              "imports: common.proto data.proto | "
              "messages: CaoReloadMessage CaoGetCardMessage CaoResultInfo CaoStopMessage CaoMessage | "
              "enums: CaoCommand");
    EXPECT_TRUE(SchemaProbe::declaredDefaults(file).empty());
    EXPECT_EQ(SchemaProbe::requiredFields(file), (std::vector<std::string>{"CaoMessage.command", "CaoMessage.roomId"}));
    EXPECT_EQ(SchemaProbe::values(CaoCommand_descriptor()),
              "CAO_COMMON=1 CAO_START=2 CAO_GET_CARD=3 CAO_RELOAD=4 CAO_STOP=5 CAO_VIEW=6");
}
