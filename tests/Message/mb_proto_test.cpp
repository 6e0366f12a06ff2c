/*
 * Pins the wire format of the generated mb.proto classes. Some tests build messages through their
 * setters and compare the encoded bytes; others start from hex, decode it against a prototype
 * instance and check whether it is accepted, how it prints or what bytes it is written back as.
 * The closing tests read field defaults and the schema itself, which lies behind the earlier
 * results: command and roomId are required, and each enum accepts only its listed values. In the
 * hex, a tag is the field number times 8 plus the wire type, so 2A is field 5, length-delimited.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Message/SchemaProbe.h"
#include "Message/SetAsideCases.h"
#include "mb.pb.h"
#include "support/WireConformance.h"

using ::testing::ElementsAre;

namespace {

// Hands are laid out by position: cards 0 to 12 in positions 0 to 12.
void addArrangement(google::protobuf::RepeatedField<int32_t>* cards) {
    // Add appends, so the list must start empty for card and position to agree. Repeated elements
    // are written even when zero, so card 0 takes its two bytes too and a hand is 13 * 2 = 26
    // bytes.
    for (int card = 0; card < 13; ++card) cards->Add(card);
}

}  // namespace

TEST(MbProto, EncodesEveryMessageToItsExactBytes) {
    // Each row holds a name, a built message and its exact bytes. Fields come out in field-number
    // order, whatever the order of the setter calls, and in these proto2 messages a field that was
    // set is written even when its value is 0.
    WireConformance::runWireCases({
        {"user 100 declares the arrangement finished in room 9", WireConformance::make<MBMessage>([](MBMessage& m) {
             m.set_command(MB_MOVE);
             m.set_roomid(9);
             // The lengths nest: 2 bytes of user id plus 26 of cards give 1C (28) for the hand,
             // and its own tag and length make 1E (30) for the move message.
             CardInfo* hand = m.mutable_movemsg()->mutable_cardinfo();
             hand->set_userid(100);
             addArrangement(hand->mutable_cards());
         }),
         "08 03 10 09 2A 1E 0A 1C 08 64"
         " 10 00 10 01 10 02 10 03 10 04 10 05 10 06 10 07 10 08 10 09 10 0A 10 0B 10 0C"},
        {"asks for the kinds of an arrangement", WireConformance::make<MBMessage>([](MBMessage& m) {
             m.set_command(MB_GET_TYPE_ALL_CHI);
             m.set_roomid(9);
             // The same 13 cards sit directly in the payload here, as field 4 (tag 20), with no
             // CardInfo around them, so the payload length is just 1A (26).
             addArrangement(m.mutable_gettypeallchi()->mutable_cards());
         }),
         "08 08 10 09 4A 1A"
         " 20 00 20 01 20 02 20 03 20 04 20 05 20 06 20 07 20 08 20 09 20 0A 20 0B 20 0C"},
        {"take-back request carries no payload", WireConformance::make<MBMessage>([](MBMessage& m) {
             m.set_command(MB_UNDO);
             m.set_roomid(9);
         }),
         "08 06 10 09"},
        {"room-list request of a new controller carries room -1", WireConformance::make<MBMessage>([](MBMessage& m) {
             m.set_command(MB_COMMON);
             // A negative int32 is sign-extended to 64 bits before it is written as a varint, so
             // -1 takes ten bytes where room 9 takes one.
             m.set_roomid(-1);
             m.mutable_commonmsg()->set_command(GET_LIST_ROOM);
         }),
         "08 01 10 FF FF FF FF FF FF FF FF FF 01 1A 02 08 01"},
        {"answer naming all three chi fouled", WireConformance::make<MBGetTypeAllChi>([](MBGetTypeAllChi& m) {
             // The answer uses the same message type as the request: the kinds are fields 1 to 3
             // and the cards field 4. Kind 21 is hex 15.
             m.set_chidau(MB_BINH_LUNG);
             m.set_chigiua(MB_BINH_LUNG);
             m.set_chicuoi(MB_BINH_LUNG);
         }),
         "08 15 10 15 18 15"},
        {"deal with its kinds and a log id of 2^31", WireConformance::make<MBMessage>([](MBMessage& m) {
             m.set_command(MB_START);
             m.set_roomid(9);
             MBStartMessage* start = m.mutable_startmsg();
             start->mutable_mycard()->set_userid(100);
             start->mutable_mycard()->add_cards(51);
             // MB_NONE is 19, not 0, so it has to be set explicitly; a type left out would read as
             // MAU_THAU.
             start->set_type(MB_NONE);
             start->add_typechi(SANH);
             start->add_typechi(THUNG);
             start->add_typechi(CU_LU);
             // One more than a signed 32-bit integer can hold. As a 64-bit value it takes five
             // bytes, 80 80 80 80 08; narrowed to int32 it would turn negative and take ten.
             start->set_logid(2147483648LL);
         }),
         "08 02 10 09 22 14 0A 04 08 64 10 33 10 13 18 04 18 05 18 06 20 80 80 80 80 08"},
        {"reload: room message first, then the arranging state", WireConformance::make<MBMessage>([](MBMessage& m) {
             m.set_command(MB_RELOAD);
             m.set_roomid(9);
             // The room message is field 3 and the reload state field 6, which fixes their order
             // in the bytes.
             m.mutable_commonmsg()->set_command(GET_LIST_ROOM);
             MBReloadMessage* reload = m.mutable_reloadmsg();
             reload->mutable_cards()->set_userid(100);
             reload->set_timeoutremaining(30);
             reload->add_useriddone(100);
             reload->add_useridplaying(100);
             reload->add_useridplaying(101);
         }),
         "08 04 10 09 1A 02 08 01 32 0C 0A 02 08 64 10 1E 18 64 20 64 20 65"},
        {"viewer state", WireConformance::make<MBMessage>([](MBMessage& m) {
             m.set_command(MB_VIEW);
             m.set_roomid(9);
             // MB_VIEW has no payload of its own here: it reuses the reload message, so only the
             // command tells a viewer state from a reload.
             m.mutable_reloadmsg()->set_timeoutremaining(20);
         }),
         "08 07 10 09 32 02 10 14"},
        {"server names the player who finished", WireConformance::make<MBMessage>([](MBMessage& m) {
             m.set_command(MB_MOVE);
             m.set_roomid(9);
             // Under the same MB_MOVE command the player's own message fills cardInfo (field 1),
             // while this one fills only userMove (field 2, tag 10). A reader tells them apart by
             // which field is present.
             m.mutable_movemsg()->set_usermove(100);
         }),
         "08 03 10 09 2A 02 10 64"},
        {"server names the player who took it back", WireConformance::make<MBMessage>([](MBMessage& m) {
             m.set_command(MB_UNDO);
             m.set_roomid(9);
             m.mutable_undomsg()->set_userid(100);
         }),
         "08 06 10 09 42 02 08 64"},
        {"result: 1, -1 and 2 chi, 1 ace chi, at 500 a chi", WireConformance::make<MBMessage>([](MBMessage& m) {
             m.set_command(MB_STOP);
             m.set_roomid(9);
             MBEndMessage* end = m.mutable_endmsg();
             MBInfo* info = end->add_info();
             info->set_userid(100);
             info->mutable_cardinfo()->set_userid(100);
             info->set_type(MB_NONE);
             info->set_winchidau(1);
             // A lost chi is negative and so costs ten bytes, which makes up a good part of the
             // entry's length of 32 (50).
             info->set_winchigiua(-1);
             info->set_winchicuoi(2);
             // Set to 0 on purpose: it must still appear as 38 00.
             info->set_winspecialchi(0);
             info->set_winchiat(1);
             info->add_losealluser(101);
             UpdateMoneyInGameMessage* money = info->mutable_updatemoney();
             money->set_userid(100);
             // The amount agrees with the counts above: 1 - 1 + 2 + 1 = 3 chi at 500 each is 1500,
             // encoded DC 0B (92 + 11 * 128). The message does not enforce this.
             money->set_moneyupdate(1500);
             // Ten billion does not fit in 32 bits, so this row would fail if the total were
             // narrowed.
             money->set_totalmoney(10000000000LL);
             money->set_type(PAID_MONEY);
             info->add_typechi(ZACH_DOI);
             info->add_typechi(THU_2DOI);
             info->add_typechi(SANH);
             end->set_betmoney(500);
             end->set_type(PAID_MONEY);
             end->set_issendlog(true);
         }),
         "08 05 10 09 3A 3B 0A 32"
         " 08 64 12 02 08 64 18 13 20 01 28 FF FF FF FF FF FF FF FF FF 01 30 02 38 00 40 01 48 65"
         " 52 0D 08 64 10 DC 0B 18 80 C8 AF A0 25 28 01"
         " 58 01 58 02 58 04"
         " 10 F4 03 18 01 20 01"},
    });
}

TEST(MbProto, DropsIncompleteGameMessagesWhole) {
    const MBMessage& mb = MBMessage::default_instance();
    // Each row gives the bytes and whether decoding must succeed. A missing required field fails
    // the whole message, even when it is missing in a nested one. An enum number outside its list
    // counts as absent: fatal for the required command, harmless for the optional kinds and money
    // type in the last rows.
    WireConformance::runDecodeCases({
        {"take-back request", &mb, "08 06 10 09", true},
        {"no command", &mb, "10 09", false},
        {"no room id", &mb, "08 06", false},
        {"command 9 is out of range", &mb, "08 09 10 09", false},
        {"command 0 is out of range", &mb, "08 00 10 09", false},
        {"room message without its command", &mb, "08 01 10 09 1A 00", false},
        {"joining players all complete", &mb, "08 01 10 09 1A 12 08 05 32 0E 22 05 08 01 12 01 61 22 05 08 02 12 01 62",
         true},
        {"second joining player without a user name", &mb,
         "08 01 10 09 1A 0F 08 05 32 0B 22 05 08 01 12 01 61 22 02 08 02", false},
        {"chi kind 22 in an answer", &mb, "08 08 10 09 4A 02 08 16", true},
        {"whole-hand kind 99 in a result entry", &mb, "08 05 10 09 3A 04 0A 02 18 63", true},
        {"money type 2 in a result", &mb, "08 05 10 09 3A 02 18 02", true},
    });
}

TEST(MbProto, OutOfRangeKindsAreSetAsideAndWrittenBackLast) {
    // Columns are the input bytes, the text form and the bytes written back. The unlisted value
    // moves to the unknown fields, which print by number and are written after the known ones: 08
    // 16 10 05 comes back as 10 05 08 16, where hex 16 is 22 and MBType ends at 21.
    SetAsideCases::run({
        {"first-chi kind 22", &MBGetTypeAllChi::default_instance(), "08 16 10 05", "chiGiua: THUNG 1: 22",
         "10 05 08 16"},
        {"last-chi kind 22", &MBGetTypeAllChi::default_instance(), "18 16", "3: 22", "18 16"},
        {"deal kind 22", &MBStartMessage::default_instance(), "10 16", "2: 22", "10 16"},
        {"result kind 22", &MBInfo::default_instance(), "18 16 20 01", "winChiDau: 1 3: 22", "20 01 18 16"},
        {"money type 2", &MBEndMessage::default_instance(), "18 02", "3: 2", "18 02"},
    });
}

TEST(MbProto, AnOutOfRangeChiKindShortensTheListPackedOrNot) {
    const std::pair<const char*, const char*> forms[] = {
        {"unpacked", "18 04 18 16 18 06"},
        {"packed", "1A 03 04 16 06"},
    };
    // The input holds kinds 4, 22 and 6. Dropping 22 moves CU_LU from index 2 to index 1, so code
    // that pairs a kind with its position in the list cannot rely on that after such a value.
    for (const auto& form : forms) {
        SCOPED_TRACE(form.first);
        auto msg = WireConformance::decode(MBStartMessage::default_instance(), form.second);
        // The message is dereferenced next, so a failed decode has to end the test here.
        ASSERT_TRUE(msg);
        // The cast holds because decode was given an MBStartMessage prototype.
        const auto& start = static_cast<const MBStartMessage&>(*msg);
        EXPECT_THAT(start.typechi(), ElementsAre(SANH, CU_LU));
    }
}

TEST(MbProto, ReadsPackedNumberListsAndWritesThemUnpacked) {
    struct Row {
        const char* name;
        const google::protobuf::Message* prototype;
        const char* packed;
        const char* unpacked;
    };
    // Packed and unpacked forms share the field number but not the wire type: field 4 is tag 22
    // when packed and 20 for a single number. Parsers accept both; the writer follows the schema,
    // which declares these lists unpacked.
    const Row rows[] = {
        {"arrangement of a kinds request", &MBGetTypeAllChi::default_instance(), "22 03 00 01 02", "20 00 20 01 20 02"},
        {"players done", &MBReloadMessage::default_instance(), "1A 02 64 65", "18 64 18 65"},
        {"players in the hand", &MBReloadMessage::default_instance(), "22 02 64 65", "20 64 20 65"},
        {"sweep list", &MBInfo::default_instance(), "4A 02 64 65", "48 64 48 65"},
        {"deal chi kinds", &MBStartMessage::default_instance(), "1A 03 04 05 06", "18 04 18 05 18 06"},
        {"result chi kinds", &MBInfo::default_instance(), "5A 03 04 05 06", "58 04 58 05 58 06"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto msg = WireConformance::decode(*row.prototype, row.packed);
        ASSERT_TRUE(msg);
        EXPECT_TRUE(WireConformance::roundTrips(*msg, row.unpacked));
    }
}

TEST(MbProto, AbsentFieldsReadTheirDefaults) {
    MBMessage m;
    EXPECT_EQ(m.command(), MB_COMMON);
    // Reading a sub-message that was never set yields its default instance, so chained getters
    // work without a has_ check but cannot show that the part was absent.
    EXPECT_EQ(m.startmsg().type(), MAU_THAU);
    EXPECT_EQ(m.endmsg().type(), FREE_MONEY);
    EXPECT_FALSE(m.endmsg().issendlog());
    EXPECT_EQ(m.gettypeallchi().chicuoi(), MAU_THAU);
    EXPECT_EQ(MBInfo().type(), MAU_THAU);
}

TEST(MbProto, SchemaMatchesTheProtocol) {
    const auto* file = MBMessage::descriptor()->file();
    EXPECT_EQ(file->name(), "mb.proto");
    EXPECT_EQ(SchemaProbe::layout(file),
              "imports: common.proto data.proto | "
              "messages: MBGetTypeAllChi MBStartMessage MBReloadMessage MBMoveMessage MBInfo MBEndMessage "
              "MBUndoMessage MBMessage | "
              "enums: MBCommand MBType");
    // With no declared defaults, an absent enum reads as the first value listed. Reordering an
    // enum would therefore change what absent fields mean, as with MB_COMMON, which is 1 because
    // MBCommand has no 0.
    EXPECT_TRUE(SchemaProbe::declaredDefaults(file).empty());
    // Adding a required field would make receivers with the new schema reject messages from
    // senders that do not fill it.
    EXPECT_EQ(SchemaProbe::requiredFields(file), (std::vector<std::string>{"MBMessage.command", "MBMessage.roomId"}));
    EXPECT_EQ(SchemaProbe::values(MBCommand_descriptor()),
              "MB_COMMON=1 MB_START=2 MB_MOVE=3 MB_RELOAD=4 MB_STOP=5 MB_UNDO=6 MB_VIEW=7 MB_GET_TYPE_ALL_CHI=8");
    EXPECT_EQ(SchemaProbe::values(MBType_descriptor()),
              "MAU_THAU=0 ZACH_DOI=1 THU_2DOI=2 SAM_CO_3CAY=3 SANH=4 THUNG=5 CU_LU=6 TU_QUY=7 THUNG_PHA_SANH=8 "
              "RONG_CUONG=9 SANH_RONG=10 DONG_HOA=11 _12_DONG_MAU=12 _3_THUNG=13 _3_SANH=14 LUC_PHE_BON=15 "
              "_5_DOI_1_XAM=16 _4_XAM=17 _5_DOI_THONG=18 MB_NONE=19 MB_SAP_HAM=20 MB_BINH_LUNG=21");
}
