// The room commands shared by the card games: exact encodings, widths, required sets, enum values.
#include <gtest/gtest.h>

#include "Message/SchemaProbe.h"
#include "common.pb.h"
#include "support/WireConformance.h"

using google::protobuf::FieldDescriptor;
using Strings = std::vector<std::string>;

namespace {

// Reaches the file descriptor through one of its messages. The descriptor belongs to the protobuf
// library's generated pool, so callers neither free it nor need to worry about its lifetime.
const google::protobuf::FileDescriptor* commonFile() { return CommonMessage::descriptor()->file(); }

// Eleven bytes without a length prefix. Each case that appends it supplies the prefix 0b itself,
// so a change to this text means changing those lengths too.
const char* const kEmoticon7 = "23 45 6d 6f 74 69 63 6f 6e 5f 37";  // "#Emoticon_7"

}  // namespace

TEST(CommonProtoTest, FileLayout) {
    // The import of data.proto supplies types used by the cases below, such as PlayerInfo,
    // CardInfo, Language and the MoneyType values. They are therefore absent from the message and
    // enum lists here.
    EXPECT_EQ(
        SchemaProbe::layout(commonFile()),
        "imports: data.proto | messages: TimeAutoStart UpdateMoneyInGameMessage GetListRoomMessage "
        "SettingGameMessage ChatRoomMessage KickPlayerRequest JoinRoomMessage ReadyMessage "
        "PlayerJoinRoomResponse PlayerLeaveRoomResponse AutoJoinRoomRequest CommonMessage | enums: CommonCommand");
    // Without declared defaults an absent number reads 0, an absent flag false, an absent string
    // empty and an absent enum its first listed value. A reader that must tell absent from zero
    // has to ask for presence.
    EXPECT_TRUE(SchemaProbe::declaredDefaults(commonFile()).empty());
}

// These cases rest on proto2 presence: a field that was set is written even when its value is 0 or
// false, and one that was not set leaves no bytes. Tests that compare whole encodings therefore
// notice a field set needlessly as well as one forgotten.
TEST(CommonProtoTest, EncodesRequestsExactly) {
    WireConformance::runWireCases({
        {"emoticon 7 as chat text, no sender id",
         WireConformance::make<ChatRoomMessage>([](ChatRoomMessage& c) { c.set_chatcontent("#Emoticon_7"); }),
         std::string("12 0b ") + kEmoticon7},
        {"room chat command", WireConformance::make<CommonMessage>([](CommonMessage& c) {
             c.set_command(CHAT_ROOM);
             // Lengths nest: the text takes 11 bytes, its tag and length make 13, and that 0d
             // follows tag 22 of field 4 in the outer message.
             c.mutable_chatroommessage()->set_chatcontent("#Emoticon_7");
         }),
         std::string("08 03 22 0d 12 0b ") + kEmoticon7},
        {"room list from the lobby: gold with the balance",
         WireConformance::make<GetListRoomMessage>([](GetListRoomMessage& g) {
             g.set_roomtype(FREE_MONEY);
             // A varint carries seven bits per byte, lowest group first, with the high bit set on
             // all but the last byte. 5000000000 splits into 0, 100, 23, 80 and 18, which gives 80
             // e4 97 d0 12.
             g.set_userfreemoney(5000000000LL);
         }),
         "08 00 10 80 e4 97 d0 12"},
        {"room list of the chip tab", WireConformance::make<GetListRoomMessage>([](GetListRoomMessage& g) {
             g.set_roomtype(PAID_MONEY);
             // The explicit 0 marks the chip balance present and writes 18 00. The gold balance,
             // field 2, was not set, so no byte with tag 10 appears.
             g.set_userpaidmoney(0);
         }),
         "08 01 18 00"},
        {"room list of the gold tab", WireConformance::make<GetListRoomMessage>([](GetListRoomMessage& g) {
             g.set_roomtype(FREE_MONEY);
             g.set_userfreemoney(0);
         }),
         "08 00 10 00"},
        {"auto-join: both balances travel, also when 0",
         WireConformance::make<AutoJoinRoomRequest>([](AutoJoinRoomRequest& a) {
             a.set_type(PAID_MONEY);
             // Both balances are required by the schema, so a zero must be set explicitly. Leaving
             // one out would make the request incomplete and a reader would refuse it.
             a.set_userfreemoney(0);
             a.set_userpaidmoney(0);
         }),
         "08 01 10 00 18 00"},
        {"auto-join with balances beyond 32 bits",
         WireConformance::make<AutoJoinRoomRequest>([](AutoJoinRoomRequest& a) {
             a.set_type(FREE_MONEY);
             a.set_userfreemoney(5000000000LL);
             a.set_userpaidmoney(3000000000LL);
         }),
         "08 00 10 80 e4 97 d0 12 18 80 bc c1 96 0b"},
        {"join request", WireConformance::make<CommonMessage>([](CommonMessage& c) {
             c.set_command(JOIN_ROOM);
             // The first mutable call creates the sub-message and marks it present; the second
             // returns the same object. 1000 is 7 * 128 + 104, so it is written as e8 07 and the
             // whole payload is five bytes.
             c.mutable_joinroommsg()->set_type(PAID_MONEY);
             c.mutable_joinroommsg()->set_betvalue(1000);
         }),
         "08 05 32 05 08 01 10 e8 07"},
        {"ready request", WireConformance::make<CommonMessage>([](CommonMessage& c) {
             c.set_command(READY);
             c.mutable_readymessage()->set_userid(7);
             c.mutable_readymessage()->set_isready(true);
         }),
         "08 06 3a 04 08 07 10 01"},
        {"cancel readiness", WireConformance::make<ReadyMessage>([](ReadyMessage& r) {
             r.set_userid(7);
             // isReady is required, so withdrawing readiness means sending false as 10 00.
             // Omitting the flag is not a shorter way to say the same thing: such a message is
             // refused.
             r.set_isready(false);
         }),
         "08 07 10 00"},
        {"leave request has no payload",
         WireConformance::make<CommonMessage>([](CommonMessage& c) { c.set_command(LEAVE_ROOM); }), "08 08"},
        {"start request has no payload",
         WireConformance::make<CommonMessage>([](CommonMessage& c) { c.set_command(START_GAME); }), "08 0a"},
        {"buzz request has no payload",
         WireConformance::make<CommonMessage>([](CommonMessage& c) { c.set_command(BUZZ); }), "08 0c"},
        {"kick request", WireConformance::make<KickPlayerRequest>([](KickPlayerRequest& k) { k.set_userid(9); }),
         "08 09"},
        {"play-time setting",
         WireConformance::make<SettingGameMessage>([](SettingGameMessage& s) { s.set_playtime(15); }), "08 0f"},
    });
}

