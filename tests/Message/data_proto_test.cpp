// The shared records and enumerations: their exact encodings, widths, required sets and enum values.
#include <gtest/gtest.h>

#include "Message/SchemaProbe.h"
#include "data.pb.h"
#include "support/WireConformance.h"

using google::protobuf::FieldDescriptor;
using Strings = std::vector<std::string>;

namespace {

// Takes the file from one of its own messages, so the layout, width, default and required-field
// checks inspect the same descriptor. The generated pool owns it.
const google::protobuf::FileDescriptor* dataFile() { return Language::descriptor()->file(); }

// Sets the six required fields, with explicit zeros and false where there is nothing to say, plus
// gameId and type. Timeout and idDisplay stay unset, so fields 8 and 9 are missing from the
// expected bytes, which jump from tag 38 to tag 50.
void fillInvitationRoom(RoomInfo& room) {
    room.set_roomid(5);
    room.set_maxplayer(0);
    room.set_curplayer(0);
    room.set_isplaying(false);
    room.set_ispassword(false);
    room.set_money(1000);
    room.set_gameid(11);
    room.set_type(PAID_MONEY);
}

}  // namespace

TEST(DataProtoTest, FileLayout) {
    // The empty import list keeps these records at the bottom of the schemas: common.proto imports
    // this file, so an import in the other direction would form a cycle, which protobuf does not
    // allow.
    EXPECT_EQ(SchemaProbe::layout(dataFile()),
              "imports: | messages: Language InfoMessage PlayerInfo SettingInfo RoomInfo FriendInfo GameAchievement "
              "MaintenanceInfo CardInfo EventInfo | enums: Telco MoneyType AccountType DeviceOSType Lang ActionType "
              "DisplayType");
}

