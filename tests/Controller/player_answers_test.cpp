/*
 * Feeds player messages written as protobuf text through the fixture's receive and checks the
 * codes the spy hears, the payload that comes with them and the state the controller keeps. Some
 * answers post their model as the payload; others are announced with a null payload, and the
 * listener fetches the kept model through a getter. A message that is present but empty counts as
 * an answer and overwrites, while a bare command without its message is dropped and leaves the
 * kept state alone. The spy collects codes until it is cleared, so tests with several steps clear
 * it or expect the whole sequence.
 */
#include <google/protobuf/text_format.h>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewPlayerController/ActiveAccountObj.h"
#include "Controller/NewPlayerController/CheckFriendObj.h"
#include "Controller/NewPlayerController/FreeAvatarObj.h"
#include "Controller/NewPlayerController/FriendActionResponeObj.h"
#include "Controller/NewPlayerController/FriendListObj.h"
#include "Controller/NewPlayerController/GameSettingObj.h"
#include "Controller/NewPlayerController/InviteGameObj.h"
#include "Controller/NewPlayerController/PlayerAchivementObj.h"
#include "Controller/NewPlayerController/PlayerProfileResponeObj.h"
#include "Controller/NewPlayerController/RoomInfoObj.h"
#include "Controller/NewPlayerController/ServerInfoObj.h"
#include "Controller/NewPlayerController/TopPlayerObj.h"
#include "Controller/NotificationCodes.h"
#include "Controller/PlayerControllerFixture.h"
#include "minigame.pb.h"
#include "minigames/taixiu/Clock.h"
#include "support/LogCapture.h"