TEST(CommonProtoTest, EncodesAnswersExactly) {
    WireConformance::runWireCases({
        {"room list answer of three chip rows", WireConformance::make<GetListRoomMessage>([](GetListRoomMessage& g) {
             g.set_roomtype(PAID_MONEY);
             // Three parallel lists describe the rows by position: the first is bet 100 with 12
             // users in 4 rooms. The numbers are not packed, so each element repeats its tag, as
             // in 20 64 20 f4 03 20 e8 07, and the zero users still take 28 00.
             for (int bet : {100, 500, 1000}) g.add_listbetvalue(bet);
             for (int users : {12, 3, 0}) g.add_listuserinroom(users);
             for (int rooms : {4, 2, 1}) g.add_listtotalroom(rooms);
         }),
         "08 01 20 64 20 f4 03 20 e8 07 28 0c 28 03 28 00 30 04 30 02 30 01"},
        {"join answer, all seven fields", WireConformance::make<JoinRoomMessage>([](JoinRoomMessage& j) {
             j.set_type(FREE_MONEY);
             j.set_betvalue(500);
             j.set_useridowner(7);
             // The list owns the new player and returns a pointer for filling it. Id 7 and the
             // name "ab" take six bytes, giving 22 06 08 07 12 02 61 62; both fields are required,
             // or the whole answer is incomplete.
             PlayerInfo* p = j.add_listplayer();
             p->set_userid(7);
             p->set_username("ab");
             j.set_playtime(20);
             j.mutable_setting()->set_maxplayer(4);
             j.set_isplaying(true);
         }),
         "08 00 10 f4 03 18 07 22 06 08 07 12 02 61 62 28 14 32 02 10 04 38 01"},
        {"buzz answer with an empty text", WireConformance::make<CommonMessage>([](CommonMessage& c) {
             c.set_command(BUZZ);
             c.mutable_chatroommessage()->set_useridchat(7);
             // An empty string that was set differs from one left out: it is written as 12 00 and
             // satisfies the required chatContent, although the buzz carries no text.
             c.mutable_chatroommessage()->set_chatcontent("");
         }),
         "08 0c 22 04 08 07 12 00"},
        {"player arrives", WireConformance::make<PlayerJoinRoomResponse>([](PlayerJoinRoomResponse& r) {
             r.mutable_playerinfo()->set_userid(8);
             r.mutable_playerinfo()->set_username("c");
         }),
         "0a 05 08 08 12 01 63"},
        {"player leaves", WireConformance::make<PlayerLeaveRoomResponse>([](PlayerLeaveRoomResponse& r) {
             r.set_userid(7);
             r.set_newowner(8);
             r.mutable_msg()->add_lang("x");
             r.set_time(3);
         }),
         "08 07 10 08 1a 03 0a 01 78 20 03"},
        {"money change at the table", WireConformance::make<UpdateMoneyInGameMessage>([](UpdateMoneyInGameMessage& u) {
             u.set_userid(7);
             // Negative int64 values take the full ten bytes. -5000 is -40 * 128 + 120, so the
             // lowest group is 78 and the next 58; with their continuation bits they become f8 d8,
             // followed by the sign-extension bytes.
             u.set_moneyupdate(-5000);
             u.set_totalmoney(5000000000LL);
             u.mutable_msg()->add_lang("w");
             u.set_type(PAID_MONEY);
         }),
         "08 07 10 f8 d8 ff ff ff ff ff ff ff 01 18 80 e4 97 d0 12 22 03 0a 01 77 28 01"},
        {"auto-start countdown", WireConformance::make<TimeAutoStart>([](TimeAutoStart& t) {
             t.set_countdown(10);
             t.set_timedelay(3);
         }),
         "08 0a 10 03"},
        {"payload fields without required fields, each present and empty",
         WireConformance::make<CommonMessage>([](CommonMessage& c) {
             c.set_command(GET_LIST_ROOM);
             // Calling the mutable accessor is enough to mark a sub-message present, which writes
             // its tag and a length of 00. All five survive side by side, so the payload fields
             // are not a oneof and setting one does not clear another.
             c.mutable_getlistroom();
             c.mutable_settingmessage();
             c.mutable_updatemoneymsg();
             c.mutable_timeautostart();
             c.mutable_cardinfo();
         }),
         "08 01 12 00 1a 00 5a 00 62 00 6a 00"},
        {"payload fields with required fields, each minimal",
         WireConformance::make<CommonMessage>([](CommonMessage& c) {
             c.set_command(GET_LIST_ROOM);
             c.mutable_chatroommessage()->set_chatcontent("");
             c.mutable_kickplayerrequest()->set_userid(0);
             // No further setter is needed because JoinRoomMessage has no required field of its
             // own. The player below is different: it needs its id and name, so its bytes are 08
             // 00 12 00 inside two length prefixes, 42 06 0a 04.
             c.mutable_joinroommsg();
             c.mutable_readymessage()->set_isready(false);
             c.mutable_playerjoinroomresponse()->mutable_playerinfo()->set_userid(0);
             c.mutable_playerjoinroomresponse()->mutable_playerinfo()->set_username("");
             c.mutable_playerleaveroomresponse()->set_userid(0);
             c.mutable_playerleaveroomresponse()->set_newowner(0);
             c.mutable_autojoinroomrequest()->set_userfreemoney(0);
             c.mutable_autojoinroomrequest()->set_userpaidmoney(0);
         }),
         "08 01 22 02 12 00 2a 02 08 00 32 00 3a 02 10 00 42 06 0a 04 08 00 12 00 4a 04 08 00 10 00 52 04 10 00 18 00"},
    });
}