TEST(DataProtoTest, EncodesRecordsExactly) {
    WireConformance::runWireCases({
        {"empty hand record is zero bytes", WireConformance::make<CardInfo>([](CardInfo&) {}), ""},
        {"cards 3, -1, 51 each with its own tag; -1 in ten bytes", WireConformance::make<CardInfo>([](CardInfo& c) {
             // Elements are written one by one under tag 10, so the list has no count or overall
             // length. Cards 3 and 51 take one byte each, 03 and 33, while -1 is sign-extended to
             // ten.
             c.add_cards(3);
             c.add_cards(-1);
             c.add_cards(51);
         }),
         "10 03 10 ff ff ff ff ff ff ff ff ff 01 10 33"},
        {"hand record with score, dropped cards and pairs", WireConformance::make<CardInfo>([](CardInfo& c) {
             c.set_userid(7);
             c.add_cards(3);
             c.set_score(10);
             // Dropped cards and pairs are separate repeated fields, 4 and 5, with tags 20 and 28.
             // Their elements keep their order within each field, and the output goes by field
             // number whatever the order of the calls.
             c.add_movecard(5);
             c.add_movecard(6);
             c.add_pairs(8);
             c.add_pairs(9);
         }),
         "08 07 10 03 18 0a 20 05 20 06 28 08 28 09"},
        {"invitation room: fields 1 to 7 and 10", WireConformance::make<RoomInfo>(fillInvitationRoom),
         "08 05 10 00 18 00 20 00 28 00 30 e8 07 38 0b 50 01"},
        {"received room with a bet beyond 32 bits", WireConformance::make<RoomInfo>([](RoomInfo& r) {
             r.set_roomid(3);
             r.set_maxplayer(4);
             r.set_curplayer(2);
             r.set_isplaying(true);
             r.set_ispassword(false);
             // 3000000000 exceeds the int32 maximum of 2147483647, so it shows that the amount
             // survives in 64 bits. Its seven-bit groups 0, 60, 65, 22 and 11 become 80 bc c1 96
             // 0b.
             r.set_money(3000000000LL);
             r.set_gameid(7);
             r.set_timeout(15);
             r.set_iddisplay(103);
             r.set_type(FREE_MONEY);
         }),
         "08 03 10 04 18 02 20 01 28 00 30 80 bc c1 96 0b 38 07 40 0f 48 67 50 00"},
        {"player record, all seventeen fields", WireConformance::make<PlayerInfo>([](PlayerInfo& p) {
             p.set_userid(42);
             p.set_username("Lan");
             p.set_free_money(5000000000LL);
             // A negative balance takes ten bytes however small its magnitude, because the sign
             // fills the upper bits. The positive gold balance before it needs five.
             p.set_paid_money(-3000000000LL);
             p.set_level(3);
             p.set_position(2);
             p.set_isready(true);
             p.set_isowner(true);
             p.set_isingame(true);
             p.set_gameid(7);
             p.set_roomid(4);
             // 4294967296 is 2 to the power 32, the first value whose low 32 bits are all zero
             // again. A reader that narrowed the field would see 0, so the mistake could not pass
             // unnoticed.
             p.set_optionaldata(4294967296LL);
             p.set_avatar("a.png");
             p.set_version(2);
             p.set_accounttype(GUEST);
             // From field 16 on a tag no longer fits in one byte: 16 * 8 is 128, written 80 01,
             // and field 17 gives 88 01. Field 15 just above, accountType, still has the one-byte
             // tag 78.
             p.set_vip(1);
             p.set_active(true);
         }),
         "08 2a 12 03 4c 61 6e 18 80 e4 97 d0 12 20 80 c4 be e9 f4 ff ff ff ff 01 28 03 30 02 38 01 40 01 48 01 "
         "50 07 58 04 60 80 80 80 80 10 6a 05 61 2e 70 6e 67 70 02 78 04 80 01 01 88 01 01"},
        {"friend with a room", WireConformance::make<FriendInfo>([](FriendInfo& f) {
             f.set_userid(9);
             f.set_username("Bo");
             f.set_free_money(5000000000LL);
             f.set_paid_money(3000000000LL);
             // The room is optional for a friend, but once present it must hold its six required
             // fields or the friend is incomplete as well. Here they take 13 bytes, the 0d after
             // tag 2a: five two-byte fields and three bytes for money 1000.
             RoomInfo* room = f.mutable_roominfo();
             room->set_roomid(1);
             room->set_maxplayer(0);
             room->set_curplayer(0);
             room->set_isplaying(true);
             room->set_ispassword(false);
             room->set_money(1000);
             // This value needs 41 bits and so takes six varint bytes. The field is among the
             // int64 ones checked by the width test below.
             f.set_lastlogintime(1700000000000LL);
             f.set_accounttype(USER_PASS);
             f.set_rank(2);
             f.set_avatar("");
             f.set_isonline(true);
         }),
         "08 09 12 02 42 6f 18 80 e4 97 d0 12 20 80 bc c1 96 0b 2a 0d 08 01 10 00 18 00 20 01 28 00 30 e8 07 "
         "30 80 d0 95 ff bc 31 38 05 40 02 4a 00 50 01"},
        {"achievement with float and 64-bit fields", WireConformance::make<GameAchievement>([](GameAchievement& a) {
             a.set_uid(9);
             a.set_uname("Bo");
             a.set_win(10);
             a.set_lose(4);
             a.set_draw(1);
             a.set_quit(2);
             a.set_level(5);
             // A float uses wire type 5, so field 8 has tag 45 and four fixed bytes, lowest first:
             // 0.5 is 3f000000 and travels as 00 00 00 3f. The value is exact in binary, so no
             // rounding can disturb the comparison.
             a.set_exppercent(0.5f);
             a.set_gameid(10);
             a.set_exp(4294967296LL);
             a.set_timeplaygameinminutes(90);
             a.set_rank(57);
             a.set_avatar("x");
         }),
         "08 09 12 02 42 6f 18 0a 20 04 28 01 30 02 38 05 45 00 00 00 3f 48 0a 50 80 80 80 80 10 58 5a 60 39 "
         "6a 01 78"},
        {"notice with its text and codes", WireConformance::make<InfoMessage>([](InfoMessage& n) {
             // The text is a list of strings inside its own message. Three one-letter entries of
             // three bytes each make nine, hence 0a 09, and the two error codes that follow are
             // written separately as 10 05 10 06.
             n.mutable_info()->add_lang("A");
             n.mutable_info()->add_lang("B");
             n.mutable_info()->add_lang("C");
             n.add_errorcode(5);
             n.add_errorcode(6);
             n.set_type(1);
         }),
         "0a 09 0a 01 41 0a 01 42 0a 01 43 10 05 10 06 18 01"},
        {"maintenance notice", WireConformance::make<MaintenanceInfo>([](MaintenanceInfo& m) {
             m.set_moduleid(3);
             m.set_timeshutdown(1700000000);
         }),
         "08 03 10 80 e2 cf aa 06"},
        {"table settings", WireConformance::make<SettingInfo>([](SettingInfo& s) {
             s.add_playtime(15);
             s.add_playtime(20);
             s.set_maxplayer(4);
         }),
         "08 0f 08 14 10 04"},
        {"event, all nine fields", WireConformance::make<EventInfo>([](EventInfo& e) {
             e.set_actiontype(ACTION_OPEN_URL);
             e.set_params("u");
             e.set_textbutton("Go");
             e.set_image("i");
             e.set_thumbnail("t");
             e.set_imagefull("f");
             e.set_name("N");
             // DISPLAY_FULL is number 0, yet it is written as 40 00 because it was set. Leaving
             // the call out would read back the same value but shorten the encoding by those two
             // bytes.
             e.set_type(DISPLAY_FULL);
             e.set_id(3);
         }),
         "08 05 12 01 75 1a 02 47 6f 22 01 69 2a 01 74 32 01 66 3a 01 4e 40 00 48 03"},
    });
}