namespace {

// Parses protobuf text into a message. A misspelt field or enum name makes the parse fail, which
// is reported together with the text. The check is an EXPECT because an ASSERT cannot be used in a
// function that returns a value, so the test goes on with whatever was parsed.
PlayerMessage answer(const std::string& text) {
    PlayerMessage message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

// Builds a ranking with a single player, whose name then identifies the ranking in the checks. The
// name is placed between single quotes, so it must not contain one itself.
std::string ranking(int typeTop, const std::string& name) {
    return "command: GET_TOP_PLAYER topPlayer { typeTop: " + std::to_string(typeTop) +
           " lstPlayer { userid: 1 username: '" + name + "' } }";
}

TEST_F(PlayerControllerTest, EachRankingIsFiledByTheKindItCarries) {
    struct Case {
        int typeTop;
        int code;
        // Pointer to the getter that should return the ranking, so one loop can check different
        // slots. Its type takes no argument, which also picks that form of getTopGameObj over the
        // one that takes a kind.
        TopPlayerObj* (NewPlayerController::*slot)() const;
    };
    // Kinds 0 and 1 each have a code and a slot of their own. Other kinds, here 2 and 7, share one
    // code, so a listener has to ask the controller which game's ranking came in.
    const Case cases[] = {
        {0, kNewNotify_Player_Top0, &NewPlayerController::getTopGoldObj},
        {1, kNewNotify_Player_Top1, &NewPlayerController::getTopCoinObj},
        {2, kNewNotify_Player_TopOther, &NewPlayerController::getTopGameObj},
        {7, kNewNotify_Player_TopOther, &NewPlayerController::getTopGameObj},
    };
    for (const Case& c : cases) {
        const std::string name = "kind " + std::to_string(c.typeTop);
        receive(answer(ranking(c.typeTop, name)));

        ASSERT_EQ(spy->codes(), std::vector<int>{c.code}) << name;
        EXPECT_EQ(spy->received()[0].payload, nullptr) << name;
        // For a game, the getter without argument gives the ranking that came last: kind 7 in the
        // final round, although kind 2 is still kept.
        TopPlayerObj* kept = (player->*c.slot)();
        ASSERT_NE(kept, nullptr) << name;
        EXPECT_EQ(kept->getTypeTop(), c.typeTop);
        EXPECT_EQ(kept->getMyTopGoldOrCoin()->getUserName(), name);
        // Without this the next case would also find the code of this one, and the comparison with
        // a single code would fail.
        spy->clear();
    }
    // A game's ranking never touches the gold and chip slots, nor another game's.
    EXPECT_EQ(player->getTopGoldObj()->getTypeTop(), 0);
    EXPECT_EQ(player->getTopCoinObj()->getTypeTop(), 1);
    // Games are kept per kind, so the ranking of 7 has not pushed out that of 2.
    EXPECT_EQ(player->getTopGameObj(2)->getMyTopGoldOrCoin()->getUserName(), "kind 2");
    EXPECT_EQ(player->getTopGameObj(7)->getMyTopGoldOrCoin()->getUserName(), "kind 7");
    // No ranking of kind 9 was received; asking for it gives null and not an empty object.
    EXPECT_EQ(player->getTopGameObj(9), nullptr);
}

TEST_F(PlayerControllerTest, AnAddedFriendIsReportedOnSuccessAndEveryRemovalWithItsOutcome) {
    struct Outcome {
        bool success;
        // Whether the answer carried a friendId at all. This keeps an explicit id of 0 apart from
        // a missing one, as both read as 0.
        bool named;
        int friendId;
    };
    struct Case {
        const char* fields;
        std::vector<int> codes;
        Outcome removal;  // read only when the removal is reported
    };
    // Action 0 is an addition and posts only when it succeeded. Actions 1 and 4 both post a
    // removal, also when they failed, and the payload then tells the outcome. In the last case
    // isSuccess and friendId are missing, which reads as a failure that names nobody.
    const Case cases[] = {
        {"actionType: 0 isSuccess: true", {kNewNotify_Player_FriendAdded}, {}},
        {"actionType: 0 isSuccess: false", {}, {}},
        {"actionType: 1 isSuccess: true friendId: 0", {kNewNotify_Player_FriendRemoved}, {true, true, 0}},
        {"actionType: 4 isSuccess: true", {kNewNotify_Player_FriendRemoved}, {true, false, 0}},
        {"actionType: 1 isSuccess: false friendId: 9", {kNewNotify_Player_FriendRemoved}, {false, true, 9}},
        {"actionType: 1", {kNewNotify_Player_FriendRemoved}, {false, false, 0}},
    };
    std::vector<Outcome> removals;
    // Copies the fields while the notification is being delivered, so the later checks do not
    // depend on the payload object still being there.
    spy->setReaction([&removals](NotificationSpy&, int code, engine::Ref* payload) {
        if (code != kNewNotify_Player_FriendRemoved) return;
        auto* outcome = dynamic_cast<FriendActionResponeObj*>(payload);
        // A failed ASSERT leaves only this lambda, not the test. The removal is then not recorded,
        // and the size check in the loop fails as well.
        ASSERT_NE(outcome, nullptr);
        removals.push_back({outcome->getIsSuccess(), outcome->getNamesFriend(), outcome->getFriendID()});
    });
    for (const Case& c : cases) {
        removals.clear();
        receive(answer(std::string("command: FRIEND_ACTION friendActionResponse { ") + c.fields + " }"));
        EXPECT_EQ(spy->codes(), c.codes) << c.fields;
        // The reaction fills removals only for the removal code, so reading removals[0] in the
        // other cases would run past the end.
        if (!c.codes.empty() && c.codes[0] == kNewNotify_Player_FriendRemoved) {
            ASSERT_EQ(removals.size(), 1u) << c.fields;
            EXPECT_EQ(removals[0].success, c.removal.success) << c.fields;
            EXPECT_EQ(removals[0].named, c.removal.named) << c.fields;
            EXPECT_EQ(removals[0].friendId, c.removal.friendId) << c.fields;
        }
        spy->clear();
    }
    receive(FRIEND_ACTION);  // no answer at all: dropped
    EXPECT_TRUE(spy->codes().empty());
}

TEST_F(PlayerControllerTest, AFriendListAnswerReplacesTheKeptListWhole) {
    receive(
        answer("command: GET_FRIEND_LIST friendListMessage { isOnline: true "
               "friends { userid: 3 username: 'an' isOnline: true } friends { userid: 4 username: 'binh' } }"));
    // Used only until the next answer arrives. After that the list is fetched again through the
    // getter, because the answer replaces it.
    FriendListObj* first = player->getFriendListObj();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getListFriendInfoObj().size(), 2u);
    EXPECT_EQ(first->getListFriendInfoObj().at(0)->getUserName(), "an");
    EXPECT_TRUE(first->getListFriendInfoObj().at(0)->getIsOnline());
    // The second friend came without isOnline, which reads as offline; the list's own isOnline
    // does not fill the gap.
    EXPECT_FALSE(first->getListFriendInfoObj().at(1)->getIsOnline());

    // The message is present but has no friends, so the kept list becomes empty and does not hold
    // on to the old entries.
    receive(answer("command: GET_FRIEND_LIST friendListMessage { isOnline: false }"));

    EXPECT_TRUE(player->getFriendListObj()->getListFriendInfoObj().empty());
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_Player_FriendList, kNewNotify_Player_FriendList}));
    EXPECT_EQ(spy->received()[1].payload, nullptr);
}

