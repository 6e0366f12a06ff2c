// The player area's schema: its layout, the exact bytes of its messages, and what a reader refuses.
#include <gtest/gtest.h>

#include "Message/RefusalCases.h"
#include "Message/SchemaProbe.h"
#include "player.pb.h"
#include "support/WireConformance.h"

namespace {

// int32 -1 on the wire: sign-extended to ten bytes (an sint32 or uint32 field would differ).
const std::string kMinusOne = "ff ff ff ff ff ff ff ff ff 01";
// 2^32 as a varint: only a 64-bit field can hold it.
const std::string kTwoPow32 = "80 80 80 80 10";

// Sets the six fields that make a room complete; without money or isPassword, for example, a
// message holding the room is refused. The zeros and falses are set on purpose, since a field
// counts as present only once it is set, even to its default. Each small value takes two bytes, so
// a room with small numbers is 12 bytes long. The optional gameid and type are left to the caller.
void fillRoom(RoomInfo* room, int32_t roomId, int64_t money) {
    room->set_roomid(roomId);
    room->set_maxplayer(0);
    room->set_curplayer(0);
    room->set_isplaying(false);
    room->set_ispassword(false);
    room->set_money(money);
}

// Both fields are required, so a friend entry lacking either one makes the whole enclosing message
// undecodable. With a small id and a one-letter name the entry takes five bytes, for example 08 01
// 12 01 61.
void fillFriend(FriendInfo* friendInfo, int32_t userid, const std::string& name) {
    friendInfo->set_userid(userid);
    friendInfo->set_username(name);
}

}  // namespace

TEST(PlayerProtoTest, FileLayoutEnumsAndDefaults) {
    const auto* file = PlayerMessage::descriptor()->file();
    EXPECT_EQ(file->name(), "player.proto");
    // The whole layout is compared as one string, so adding, removing, renaming or reordering a
    // message or enum fails here, and the expected text has to change with the schema.
    EXPECT_EQ(SchemaProbe::layout(file),
              "imports: data.proto | messages: PasswordMsg LogInfo ActiveAccountMsg CheckFriendMsg GameSettingMsg "
              "FeedbackMsg GetServerInfo GetListGame FreeAvatar ConnectSocialAccountMessage InvitePlayGameRequest "
              "InvitePlayGameResponse GetWaitingListRequest GetWaitingListResponse SetAvatarRequest "
              "GetSystemTimeResponse GetPlayerAchivement FriendActionRequest FriendActionResponse "
              "GetAllFriendIdResponse FriendListMessage PlayerProfileRequest PlayerProfileResponse TopPlayerMessage "
              "PlayerMessage | enums: PlayerCommand FeedbackType");
    // The number is what travels as the command: GET_LIST_GAME=13 is sent as 08 0d and PASSWORD=22
    // as 08 16. Renumbering an entry would make old and new peers read different commands from the
    // same bytes.
    EXPECT_EQ(SchemaProbe::values(PlayerCommand_descriptor()),
              "GET_PLAYER_PROFILE=1 GET_TOP_PLAYER=2 GET_FRIEND_LIST=3 FRIEND_ACTION=4 GET_ALL_FRIEND_ID=5 "
              "GET_PLAYER_ACHIVEMENT=6 GET_SYSTEM_TIME=7 SET_AVATAR=8 INVITE_PLAY_GAME=9 GET_WAITING_LIST=10 "
              "CONNECT_SOCIAL_ACCOUNT=11 FREE_AVATAR=12 GET_LIST_GAME=13 GET_SERVER_INFO=14 GET_DAILY_REWARD=15 "
              "FEED_BACK=16 GAME_SETTING=17 CHECK_FRIEND=18 ACTIVE_ACCOUNT=19 GET_MONEY_PLAYER=20 CLIENT_LOG=21 "
              "PASSWORD=22");
    EXPECT_EQ(SchemaProbe::values(FeedbackType_descriptor()),
              "FEEDBACK_UI=1 FEEDBACK_ACCOUNT=2 FEEDBACK_GAME=3 FEEDBACK_OTHER=4");
    // With no declared defaults, unset fields fall back to the language's own: zero, false, empty
    // text, or the first value of an enum. An unset FeedbackType therefore reads as FEEDBACK_UI.
    EXPECT_TRUE(SchemaProbe::declaredDefaults(file).empty());
}