TEST(DataProtoTest, WidthsAreAsDeclared) {
    // The lists are compared as a whole and in order, so both a narrowed field and a newly widened
    // one fail. RoomInfo.money is 64 bits wide here, in line with the large bet among the
    // encodings above.
    EXPECT_EQ(
        SchemaProbe::fieldsOfType(dataFile(), FieldDescriptor::TYPE_INT64),
        (Strings{"PlayerInfo.free_money", "PlayerInfo.paid_money", "PlayerInfo.optionalData", "RoomInfo.money",
                 "FriendInfo.free_money", "FriendInfo.paid_money", "FriendInfo.lastLoginTime", "GameAchievement.exp"}));
    EXPECT_EQ(SchemaProbe::fieldsOfType(dataFile(), FieldDescriptor::TYPE_FLOAT),
              (Strings{"GameAchievement.expPercent"}));
    EXPECT_TRUE(SchemaProbe::fieldsOfType(dataFile(), FieldDescriptor::TYPE_SINT32).empty());
}

TEST(DataProtoTest, EnumFieldsSetUnlistedNumbersAside) {
    // One decode case: the default instance that names the message type, the bytes to read, and
    // the expected text of the result. The pointer refers to a static object that the row does not
    // own.
    struct Row {
        const google::protobuf::Message* type;
        const char* hex;
        const char* text;
    };
    // Account types run from 1 to 5, so both 0 and 6 land in the unknown fields and print as 15: 0
    // and 15: 6. The player rows carry id and name first, since otherwise decoding would fail for
    // a different reason. The last row uses listed numbers for contrast, and they print by name.
    const Row rows[] = {
        {&PlayerInfo::default_instance(), "08 07 12 02 61 62 78 00", "userid: 7 username: \"ab\" 15: 0"},
        {&PlayerInfo::default_instance(), "08 07 12 02 61 62 78 06", "userid: 7 username: \"ab\" 15: 6"},
        {&RoomInfo::default_instance(), "08 01 10 00 18 00 20 00 28 00 30 00 50 02",
         "roomId: 1 maxPlayer: 0 curPlayer: 0 isPlaying: false isPassword: false money: 0 10: 2"},
        {&FriendInfo::default_instance(), "08 01 12 00 38 09", "userid: 1 username: \"\" 7: 9"},
        {&EventInfo::default_instance(), "08 06 40 01", "1: 6 8: 1"},
        {&EventInfo::default_instance(), "08 02 40 00", "actionType: ACTION_PLAY_GAME type: DISPLAY_FULL"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SchemaProbe::decoded(*row.type, row.hex), row.text) << row.hex;
    }
}

