/*
 * Checks the messages that the player controller sends, by comparing what the test client recorded
 * with a PlayerMessage written in protobuf's text form. Requests that depend on their arguments
 * alone are rows of one table, which a single test walks through. The other tests first set up
 * state that a request reads: the client info in the login controller, the current room, or the
 * latest activation answer. One test covers the opposite outcome, a value that must not be sent.
 */
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include <functional>
#include <limits>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewLoginController/ClientInfoObj.h"
#include "Controller/PlayerControllerFixture.h"
#include "support/HexBytes.h"
#include "support/LogCapture.h"

namespace {

// One row of the table: the call to make and the message it must produce. The name serves the
// failure text.
struct RequestCase {
    const char* name;
    // The controller is passed in because the table is built outside the fixture, before a test
    // has one to capture.
    std::function<void(NewPlayerController*)> send;
    // The PlayerMessage the server must receive, in protobuf's text form.
    const char* expected;
};

// The rows run in this order against one controller, so a row must not rely on a fresh one. A new
// request needs a row here to be covered by the loop.
const RequestCase kRequests[] = {
    {"profile", [](NewPlayerController* p) { p->request_GetPlayerProfile(42); },
     "command: GET_PLAYER_PROFILE playerProfileRequest { userid: 42 }"},
    {"gold ranking", [](NewPlayerController* p) { p->request_GetPlayerTop(0); },
     "command: GET_TOP_PLAYER topPlayer { typeTop: 0 }"},
    {"game ranking", [](NewPlayerController* p) { p->request_GetPlayerTop(11); },
     "command: GET_TOP_PLAYER topPlayer { typeTop: 11 }"},
    {"friend list", [](NewPlayerController* p) { p->request_GetFriendList(true); },
     "command: GET_FRIEND_LIST friendListMessage { isOnline: true }"},
    {"remove friend", [](NewPlayerController* p) { p->request_FriendAction(1, 99); },
     "command: FRIEND_ACTION friendActionRequest { actionType: 1 friendId: 99 }"},
    {"all friend ids", [](NewPlayerController* p) { p->request_GetAllFriendId(); }, "command: GET_ALL_FRIEND_ID"},
    {"statistics", [](NewPlayerController* p) { p->request_GetPlayerArchivement(5); },
     "command: GET_PLAYER_ACHIVEMENT playerAchivement { userid: 5 }"},
    {"set avatar", [](NewPlayerController* p) { p->request_SetAvatar("https://img.example/a.png"); },
     "command: SET_AVATAR setAvatarRequest { avatar: 'https://img.example/a.png' }"},
    {"waiting list", [](NewPlayerController* p) { p->request_GetWaittingListUser(2, 7, 5000); },
     "command: GET_WAITING_LIST waitingListRequest { type: 2 gameid: 7 moneyRoom: 5000 }"},
    {"social account", [](NewPlayerController* p) { p->request_ConnectSocialAccount("dev-1", GUEST, "open-1"); },
     "command: CONNECT_SOCIAL_ACCOUNT connectSocialAccountMsg { deviceId: 'dev-1' accountType: GUEST "
     "openid: 'open-1' }"},
    {"free avatars", [](NewPlayerController* p) { p->request_GetListAvatarFree(); }, "command: FREE_AVATAR"},
    {"game list", [](NewPlayerController* p) { p->request_GetListGameID(); }, "command: GET_LIST_GAME"},
    {"server figures", [](NewPlayerController* p) { p->request_GetServerInfo(); }, "command: GET_SERVER_INFO"},
    {"daily reward", [](NewPlayerController* p) { p->request_GetDailyReward(); }, "command: GET_DAILY_REWARD"},
    {"check friend", [](NewPlayerController* p) { p->request_CheckFriend(31); },
     "command: CHECK_FRIEND checkFriendMsg { friendId: 31 }"},
    {"activation first step", [](NewPlayerController* p) { p->request_SendWindIdAndPhoneNumber("W-77", "0912"); },
     "command: ACTIVE_ACCOUNT activeAccount { WingID: 'W-77' phone: '0912' }"},
    {"one-time password before any answer", [](NewPlayerController* p) { p->request_SendOTP("4321"); },
     "command: ACTIVE_ACCOUNT activeAccount { WingID: '' phone: '' otp: '4321' }"},
    {"own money", [](NewPlayerController* p) { p->request_GetMoneyUser(8); },
     "command: GET_MONEY_PLAYER playerProfileRequest { userid: 8 }"},
    {"hand log, negative id widened with its sign",
     [](NewPlayerController* p) {
         // The id must stay negative in the wider field; taken through an unsigned 32-bit value,
         // -5 would arrive as 4294967291.
         p->request_SendLog(11, -5, "Catte", {"deal", "move"});
     },
     "command: CLIENT_LOG logInfo { moduleid: 11 title: 'Catte' detail: 'deal' detail: 'move' logId: -5 }"},
};

// A text that does not parse fails the test here, with the text shown, before the comparison adds
// its own failure.
PlayerMessage parsed(const char* text) {
    PlayerMessage message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

// Compares field by field, where a field set to its default differs from an absent one: a
// topPlayer without typeTop would not match typeTop: 0. The expected message goes first, so the
// report reads as the change from expected to sent.
void expectSame(const PlayerMessage& sent, const PlayerMessage& expected, const char* name) {
    std::string difference;
    google::protobuf::util::MessageDifferencer differencer;
    differencer.ReportDifferencesToString(&difference);
    EXPECT_TRUE(differencer.Compare(expected, sent)) << name << ": " << difference;
}

TEST_F(PlayerControllerTest, EveryRequestCarriesItsCommandFieldsAndValues) {
    for (const RequestCase& c : kRequests) {
        // The recorded messages pile up over the rows, so the check is for one more than before
        // and not for a total of one.
        const size_t before = sentPlayerMessages().size();
        c.send(player);
        const std::vector<PlayerMessage> sent = sentPlayerMessages();
        // Stops before back() could read an empty list or the previous row's message.
        ASSERT_EQ(sent.size(), before + 1) << c.name;
        expectSame(sent.back(), parsed(c.expected), c.name);
    }
}

TEST_F(PlayerControllerTest, ARequestWithoutPayloadIsTheCommandAloneOnTheWire) {
    player->request_GetListGameID();
    // Compares the whole envelope byte for byte, so an empty payload record or an additional
    // envelope field would show as extra bytes.
    EXPECT_EQ(HexBytes::toHex(client.host().envelopes().back()), "08 03 22 02 08 0d");
}

TEST_F(PlayerControllerTest, GameSettingRequestCarriesWhatTheHostReported) {
    // The platform text says Android while the type says OSTYPE_IOS. The expected message has
    // OSTYPE_IOS, so the request must take the type and not derive it from the text.
    ClientInfoObj* info = ClientInfoObj::create("device-9", "2.4.1", "Pixel", "Android", "14", "vn.example.cards",
                                                "pixel8", "14.0", "store", "spring", OSTYPE_IOS);
    NewLoginController::getInstance()->setClientInfoObj(info);
    // The test gives up its reference before the request is made, so the login controller has to
    // hold its own.
    info->release();

    player->request_GetGameSetting();

    expectSame(sentPlayerMessages().back(),
               parsed("command: GAME_SETTING settingMsg { osType: OSTYPE_IOS bundle: 'vn.example.cards' "
                      "version: '2.4.1' }"),
               "game setting");
}

TEST_F(PlayerControllerTest, InvitationDescribesTheTablesRoomWithEveryRequiredField) {
    NewGameCoreController* room = NewGameCoreController::getInstance();
    room->setGameType(11);
    room->setRoomID(305);
    room->setMoneyType(PAID_MONEY);
    // 5000000000 does not fit 32 bits, so the bet must stay 64 bits wide from the room to the
    // message.
    room->setRoomMoney(5000000000LL);
    PlayerInfo own;
    own.set_userid(8);
    own.set_username("hanh");
    PlayerInfoObj* me = PlayerInfoObj::create(&own);
    room->setMyPlayerInfoObj(me);
    // The room keeps the player through its own reference; the user name is still read from it
    // below.
    me->release();

    player->request_InviteListFriends(*room);

    // maxPlayer and curPlayer are expected as 0, not as absent: nothing set them here, but the
    // message has to carry them. curPlayer stays 0 although the local player is set.
    expectSame(sentPlayerMessages().back(),
               parsed("command: INVITE_PLAY_GAME invitePlayGameRequest { myRoomInfo { roomId: 305 maxPlayer: 0 "
                      "curPlayer: 0 isPlaying: false isPassword: false money: 5000000000 gameid: 11 "
                      "type: PAID_MONEY } myUserName: 'hanh' }"),
               "invitation");
}

TEST_F(PlayerControllerTest, AWaitingListBetBeyondTheWireFieldIsRefusedNotCut) {
    LogCapture log;
    const size_t before = sentPlayerMessages().size();

    // The braces make the limit 64 bits wide before the addition, which would overflow in 32 bits.
    // The bets are 2147483648 and -2147483649; cut to 32 bits they would become -2147483648 and
    // 2147483647, plausible numbers with the wrong sign.
    player->request_GetWaittingListUser(2, 7, int64_t{std::numeric_limits<int32_t>::max()} + 1);
    player->request_GetWaittingListUser(2, 7, int64_t{std::numeric_limits<int32_t>::min()} - 1);

    EXPECT_EQ(sentPlayerMessages().size(), before);
    // One log line for either refused bet, so the caller's mistake leaves a trace although nothing
    // was sent.
    EXPECT_EQ(log.countContaining("does not fit the request"), 2u);
}

TEST_F(PlayerControllerTest, OneTimePasswordTravelsWithTheAccountOfTheLatestAnswer) {
    PlayerMessage first = parsed("command: ACTIVE_ACCOUNT activeAccount { WingID: 'W-1' phone: '0901' success: true }");
    PlayerMessage second =
        parsed("command: ACTIVE_ACCOUNT activeAccount { WingID: 'W-2' phone: '0902' success: true }");
    // Two answers arrive in turn, so the id and phone of the second must replace those of the
    // first.
    receive(first);
    receive(second);
    // Typed values must not displace the answered ones: the password below still goes out with W-2
    // and 0902.
    player->request_SendWindIdAndPhoneNumber("typed-id", "typed-phone");

    player->request_SendOTP("556677");

    expectSame(sentPlayerMessages().back(),
               parsed("command: ACTIVE_ACCOUNT activeAccount { WingID: 'W-2' phone: '0902' otp: '556677' }"),
               "one-time password");
}

}  // namespace