TEST_F(PlayerControllerTest, StatisticsAndActivationArePostedAsTheKeptModels) {
    receive(
        answer("command: GET_PLAYER_ACHIVEMENT playerAchivement { userid: 5 "
               "achivements { uid: 5 gameid: 10 win: 3 } }"));
    receive(
        answer("command: ACTIVE_ACCOUNT activeAccount { WingID: 'W-1' phone: '0901' success: true "
               "isShowActiveDlg: true }"));

    ASSERT_EQ(spy->codes(), (std::vector<int>{kNewNotify_Player_Achievement, kNewNotify_Player_ActiveAccount}));
    // The payload is the same object the getter returns, so a listener may use either one.
    EXPECT_EQ(spy->received()[0].payload, player->getPlayerAchivementObj());
    EXPECT_EQ(player->getPlayerAchivementObj()->getListGameAchivementObj().at(0)->getWin(), 3);
    EXPECT_EQ(spy->received()[1].payload, player->getActiveAccountObj());
    EXPECT_TRUE(player->getActiveAccountObj()->getIsShowDialogOTP());
    EXPECT_TRUE(player->getActiveAccountObj()->getIsShowDialogActive());
}

TEST_F(PlayerControllerTest, AnActivationAnswerNeverWritesTheAccountPhoneOrCodeToTheLog) {
    // Has to exist before the answer is received, since the logging under test happens while it is
    // handled.
    LogCapture log;
    receive(answer("command: ACTIVE_ACCOUNT activeAccount { WingID: 'W-31337' phone: '0987654321' otp: '246810' }"));

    EXPECT_EQ(player->getActiveAccountObj()->getWingID(), "W-31337");
    // Proves that the answer was logged at all. Without this the checks for the missing values
    // would also pass on an empty log.
    EXPECT_TRUE(log.anyContains("wing_id"));
    for (const char* secret : {"W-31337", "0987654321", "246810"}) EXPECT_FALSE(log.anyContains(secret)) << secret;
}