// Every message with each of its fields set once: int32 fields carry -1 where the value is free,
// 64-bit fields a value beyond 32 bits, enums a value other than their first.
TEST(PlayerProtoTest, WireForms) {
    using W = WireConformance;
    W::runWireCases({
        {"list of games asked for: the command alone",
         W::make<PlayerMessage>([](PlayerMessage& m) { m.set_command(GET_LIST_GAME); }), "08 0d"},
        {"own balances asked for", W::make<PlayerMessage>([](PlayerMessage& m) {
             m.set_command(GET_MONEY_PLAYER);
             // 12345 is 96 * 128 + 57. The low seven bits go first with the continuation bit set,
             // 57 + 128 = b9, and then 96 = 60.
             m.mutable_playerprofilerequest()->set_userid(12345);
         }),
         "08 14 12 03 08 b9 60"},
        {"every field of the container, each sub-message reached through it",
         W::make<PlayerMessage>([](PlayerMessage& m) {
             // Each sub-message gets just enough to be valid and visible: its required fields, or
             // one optional field where it has none. The point is the container's field numbers. A
             // tag is the number times 8 plus 2 for a sub-message, so field 15 gives 7a and still
             // fits one byte, while field 16 gives 130, written as the two bytes 82 01. From there
             // on each entry is one byte longer.
             m.set_command(GET_PLAYER_PROFILE);
             m.mutable_playerprofilerequest()->set_userid(1);
             m.mutable_playerprofileresponse()->mutable_playerinfo()->set_userid(1);
             // Username is required, so it is set even though it is empty. It is written as 12 00,
             // a tag with length zero.
             m.mutable_playerprofileresponse()->mutable_playerinfo()->set_username("");
             m.mutable_friendlistmessage()->set_isonline(true);
             m.mutable_friendactionrequest()->set_actiontype(1);
             m.mutable_friendactionresponse()->set_actiontype(0);
             m.mutable_topplayer()->set_typetop(0);
             m.mutable_playerachivement()->set_userid(1);
             m.mutable_avatarfreeresp()->add_linkavatar("");
             m.mutable_getallfriendidresponse()->set_friendids("");
             m.mutable_getsystemtimeresponse()->set_curtime(0);
             m.mutable_setavatarrequest()->set_avatar("");
             // Type, gameid and moneyRoom are all required here, while the answer below needs only
             // its type. That is why field 13 holds six bytes and field 14 two.
             m.mutable_waitinglistrequest()->set_type(0);
             m.mutable_waitinglistrequest()->set_gameid(0);
             m.mutable_waitinglistrequest()->set_moneyroom(0);
             m.mutable_waitinglistresponse()->set_type(0);
             // The room takes 12 bytes (0c), its own tag and length two more, and the empty user
             // name two, which gives the outer length 10, sixteen in decimal.
             fillRoom(m.mutable_inviteplaygamerequest()->mutable_myroominfo(), 0, 0);
             m.mutable_inviteplaygamerequest()->set_myusername("");
             m.mutable_inviteplaygameresponse()->set_friendname("");
             fillRoom(m.mutable_inviteplaygameresponse()->mutable_roominfo(), 0, 0);
             m.mutable_connectsocialaccountmsg()->set_deviceid("");
             // The list has no required field and could stay empty; one id is added so that the
             // entry has content.
             m.mutable_listgame()->add_gameids(1);
             m.mutable_getserverinfo()->set_totaluser(1);
             m.mutable_feedback()->set_msg("");
             m.mutable_settingmsg()->set_ostype(OSTYPE_ANDROID);
             m.mutable_checkfriendmsg()->set_friendid(1);
             m.mutable_activeaccount()->set_wingid("");
             m.mutable_loginfo()->set_moduleid(1);
             m.mutable_passwordmsg()->set_action(1);
         }),
         "08 01"
         " 12 02 08 01"                                               // 2 playerProfileRequest
         " 1a 06 0a 04 08 01 12 00"                                   // 3 playerProfileResponse
         " 22 02 08 01"                                               // 4 friendListMessage
         " 2a 02 08 01"                                               // 5 friendActionRequest
         " 32 02 08 00"                                               // 6 friendActionResponse
         " 3a 02 08 00"                                               // 7 topPlayer
         " 42 02 08 01"                                               // 8 playerAchivement
         " 4a 02 0a 00"                                               // 9 avatarFreeResp
         " 52 02 0a 00"                                               // 10 getAllFriendIdResponse
         " 5a 02 08 00"                                               // 11 getSystemTimeResponse
         " 62 02 0a 00"                                               // 12 setAvatarRequest
         " 6a 06 08 00 10 00 18 00"                                   // 13 waitingListRequest
         " 72 02 08 00"                                               // 14 waitingListResponse
         " 7a 10 0a 0c 08 00 10 00 18 00 20 00 28 00 30 00 12 00"     // 15 invitePlayGameRequest
         " 82 01 10 0a 00 12 0c 08 00 10 00 18 00 20 00 28 00 30 00"  // 16 invitePlayGameResponse
         " 8a 01 02 0a 00"                                            // 17 connectSocialAccountMsg
         " 92 01 02 08 01"                                            // 18 listGame
         " 9a 01 02 08 01"                                            // 19 getServerInfo
         " a2 01 02 0a 00"                                            // 20 feedback
         " aa 01 02 08 01"                                            // 21 settingMsg
         " b2 01 02 08 01"                                            // 22 checkFriendMsg
         " ba 01 02 0a 00"                                            // 23 activeAccount
         " c2 01 02 08 01"                                            // 24 logInfo
         " ca 01 02 08 01"},                                          // 25 passwordMsg

        {"PlayerProfileRequest", W::make<PlayerProfileRequest>([](PlayerProfileRequest& m) {
             m.set_userid(-1);
             m.set_gameid(-1);
         }),
         "08 " + kMinusOne + " 10 " + kMinusOne},
        {"PlayerProfileResponse", W::make<PlayerProfileResponse>([](PlayerProfileResponse& m) {
             m.mutable_playerinfo()->set_userid(1);
             m.mutable_playerinfo()->set_username("a");
         }),
         "0a 05 08 01 12 01 61"},
        {"TopPlayerMessage", W::make<TopPlayerMessage>([](TopPlayerMessage& m) {
             m.set_typetop(-1);
             // add_lstplayer returns a pointer to the new element, which the list owns. The helper
             // fills it in place, so nothing has to be added back.
             fillFriend(m.add_lstplayer(), 1, "a");
             m.add_lstachievement()->set_uid(1);
             // The second entry shows that each element of a repeated message has its own tag and
             // length: 1a 02 08 01, then 1a 02 08 02.
             m.add_lstachievement()->set_uid(2);
         }),
         "08 " + kMinusOne + " 12 05 08 01 12 01 61 1a 02 08 01 1a 02 08 02"},
        {"GetPlayerAchivement", W::make<GetPlayerAchivement>([](GetPlayerAchivement& m) {
             m.set_userid(-1);
             m.add_achivements()->set_uid(1);
             m.add_achivements()->set_uid(2);
         }),
         "08 " + kMinusOne + " 12 02 08 01 12 02 08 02"},
        {"GetSystemTimeResponse: curTime is 64-bit",
         W::make<GetSystemTimeResponse>([](GetSystemTimeResponse& m) { m.set_curtime(int64_t{1} << 32); }),
         "08 " + kTwoPow32},
        {"GetServerInfo", W::make<GetServerInfo>([](GetServerInfo& m) {
             m.set_totaluser(-1);
             m.set_totalroom(-1);
         }),
         "08 " + kMinusOne + " 10 " + kMinusOne},
        {"GetListGame: ids in order with duplicates, one tag each", W::make<GetListGame>([](GetListGame& m) {
             // The list is unpacked. A packed one would be written 0a 03 07 0a 07, with a single
             // tag and a byte count. In the expected bytes 0a is the value 10, not a tag.
             m.add_gameids(7);
             m.add_gameids(10);
             m.add_gameids(7);
             m.set_taixiu(true);
         }),
         "08 07 08 0a 08 07 10 01"},
        {"GameSettingMsg", W::make<GameSettingMsg>([](GameSettingMsg& m) {
             // The six switches are all true, so their bytes differ only in the tag: 20, 28, 38,
             // 40, 48 and 50. Which name belongs to which tag is settled by the reading test at
             // the end, which decodes these same bytes to named fields.
             m.set_ostype(OSTYPE_IOS);
             m.set_bundle("b");
             m.set_version("v");
             m.set_enableevent(true);
             m.set_enableactive(true);
             m.set_fanpageurl("f");
             m.set_enablefriend(true);
             m.set_enabletop(true);
             m.set_enableprofile(true);
             m.set_newshop(true);
         }),
         "08 02 12 01 62 1a 01 76 20 01 28 01 32 01 66 38 01 40 01 48 01 50 01"},

        {"FriendListMessage", W::make<FriendListMessage>([](FriendListMessage& m) {
             m.set_isonline(true);
             fillFriend(m.add_friends(), 1, "a");
             fillFriend(m.add_friends(), 2, "b");
         }),
         "08 01 12 05 08 01 12 01 61 12 05 08 02 12 01 62"},
        {"FriendActionRequest: friendId repeated, one tag each",
         W::make<FriendActionRequest>([](FriendActionRequest& m) {
             m.set_actiontype(1);
             m.add_friendid(5);
             // A negative element is sign-extended like a single int32, so this entry takes eleven
             // bytes with its tag while the 5 before it takes two.
             m.add_friendid(-1);
         }),
         "08 01 10 05 10 " + kMinusOne},
        {"FriendActionResponse", W::make<FriendActionResponse>([](FriendActionResponse& m) {
             m.set_actiontype(-1);
             m.set_friendid(-1);
             m.set_issuccess(true);
             // The friend record is nested under tag 22 with length 05. It is optional, but once
             // present it must be complete: an answer whose friendInfo lacks the userid is
             // refused.
             fillFriend(m.mutable_friendinfo(), 3, "c");
         }),
         "08 " + kMinusOne + " 10 " + kMinusOne + " 18 01 22 05 08 03 12 01 63"},
        {"GetAllFriendIdResponse",
         W::make<GetAllFriendIdResponse>([](GetAllFriendIdResponse& m) { m.set_friendids("1,2"); }), "0a 03 31 2c 32"},
        {"CheckFriendMsg", W::make<CheckFriendMsg>([](CheckFriendMsg& m) {
             m.set_friendid(-1);
             m.set_isfriend(true);
         }),
         "08 " + kMinusOne + " 10 01"},
        {"GetWaitingListRequest", W::make<GetWaitingListRequest>([](GetWaitingListRequest& m) {
             m.set_type(-1);
             m.set_gameid(-1);
             m.set_moneyroom(-1);
             // PAID_MONEY is written as 1. The next number, 2, is not listed in its enum and would
             // read as unset.
             m.set_moneytype(PAID_MONEY);
         }),
         "08 " + kMinusOne + " 10 " + kMinusOne + " 18 " + kMinusOne + " 20 01"},
        {"GetWaitingListResponse", W::make<GetWaitingListResponse>([](GetWaitingListResponse& m) {
             m.set_type(-1);
             fillFriend(m.add_friends(), 1, "a");
             fillFriend(m.add_friends(), 2, "b");
         }),
         "08 " + kMinusOne + " 12 05 08 01 12 01 61 12 05 08 02 12 01 62"},
        {"InvitePlayGameRequest as the table builds it: a 64-bit bet",
         W::make<InvitePlayGameRequest>([](InvitePlayGameRequest& m) {
             // The bet takes five varint bytes, so the room grows from 12 bytes to 16. The gameid
             // (38 07) and type (50 01) add two each, giving the length 14, twenty in decimal.
             fillRoom(m.mutable_myroominfo(), 12, 5000000000);
             m.mutable_myroominfo()->set_gameid(7);
             m.mutable_myroominfo()->set_type(PAID_MONEY);
             m.set_myusername("me");
         }),
         "0a 14 08 0c 10 00 18 00 20 00 28 00 30 80 e4 97 d0 12 38 07 50 01 12 02 6d 65"},
        {"InvitePlayGameResponse", W::make<InvitePlayGameResponse>([](InvitePlayGameResponse& m) {
             // The two invitation messages number their parts the opposite way: here the name is
             // field 1 and the room field 2, while the request has the room first. The room's own
             // bytes are the same in both.
             m.set_friendname("bo");
             fillRoom(m.mutable_roominfo(), 12, 5000000000);
             m.mutable_roominfo()->set_gameid(7);
             m.mutable_roominfo()->set_type(PAID_MONEY);
         }),
         "0a 02 62 6f 12 14 08 0c 10 00 18 00 20 00 28 00 30 80 e4 97 d0 12 38 07 50 01"},

        {"SetAvatarRequest", W::make<SetAvatarRequest>([](SetAvatarRequest& m) { m.set_avatar("u"); }), "0a 01 75"},
        {"FreeAvatar: links in order", W::make<FreeAvatar>([](FreeAvatar& m) {
             m.add_linkavatar("a");
             m.add_linkavatar("b");
         }),
         "0a 01 61 0a 01 62"},
        {"ConnectSocialAccountMessage", W::make<ConnectSocialAccountMessage>([](ConnectSocialAccountMessage& m) {
             m.set_deviceid("d");
             m.set_accounttype(GUEST);
             m.set_openid("o");
             // The result is itself a message holding a list of texts. Its length 06 covers two
             // entries of three bytes each, 0a 01 78 and 0a 01 79.
             m.mutable_result()->add_lang("x");
             m.mutable_result()->add_lang("y");
         }),
         "0a 01 64 10 04 1a 01 6f 22 06 0a 01 78 0a 01 79"},
        {"ActiveAccountMsg", W::make<ActiveAccountMsg>([](ActiveAccountMsg& m) {
             m.set_wingid("w");
             m.set_phone("1");
             m.set_otp("2");
             m.set_success(true);
             m.set_isshowactivedlg(true);
         }),
         "0a 01 77 12 01 31 1a 01 32 20 01 28 01"},
        {"PasswordMsg", W::make<PasswordMsg>([](PasswordMsg& m) {
             m.set_action(-1);
             m.set_haspass(true);
             m.set_password("p");
             m.set_oldpass("o");
         }),
         "08 " + kMinusOne + " 10 01 1a 01 70 22 01 6f"},
        {"FeedbackMsg", W::make<FeedbackMsg>([](FeedbackMsg& m) {
             m.set_msg("m");
             // FEEDBACK_OTHER is the highest listed value, 4. Using it rather than the first value
             // shows that the number is really written and not just read back as the default.
             m.set_type(FEEDBACK_OTHER);
         }),
         "0a 01 6d 10 04"},
        {"LogInfo: lines in order, logId 64-bit", W::make<LogInfo>([](LogInfo& m) {
             m.set_moduleid(-1);
             m.set_title("t");
             m.add_detail("a");
             m.add_detail("b");
             // The cast comes before the shift: shifting a 32-bit 1 by 32 places would be
             // undefined.
             m.set_logid(int64_t{1} << 32);
         }),
         "08 " + kMinusOne + " 12 01 74 1a 01 61 1a 01 62 20 " + kTwoPow32},
        {"LogInfo: a negative 32-bit log id widened with its sign", W::make<LogInfo>([](LogInfo& m) {
             // The id starts as a 32-bit variable so that the setter call does the widening. Sign
             // extension keeps it at -2 and takes ten bytes. Going through an unsigned 32-bit type
             // would send 4294967294 instead, as fe ff ff ff 0f.
             int32_t keptLogId = -2;
             m.set_moduleid(11);
             m.set_title("t");
             m.set_logid(keptLogId);
         }),
         "08 0b 12 01 74 20 fe ff ff ff ff ff ff ff ff 01"},
    });
}