TEST(CommonProtoTest, WidthsAndEnumFields) {
    // The byte cases alone cannot show a field's width, because a small int32 and int64 encode
    // alike. A reader that kept 5000000000 in 32 bits would get 705032704, so the amounts are
    // listed here by declared type.
    EXPECT_EQ(SchemaProbe::fieldsOfType(commonFile(), FieldDescriptor::TYPE_INT64),
              (Strings{"UpdateMoneyInGameMessage.moneyUpdate", "UpdateMoneyInGameMessage.totalMoney",
                       "GetListRoomMessage.userFreeMoney", "GetListRoomMessage.userPaidMoney",
                       "AutoJoinRoomRequest.userFreeMoney", "AutoJoinRoomRequest.userPaidMoney"}));
    // A sint32 field would use zigzag encoding, in which -1 is the single byte 01 instead of ten
    // bytes. Changing a field to it would silently alter the meaning of existing numbers.
    EXPECT_TRUE(SchemaProbe::fieldsOfType(commonFile(), FieldDescriptor::TYPE_SINT32).empty());

    // Money-type fields set an unlisted number aside and read FREE_MONEY.
    EXPECT_EQ(SchemaProbe::decoded(JoinRoomMessage::default_instance(), "08 05 10 64"), "betValue: 100 1: 5");
    // Money type 2 is past PAID_MONEY=1. The field stays unset and the number is kept as an
    // unknown field, which is why the text ends in the bare pair 1: 2 after the named fields.
    // Decoding still succeeds because type is optional.
    EXPECT_EQ(SchemaProbe::decoded(AutoJoinRoomRequest::default_instance(), "08 02 10 00 18 00"),
              "userFreeMoney: 0 userPaidMoney: 0 1: 2");
    EXPECT_EQ(SchemaProbe::decoded(UpdateMoneyInGameMessage::default_instance(), "28 02"), "5: 2");
}