TEST_F(PlayerControllerTest, InvitationAndFreeAvatarsAreKeptAndAnnouncedWithoutPayload) {
    receive(
        answer("command: INVITE_PLAY_GAME invitePlayGameResponse { friendName: 'minh' roomInfo { roomId: 9 "
               "maxPlayer: 4 curPlayer: 2 isPlaying: false isPassword: false money: 3000000000 gameid: 7 "
               "type: PAID_MONEY } }"));
    // Differs from the first invitation in friend, room and amount and leaves out the money type,
    // so a value carried over from the first one would show below.
    receive(
        answer("command: INVITE_PLAY_GAME invitePlayGameResponse { friendName: 'lan' roomInfo { roomId: 12 "
               "maxPlayer: 4 curPlayer: 1 isPlaying: true isPassword: false money: 100 } }"));
    receive(
        answer("command: FREE_AVATAR avatarFreeResp { linkAvatar: 'https://a/1.png' linkAvatar: 'https://a/2.png' }"));

    EXPECT_EQ(spy->codes(),
              (std::vector<int>{kNewNotify_Player_Invite, kNewNotify_Player_Invite, kNewNotify_Player_FreeAvatar}));
    for (const NotificationSpy::Received& r : spy->received()) EXPECT_EQ(r.payload, nullptr);
    InviteGameObj* kept = player->getInviteGameObj();
    EXPECT_EQ(kept->getFriendName(), "lan");
    EXPECT_EQ(kept->getRoomInfoObj()->getRoomID(), 12);
    // The first room was PAID_MONEY. The second names no type and reads as FREE_MONEY, so nothing
    // is merged from the earlier invitation.
    EXPECT_EQ(kept->getRoomInfoObj()->getMoneyType(), FREE_MONEY);
    EXPECT_EQ(player->getFreeAvatarObj()->getListAvatar(),
              (std::vector<std::string>{"https://a/1.png", "https://a/2.png"}));

    receive(answer("command: FREE_AVATAR avatarFreeResp { }"));
    EXPECT_TRUE(player->getFreeAvatarObj()->getListAvatar().empty()) << "a present empty list is a list";
}

TEST_F(PlayerControllerTest, AnAvatarAnswerBecomesTheOwnAvatarEvenWhenEmpty) {
    PlayerInfoObj* me = logInAs(8, "hanh");

    receive(answer("command: SET_AVATAR setAvatarRequest { avatar: 'https://a/7.png' }"));
    EXPECT_EQ(me->getAvatar(), "https://a/7.png");
    // The avatar field is present but empty, which is a valid value here: it clears the avatar and
    // is announced like the first one.
    receive(answer("command: SET_AVATAR setAvatarRequest { avatar: '' }"));

    EXPECT_EQ(me->getAvatar(), "");
    ASSERT_EQ(spy->codes(), (std::vector<int>{kNewNotify_Player_SetAvatar, kNewNotify_Player_SetAvatar}));
    EXPECT_EQ(spy->received()[0].text, "https://a/7.png");
    EXPECT_EQ(spy->received()[1].text, "");
}

TEST_F(PlayerControllerTest, GameListSwitchesTaiXiuOnlyOffAndAsksForTheRoundWhenOn) {
    // Later checks use the difference from this count, so requests sent during the set-up do not
    // matter.
    const size_t roundRequestsBefore = sentCount(MINI_GAME_CMD);

    // The ids are kept as sent, in order and with the repeated 7. The taixiu flag leads to exactly
    // one request for the round.
    receive(answer("command: GET_LIST_GAME listGame { gameids: 7 gameids: 10 gameids: 7 taixiu: true }"));
    EXPECT_EQ(player->getListGameID(), (std::vector<int>{7, 10, 7}));
    EXPECT_EQ(sentCount(MINI_GAME_CMD), roundRequestsBefore + 1);
    const DravoMessage roundRequest = client.sent().last();
    EXPECT_EQ(roundRequest.minigamemsg().command(), TAIXIU_GET_DATA);
    EXPECT_TRUE(Clock::getInstance()->isTicking());

    // An empty listGame still counts: it clears the ids, and the missing taixiu reads as off,
    // which stops the clock and sends no request.
    receive(answer("command: GET_LIST_GAME listGame { }"));
    EXPECT_TRUE(player->getListGameID().empty());
    EXPECT_FALSE(Clock::getInstance()->isTicking());
    EXPECT_EQ(sentCount(MINI_GAME_CMD), roundRequestsBefore + 1);

    receive(answer("command: GET_LIST_GAME listGame { gameids: 99 taixiu: true }"));
    EXPECT_EQ(player->getListGameID(), std::vector<int>{99});
    EXPECT_EQ(sentCount(MINI_GAME_CMD), roundRequestsBefore + 2);
    // The flag is on again and the round was requested, yet the clock still stands. This answer
    // can stop the clock but does not start it.
    EXPECT_FALSE(Clock::getInstance()->isTicking());

    EXPECT_EQ(spy->codes(), std::vector<int>(3, kNewNotify_Player_ListGame));
}