TEST(DataProtoTest, RequiredFields) {
    // Enum fields such as accountType and type are not in this list. That is why an unlisted
    // number there leaves the record readable, whereas in a required enum field it would refuse
    // the whole message.
    EXPECT_EQ(SchemaProbe::requiredFields(dataFile()),
              (Strings{"InfoMessage.info", "PlayerInfo.userid", "PlayerInfo.username", "RoomInfo.roomId",
                       "RoomInfo.maxPlayer", "RoomInfo.curPlayer", "RoomInfo.isPlaying", "RoomInfo.isPassword",
                       "RoomInfo.money", "FriendInfo.userid", "FriendInfo.username", "GameAchievement.uid",
                       "MaintenanceInfo.moduleId", "MaintenanceInfo.timeShutdown"}));

    const auto* room = &RoomInfo::default_instance();
    const auto* friendInfo = &FriendInfo::default_instance();
    // The room cases each drop one required field from the same six-field baseline, so a refusal
    // can be traced to that field. The friend cases then show both sides of nesting: no room is
    // fine, a room holding just 08 01 is not, and one with all six fields, 0c bytes long, is.
    WireConformance::runDecodeCases({
        {"player with id and name only", &PlayerInfo::default_instance(), "08 07 12 02 61 62", true},
        {"player without name", &PlayerInfo::default_instance(), "08 07", false},
        {"player without id", &PlayerInfo::default_instance(), "12 02 61 62", false},
        {"room with its six required fields", room, "08 01 10 00 18 00 20 00 28 00 30 00", true},
        {"room without money", room, "08 01 10 00 18 00 20 00 28 00", false},
        {"room without isPassword", room, "08 01 10 00 18 00 20 00 30 00", false},
        {"room without roomId", room, "10 00 18 00 20 00 28 00 30 00", false},
        {"friend without a room", friendInfo, "08 01 12 00", true},
        {"friend without name", friendInfo, "08 01", false},
        {"friend whose room lacks fields", friendInfo, "08 01 12 00 2a 02 08 01", false},
        {"friend with a complete room", friendInfo, "08 01 12 00 2a 0c 08 01 10 00 18 00 20 00 28 00 30 00", true},
        {"achievement without uid", &GameAchievement::default_instance(), "12 01 61", false},
        {"achievement with uid only", &GameAchievement::default_instance(), "08 01", true},
        {"notice without text", &InfoMessage::default_instance(), "10 05 18 01", false},
        {"notice with an empty text", &InfoMessage::default_instance(), "0a 00", true},
        {"maintenance without shut-down time", &MaintenanceInfo::default_instance(), "08 03", false},
        {"empty server text", &Language::default_instance(), "", true},
        {"empty table settings", &SettingInfo::default_instance(), "", true},
        {"empty event", &EventInfo::default_instance(), "", true},
    });
}

TEST(DataProtoTest, DeclaredDefaultsAreThePlayerFlagsOnly) {
    // A declared default of false reads the same as having none, so getters cannot reveal a change
    // to these three flags. The descriptor can, which is why the check is made there.
    EXPECT_EQ(SchemaProbe::declaredDefaults(dataFile()),
              (Strings{"PlayerInfo.isReady=false", "PlayerInfo.isOwner=false", "PlayerInfo.isInGame=false"}));
    // An absent enum field reads the first listed value.
    EXPECT_EQ(PlayerInfo::default_instance().accounttype(), FACEBOOK);
    // For the money type the first listed value is also number 0, but FACEBOOK above is 1, so the
    // rule follows listing order and not zero. A getter result of FACEBOOK or FREE_MONEY may
    // therefore mean that nothing was sent; only the presence check tells them apart.
    EXPECT_EQ(RoomInfo::default_instance().type(), FREE_MONEY);
    EXPECT_EQ(EventInfo::default_instance().actiontype(), ACTION_NONE);
}

TEST(DataProtoTest, EnumValues) {
    // Numbering starts at 1 here, as in AccountType and DeviceOSType, so 0 is not a valid value
    // for these three. The other four enums start at 0.
    EXPECT_EQ(SchemaProbe::values(Telco_descriptor()), "VNP=1 VMS=2 FPT=3 VTT=4 MGC=5 VCOIN=6 GATE=7 VNM=8 BIT=9");
    EXPECT_EQ(SchemaProbe::values(MoneyType_descriptor()), "FREE_MONEY=0 PAID_MONEY=1");
    EXPECT_EQ(SchemaProbe::values(AccountType_descriptor()),
              "FACEBOOK=1 GOOGLE_PLUS=2 IOS_CENTER=3 GUEST=4 USER_PASS=5");
    EXPECT_EQ(SchemaProbe::values(DeviceOSType_descriptor()), "OSTYPE_ANDROID=1 OSTYPE_IOS=2 OSTYPE_WINPHONE=3");
    EXPECT_EQ(SchemaProbe::values(Lang_descriptor()), "VN=0 CAM=1 ENG=2");
    // The end of the range matters to the decode rows above, where action 6 is expected to be set
    // aside. A new action with that number would change the result of that row.
    EXPECT_EQ(SchemaProbe::values(ActionType_descriptor()),
              "ACTION_NONE=0 ACTION_PURCHASE=1 ACTION_PLAY_GAME=2 ACTION_POST_FACEBOOK=3 ACTION_INVITE_FACEBOOK=4 "
              "ACTION_OPEN_URL=5");
    // With a single listed value, display type 1 already counts as unlisted, which one of the
    // event rows relies on.
    EXPECT_EQ(SchemaProbe::values(DisplayType_descriptor()), "DISPLAY_FULL=0");
}