// Each row gives a title, the bytes, and the path of the required field that is missing, or
// nullptr where the message is complete. Paths use the schema's own spelling and count list
// entries from zero, so friends[1].username is the second friend. An unlisted command such as 0 or
// 23 is reported like an absent one, because a required enum field is not set by a number its enum
// lacks.
TEST(PlayerProtoTest, IncompleteMessagesAreRefused) {
    // A missing field is found at any depth. In 08 03 22 15 08 01 12 11 08 01 12 01 61 2a 0a ...
    // the friend list (21 bytes) holds a friend (17 bytes) whose room (10 bytes) ends after 28 00,
    // without its money. That one gap refuses the whole message, although the room is optional for
    // a friend. Adding 30 00 raises the three lengths by two, to 17, 13 and 0c, and the next row
    // accepts it. When editing a row, adjust all enclosing lengths or the bytes no longer parse.
    RefusalCases::run(
        PlayerMessage::default_instance(),
        {
            // The command.
            {"no bytes", "", "command"},
            {"command 0", "08 00", "command"},
            {"command 23, past the last", "08 17", "command"},
            {"a complete sub-message without command", "12 02 08 01", "command"},
            {"GET_LIST_GAME alone", "08 0d", nullptr},
            {"FEED_BACK alone, not handled but valid", "08 10", nullptr},
            {"PASSWORD (22), the last command", "08 16", nullptr},

            // Required fields of the sub-messages and of the shared records inside them.
            {"profile answer without playerInfo", "08 01 1a 00", "playerProfileResponse.playerInfo"},
            {"playerInfo without username", "08 14 1a 04 0a 02 08 01", "playerProfileResponse.playerInfo.username"},
            {"profile request without userid", "08 14 12 00", "playerProfileRequest.userid"},
            {"top list without typeTop", "08 02 3a 00", "topPlayer.typeTop"},
            {"top list: player entry without username", "08 02 3a 06 08 00 12 02 08 01",
             "topPlayer.lstPlayer[0].username"},
            {"top list: achievement entry without uid", "08 02 3a 06 08 07 1a 02 38 03",
             "topPlayer.lstAchievement[0].uid"},
            {"statistics entry without uid", "08 06 42 04 12 02 38 03", "playerAchivement.achivements[0].uid"},
            {"system time without curTime", "08 07 5a 00", "getSystemTimeResponse.curTime"},
            {"friend list without isOnline", "08 03 22 00", "friendListMessage.isOnline"},
            {"friend list: second friend without username", "08 03 22 0d 08 01 12 05 08 01 12 01 61 12 02 08 02",
             "friendListMessage.friends[1].username"},
            {"friend list: a friend's room without money",
             "08 03 22 15 08 01 12 11 08 01 12 01 61 2a 0a 08 01 10 00 18 00 20 00 28 00",
             "friendListMessage.friends[0].roomInfo.money"},
            {"friend list: a friend in a complete room",
             "08 03 22 17 08 01 12 13 08 01 12 01 61 2a 0c 08 01 10 00 18 00 20 00 28 00 30 00", nullptr},
            {"friend action request without actionType", "08 04 2a 02 10 05", "friendActionRequest.actionType"},
            {"friend action answer without actionType", "08 04 32 02 18 01", "friendActionResponse.actionType"},
            {"friend action answer: friendInfo without userid", "08 04 32 09 08 00 18 01 22 03 12 01 63",
             "friendActionResponse.friendInfo.userid"},
            {"all friend ids without the text", "08 05 52 00", "getAllFriendIdResponse.friendIds"},
            {"avatar answer without avatar", "08 08 62 00", "setAvatarRequest.avatar"},
            {"waiting list request without type", "08 0a 6a 04 10 00 18 00", "waitingListRequest.type"},
            {"waiting list request without gameid", "08 0a 6a 04 08 00 18 00", "waitingListRequest.gameid"},
            {"waiting list request without moneyRoom", "08 0a 6a 04 08 00 10 00", "waitingListRequest.moneyRoom"},
            {"waiting list answer without type", "08 0a 72 00", "waitingListResponse.type"},
            {"waiting list answer: friend without username", "08 0a 72 06 08 00 12 02 08 01",
             "waitingListResponse.friends[0].username"},
            {"invitation request without the room", "08 09 7a 02 12 00", "invitePlayGameRequest.myRoomInfo"},
            {"invitation request without the user name", "08 09 7a 0e 0a 0c 08 00 10 00 18 00 20 00 28 00 30 00",
             "invitePlayGameRequest.myUserName"},
            {"invitation request: room without money", "08 09 7a 0e 0a 0a 08 01 10 00 18 00 20 00 28 00 12 00",
             "invitePlayGameRequest.myRoomInfo.money"},
            {"invitation without the inviter's name", "08 09 82 01 0e 12 0c 08 00 10 00 18 00 20 00 28 00 30 00",
             "invitePlayGameResponse.friendName"},
            {"invitation without the room", "08 09 82 01 04 0a 02 62 6f", "invitePlayGameResponse.roomInfo"},
            {"invitation: room without isPassword", "08 09 82 01 0e 0a 00 12 0a 08 01 10 00 18 00 20 00 30 00",
             "invitePlayGameResponse.roomInfo.isPassword"},
            {"complete invitation", "08 09 82 01 13 0a 02 62 6f 12 0d 08 03 10 00 18 00 20 00 28 00 30 e8 07", nullptr},

            // Sub-messages of fields 8, 9 and 17 to 25 have no required field: present and empty they decode.
            {"every sub-message without required fields, empty",
             "08 01 42 00 4a 00 8a 01 00 92 01 00 9a 01 00 a2 01 00 aa 01 00 b2 01 00 ba 01 00 c2 01 00 ca 01 00",
             nullptr},
        });
}