TEST_F(PlayerControllerTest, ServerFiguresArePostedWithTheirModel) {
    // Starts at a value the answer does not contain, so a reaction that never ran or got another
    // payload type cannot pass.
    int users = -1;
    int rooms = -1;
    spy->setReaction([&](NotificationSpy&, int code, engine::Ref* payload) {
        auto* figures = dynamic_cast<ServerInfoObj*>(payload);
        if (code == kNewNotify_ServerInfo && figures) {
            users = figures->getTotalUser();
            rooms = figures->getTotalRoom();
        }
    });

    receive(answer("command: GET_SERVER_INFO getServerInfo { totalUser: 1200 totalRoom: 85 }"));

    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_ServerInfo});
    EXPECT_EQ(users, 1200);
    EXPECT_EQ(rooms, 85);
}

TEST_F(PlayerControllerTest, GameSettingsStartAtTheDefaultsAndFollowEachAnswer) {
    // Settings exist before any answer has come, so a caller gets an object with everything
    // switched off and not a null.
    GameSettingObj* defaults = player->getGameSettingObj();
    ASSERT_NE(defaults, nullptr);
    EXPECT_FALSE(defaults->getEnableEvent());
    EXPECT_FALSE(defaults->getEnableActive());
    EXPECT_FALSE(defaults->getEnableNewShop());
    EXPECT_EQ(defaults->getFanpageUrl(), "");

    receive(answer("command: GAME_SETTING settingMsg { newShop: true fanpageUrl: 'https://fb.example/p' }"));

    // Fetched again, as the answer may have put another object in place of the defaults. Flags it
    // did not mention, such as the event flag, read as false.
    GameSettingObj* kept = player->getGameSettingObj();
    EXPECT_TRUE(kept->getEnableNewShop());
    EXPECT_FALSE(kept->getEnableEvent());
    EXPECT_EQ(kept->getFanpageUrl(), "https://fb.example/p");
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_Player_GameSetting});
    EXPECT_EQ(spy->received()[0].payload, nullptr);
}

// The table that asked marks the player of its own room and opens the pop-up at his seat.
TEST_F(PlayerControllerTest, AFriendCheckIsPostedWithThePlayerItNames) {
    // Both start at values other than the expected 31 and true, so the checks pass only if the
    // reaction saw the right payload type.
    int friendId = 0;
    bool isFriend = false;
    spy->setReaction([&](NotificationSpy&, int, engine::Ref* payload) {
        if (const auto* checked = dynamic_cast<const CheckFriendObj*>(payload)) {
            friendId = checked->getFriendID();
            isFriend = checked->getIsFriend();
        }
    });
    receive(answer("command: CHECK_FRIEND checkFriendMsg { friendId: 31 isFriend: true }"));
    ASSERT_EQ(spy->codes(), std::vector<int>{kNewNotify_Player_CheckFriend});
    EXPECT_EQ(friendId, 31);
    EXPECT_TRUE(isFriend);

    spy->clear();
    // Sends the command alone. Nothing may be posted, since a listener would otherwise get a check
    // that names no player.
    receive(CHECK_FRIEND);
    EXPECT_TRUE(spy->codes().empty()) << "an answer without its message";
}