TEST(CommonProtoTest, RequiredFieldsAtAnyDepth) {
    // Only directly declared required fields appear here, each under its own message. Required
    // fields of imported records, such as the name in PlayerInfo, apply as well once such a record
    // is nested, as the decode cases show.
    EXPECT_EQ(SchemaProbe::requiredFields(commonFile()),
              (Strings{"ChatRoomMessage.chatContent", "KickPlayerRequest.userId", "ReadyMessage.isReady",
                       "PlayerJoinRoomResponse.playerInfo", "PlayerLeaveRoomResponse.userid",
                       "PlayerLeaveRoomResponse.newOwner", "AutoJoinRoomRequest.userFreeMoney",
                       "AutoJoinRoomRequest.userPaidMoney", "CommonMessage.command"}));

    const auto* common = &CommonMessage::default_instance();
    // The last column says whether decoding succeeds. The check descends into present sub-messages
    // and list elements: in the two-player answer the second entry, 22 02 08 08, has an id but no
    // name, and that alone refuses the outer message. A payload that is absent imposes nothing.
    WireConformance::runDecodeCases({
        {"no command", common, "", false},
        {"command 0", common, "08 00", false},
        {"command 15", common, "08 0f", false},
        {"command 14, the last listed", common, "08 0e", true},
        {"chat without content", common, "08 03 22 00", false},
        {"buzz with an empty content", common, "08 0c 22 02 12 00", true},
        {"kick without user id", common, "08 04 2a 00", false},
        {"join answer whose second player lacks a name", common, "08 05 32 0c 22 06 08 07 12 02 61 62 22 02 08 08",
         false},
        {"join answer with two complete players", common, "08 05 32 0e 22 06 08 07 12 02 61 62 22 04 08 08 12 00",
         true},
        {"ready without the flag", common, "08 06 3a 02 08 07", false},
        {"arrival without a player", common, "08 07 42 00", false},
        {"arrival whose player lacks a name", common, "08 07 42 04 0a 02 08 07", false},
        {"departure without the new owner", common, "08 08 4a 02 08 07", false},
        {"auto-join without the chip balance", common, "08 09 52 02 10 00", false},
    });
}

TEST(CommonProtoTest, CommandValues) {
    // The numbers are what travels, so renumbering breaks peers even if the names stay. The range
    // also underlies the decode cases above: listing a value 15 would turn the refused command 15
    // into an accepted one.
    EXPECT_EQ(SchemaProbe::values(CommonCommand_descriptor()),
              "GET_LIST_ROOM=1 SETTING_GAME=2 CHAT_ROOM=3 KICK_PLAYER=4 JOIN_ROOM=5 READY=6 PLAYER_JOIN_ROOM=7 "
              "LEAVE_ROOM=8 AUTO_JOIN_ROOM=9 START_GAME=10 UPDATE_MONEY_IN_GAME=11 BUZZ=12 TIME_AUTO_START=13 "
              "AUTO_SORT=14");
}