// An optional enum field with a number its enum does not list reads as unset and keeps the number
// among the unrecognised fields (shown by number); the last listed number is still taken.
TEST(PlayerProtoTest, OptionalEnumFieldsAtTheEdgesOfTheirEnums) {
    struct Row {
        // The reference points at a generated default instance, which lives as long as the
        // program, so a row can hold it without owning it.
        const google::protobuf::Message& type;
        const char* hex;
        const char* reads;
    };
    // For three of the enums the rows stand on both sides of the upper edge: feedback 4 and 5,
    // account type 5 and 6, system 3 and 4. Zero is tried as well, since these enums start at 1.
    // An unlisted value shows as its field number, so "2: 5" means field 2 carried 5. The waiting
    // list row also sends its three required fields as zeros, to make the message complete.
    const Row rows[] = {
        {FeedbackMsg::default_instance(), "10 04", "type: FEEDBACK_OTHER"},
        {FeedbackMsg::default_instance(), "10 05", "2: 5"},
        {FeedbackMsg::default_instance(), "10 00", "2: 0"},
        {ConnectSocialAccountMessage::default_instance(), "10 05", "accountType: USER_PASS"},
        {ConnectSocialAccountMessage::default_instance(), "10 06", "2: 6"},
        {GameSettingMsg::default_instance(), "08 03", "osType: OSTYPE_WINPHONE"},
        {GameSettingMsg::default_instance(), "08 04", "1: 4"},
        {GetWaitingListRequest::default_instance(), "08 00 10 00 18 00 20 02", "type: 0 gameid: 0 moneyRoom: 0 4: 2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hex);
        // The type name is needed in the failure text because the bytes alone are ambiguous: 10 05
        // appears once for feedback and once for the social account.
        EXPECT_EQ(SchemaProbe::decoded(row.type, row.hex), row.reads) << row.type.GetTypeName();
    }
    FeedbackMsg unlisted;
    // The explicit length counts the bytes instead of relying on a terminator, which matters for
    // wire data since it may contain zeros. ASSERT ends the test if parsing fails, because the
    // checks below read the parsed message.
    ASSERT_TRUE(unlisted.ParseFromString(std::string("\x10\x05", 2)));
    EXPECT_FALSE(unlisted.has_type());
    // The getter gives the first enum value for the unlisted 5, exactly as for a field never sent.
    // Code that must tell a real FEEDBACK_UI from either case has to ask has_type first.
    EXPECT_EQ(unlisted.type(), FEEDBACK_UI);
}

// What a reader sees: the fields by the protocol's own spelling (odd ones too) and of their kinds
// (a bool reads true, not 1).
TEST(PlayerProtoTest, ReadsFieldsByTheirNamesAndKinds) {
    struct Row {
        const google::protobuf::Message& type;
        const char* hex;
        const char* reads;
    };
    // The wire table compares bytes, which carry numbers but no names; these rows tie each number
    // to its name. In the last one 92 01 is the tag of field 18, so 92 01 02 10 01 reads as
    // listGame with its field 2, taixiu, true. That row also fills sub-messages unrelated to its
    // command, and they all decode: matching the command to its contents is left to the reader.
    const Row rows[] = {
        {ActiveAccountMsg::default_instance(), "0a 01 77 12 01 31 1a 01 32 20 01 28 01",
         "WingID: \"w\" phone: \"1\" otp: \"2\" success: true isShowActiveDlg: true"},
        {GameSettingMsg::default_instance(), "08 02 12 01 62 1a 01 76 20 01 28 01 32 01 66 38 01 40 01 48 01 50 01",
         "osType: OSTYPE_IOS bundle: \"b\" version: \"v\" enableEvent: true enableActive: true fanpageUrl: \"f\" "
         "enableFriend: true enableTop: true enableProfile: true newShop: true"},
        {TopPlayerMessage::default_instance(), "08 00 12 05 08 01 12 01 61 1a 02 08 01",
         "typeTop: 0 lstPlayer { userid: 1 username: \"a\" } lstAchievement { uid: 1 }"},
        {FriendListMessage::default_instance(), "08 01 12 05 08 01 12 01 61",
         "isOnline: true friends { userid: 1 username: \"a\" }"},
        {PlayerMessage::default_instance(),
         "08 06 32 04 08 00 18 01 42 04 12 02 08 01 4a 03 0a 01 61 92 01 02 10 01 b2 01 02 10 01 ca 01 02 10 01",
         "command: GET_PLAYER_ACHIVEMENT friendActionResponse { actionType: 0 isSuccess: true } "
         "playerAchivement { achivements { uid: 1 } } avatarFreeResp { linkAvatar: \"a\" } listGame { taixiu: true } "
         "checkFriendMsg { isFriend: true } passwordMsg { hasPass: true }"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hex);
        // The full text is compared, so a field that is missing, unexpected or of another kind
        // fails the row, not just a wrong value.
        EXPECT_EQ(SchemaProbe::decoded(row.type, row.hex), row.reads) << row.type.GetTypeName();
    }
}