TEST_F(PlayerControllerTest, MoneyAnswerSetsTheOwnBalancesWhateverIdItCarries) {
    PlayerInfoObj* me = logInAs(8, "hanh");
    // The answer has no money type. The own player takes it from this controller, which is why
    // PAID_MONEY is expected below.
    NewGameCoreController::getInstance()->setMoneyType(PAID_MONEY);

    receive(
        answer("command: GET_MONEY_PLAYER playerProfileResponse { playerInfo { userid: 999 username: 'x' "
               "free_money: 7000000000 paid_money: 2147483648 } }"));

    EXPECT_EQ(me->getFreeMoney(), 7000000000LL);
    EXPECT_EQ(me->getPaidMoney(), 2147483648LL);
    EXPECT_EQ(me->getMoneyType(), PAID_MONEY);
    ASSERT_EQ(spy->codes(), std::vector<int>{kNewNotify_Player_Money});
    EXPECT_NE(spy->received()[0].payload, nullptr);
}

TEST_F(PlayerControllerTest, MoneyAnswerWithoutARoomControllerMakesABareOne) {
    PlayerInfoObj* me = logInAs(8, "hanh");
    // Set to the opposite of what is expected, so that the FREE_MONEY below can only come from
    // handling the answer.
    me->setMoneyType(PAID_MONEY);
    // Takes the room controller away. The handler needs one for the money type, so it has to make
    // a new one, whose type is free.
    NewGameCoreController::setInstance(nullptr);

    receive(
        answer("command: GET_MONEY_PLAYER playerProfileResponse { playerInfo { userid: 8 username: 'hanh' "
               "free_money: 10 } }"));

    EXPECT_TRUE(NewGameCoreController::hasInstance());
    EXPECT_EQ(me->getMoneyType(), FREE_MONEY);
    EXPECT_EQ(me->getFreeMoney(), 10);
    EXPECT_EQ(me->getPaidMoney(), 0);
}

TEST_F(PlayerControllerTest, AnswersWithoutAnEffectChangeNothing) {
    LogCapture log;
    PlayerInfoObj* me = logInAs(8, "hanh");
    // Differs from the free_money of 1 in the profile answer below, so a profile that overwrote
    // the balance would be noticed.
    me->setFreeMoney(500);
    const char* const answers[] = {
        "command: GET_PLAYER_PROFILE playerProfileResponse { playerInfo { userid: 8 username: 'hanh' free_money: 1 } }",
        "command: GET_ALL_FRIEND_ID getAllFriendIdResponse { friendIds: '3,4,5' }",
        "command: GET_SYSTEM_TIME getSystemTimeResponse { curTime: 1700000000000 }",
        "command: GET_WAITING_LIST waitingListResponse { type: 1 friends { userid: 77 username: 'q' } }",
        "command: CONNECT_SOCIAL_ACCOUNT connectSocialAccountMsg { result { lang: 'ok' } }",
        "command: GET_DAILY_REWARD",
        "command: FEED_BACK feedback { msg: 'hi' }",
        "command: CLIENT_LOG logInfo { moduleid: 11 }",
        "command: PASSWORD passwordMsg { password: 'hidden' }",
    };
    const size_t sentBefore = client.sent().size();
    for (const char* text : answers) receive(answer(text));

    EXPECT_TRUE(spy->codes().empty());
    EXPECT_EQ(me->getFreeMoney(), 500);
    EXPECT_EQ(client.sent().size(), sentBefore);
    // These answers post nothing and send nothing, so the log is the only place that shows they
    // were read.
    EXPECT_TRUE(log.anyContains("friend_ids : 3,4,5"));
    EXPECT_TRUE(log.anyContains("FriendInfo: user_id : 77"));
}

TEST_F(PlayerControllerTest, AnAnswerWithoutItsPayloadIsDroppedAndLoggedAndKeepsWhatWasKept) {
    PlayerInfoObj* me = logInAs(8, "hanh");
    me->setAvatar("https://a/mine.png");
    me->setFreeMoney(500);
    me->setPaidMoney(70);
    // From here on the controller is filled through regular answers, so that each bare command
    // below has something it could wrongly wipe.
    receive(answer(ranking(0, "gold")));
    receive(
        answer("command: GET_FRIEND_LIST friendListMessage { isOnline: true friends { userid: 3 username: 'an' } }"));
    receive(answer("command: GET_PLAYER_ACHIVEMENT playerAchivement { userid: 5 achivements { uid: 5 gameid: 10 } }"));
    receive(answer("command: FREE_AVATAR avatarFreeResp { linkAvatar: 'https://a/1.png' }"));
    receive(answer("command: GET_LIST_GAME listGame { gameids: 7 taixiu: true }"));
    // Precondition for the last part: the clock must be running now, or the later check that it
    // was not stopped would mean little.
    ASSERT_TRUE(Clock::getInstance()->isTicking());
    // Drops the codes of the set-up, so the list must still be empty after all the bare commands.
    spy->clear();
    // Taken after the game list above has sent its own round request, so that one is not counted
    // against the bare commands.
    const size_t roundRequestsBefore = sentCount(MINI_GAME_CMD);

    LogCapture log;
    for (PlayerCommand command :
         {GET_TOP_PLAYER, GET_FRIEND_LIST, FRIEND_ACTION, GET_PLAYER_ACHIVEMENT, SET_AVATAR, INVITE_PLAY_GAME,
          FREE_AVATAR, GET_LIST_GAME, GET_SERVER_INFO, GAME_SETTING, CHECK_FRIEND, ACTIVE_ACCOUNT, GET_MONEY_PLAYER}) {
        receive(command);
        // The expected text starts with the command's own name, for example "FREE_AVATAR answer
        // without". One capture can therefore serve the whole loop without an earlier command's
        // line satisfying a later check.
        EXPECT_TRUE(log.anyContains(PlayerCommand_Name(command) + " answer without")) << PlayerCommand_Name(command);
    }

    EXPECT_TRUE(spy->codes().empty());
    EXPECT_EQ(sentCount(MINI_GAME_CMD), roundRequestsBefore);
    EXPECT_EQ(player->getTopGoldObj()->getMyTopGoldOrCoin()->getUserName(), "gold");
    EXPECT_EQ(player->getFriendListObj()->getListFriendInfoObj().size(), 1u);
    EXPECT_EQ(player->getPlayerAchivementObj()->getListGameAchivementObj().size(), 1u);
    EXPECT_EQ(player->getFreeAvatarObj()->getListAvatar(), std::vector<std::string>{"https://a/1.png"});
    // Unlike the empty listGame message, which clears the ids and stops the clock, a missing one
    // is not read as "no games, Tai Xiu off".
    EXPECT_EQ(player->getListGameID(), std::vector<int>{7});
    EXPECT_TRUE(Clock::getInstance()->isTicking()) << "Tai Xiu stays loaded";
    // No invitation and no activation came in during the set-up. Null shows that the bare commands
    // did not create empty models either.
    EXPECT_EQ(player->getInviteGameObj(), nullptr);
    EXPECT_EQ(player->getActiveAccountObj(), nullptr);
    EXPECT_EQ(me->getAvatar(), "https://a/mine.png");
    EXPECT_EQ(me->getFreeMoney(), 500);
    EXPECT_EQ(me->getPaidMoney(), 70);
}

TEST_F(PlayerControllerTest, AFailedConnectionHidesTheSpinnerAndShowsTheErrorALostOneStaysSilent) {
    // A lost connection followed by a new one. Both events are delivered before the step, and no
    // screen is told of either.
    client.host().deliverDisconnected();
    client.host().deliverConnected();
    client.step();
    EXPECT_TRUE(spy->codes().empty());

    client.host().deliverConnectionFailed();
    client.step();

    // The order matters: the waiting display is taken away first, then the error is shown. Only
    // the second notification carries a text.
    ASSERT_EQ(spy->codes(), (std::vector<int>{kNewNotify_HideWaiting, kNewNotify_ShowError}));
    EXPECT_EQ(spy->received()[0].payload, nullptr);
    EXPECT_EQ(spy->received()[1].text, "Could not connect to the server");
}

}  // namespace
