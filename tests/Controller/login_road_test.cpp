/*
 * Follows an account along the whole log-in path against a simulated host: connection, request,
 * answer, cache, reconnect and log-out. A connection triggers the request by itself, a log-in or a
 * profile creation depending on what was prepared before it. The answer then decides the player
 * object, the cached data and the notifications, whose order is checked too. Settings and the
 * protected store live in a temporary folder, so the tests share no cached account. The
 * controllers are reached through their getInstance() functions, and several tests run many
 * connections through the same ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include "Controller/LanguageObj.h"
#include "Controller/LoginFixtures.h"
#include "Controller/NewGameCoreController/NewGameCaoController/NewGameCaoController.h"
#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/DailyRewardInfoObj.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "engine/Settings.h"
#include "host/HostLink.h"
#include "host/ProtectedStore.h"
#include "social/FacebookPlugin.h"
#include "support/EngineScope.h"
#include "support/LanguageTables.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace login_fixtures;

namespace {

// Supplies the client information up front, so a log-in request can leave as soon as the
// connection stands.
class LoginRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        useTemporaryStores();
        giveClientInfo();
    }
    // Kept apart from SetUp so that a derived fixture can have the stores without the client
    // information.
    void useTemporaryStores() {
        LanguageTables::useShipped(2);
        // Both stores are redirected before a test touches the controller's cache, so a test
        // starts with no saved account or password.
        engine::Settings::getInstance()->setFilePath(folder.path() + "settings.xml");
        host::ProtectedStore::shared().setPath(folder.path() + "protected");
    }

    NewLoginController* login() { return NewLoginController::getInstance(); }

    // Returns a value, so it cannot use a fatal ASSERT macro. It records a failure instead and
    // hands back an empty message, which lets the caller's own checks run on.
    LoginMessage lastSentLogin() {
        const std::vector<LoginMessage> sent = sentLoginMessages(client);
        if (sent.empty()) {
            ADD_FAILURE() << "no log-in message was sent";
            return LoginMessage();
        }
        return sent.back();
    }

    // Declared first and therefore destroyed last, after the spy, the client and the folder.
    EngineScope scope;  // drains the pool that a screen's children wait in
    TempFolder folder;
    ClientHarness client;
    NotificationSpy::Holder spy = spyOn(NewLoginController::getInstance());
};

// Takes the connection in single steps instead of using connect(), to show that asking for a
// connection sends nothing to the server. The request follows only after the host reports the
// connection and a frame has run.
TEST_F(LoginRoadTest, GuestLogsInEndToEnd) {
    login()->setDeviceToken("push-token-1");
    login()->setAccountType(GUEST);
    GlobalService::ConnectServer(ClientHarness::kServerHost, ClientHarness::kServerPort);
    ASSERT_EQ(client.host().channelMessages(host::HostLink::kConnectMessage).size(), 1u);
    EXPECT_EQ(client.sent().size(), 0u);

    client.host().deliverConnected();
    client.step();
    // Kept as a copy because the request below is a reference into it and has to stay valid
    // through the checks.
    const DravoMessage envelope = client.sent().last();
    ASSERT_EQ(envelope.msgtype(), LOGIN_CMD);
    ASSERT_EQ(envelope.loginmsg().command(), LOGIN_REQUEST);
    const LoginRequest& request = envelope.loginmsg().msgloginrequest();
    EXPECT_EQ(request.accounttype(), GUEST);
    EXPECT_EQ(request.openid(), "device-7f3a");
    EXPECT_EQ(request.version(), "2.3.4");
    // The field is absent, not just empty: only a user-name log-in carries a password.
    EXPECT_FALSE(request.has_pass());
    EXPECT_EQ(request.deviceinfo().pushid(), "push-token-1");
    EXPECT_EQ(request.deviceinfo().ostype(), OSTYPE_ANDROID);
    EXPECT_EQ(request.deviceinfo().handset(), "Pixel 8");
    EXPECT_EQ(request.deviceinfo().deviceid(), "device-7f3a");
    EXPECT_EQ(request.deviceinfo().bundle(), "com.example.cards");
    EXPECT_TRUE(spy->codes().empty());

    serverSends(client, loginAnswer(0, {1000, 2000, 3000}));

    // The order matters to the screens: success first, then the reward, and the end of the wait
    // last.
    EXPECT_EQ(spy->codes(),
              (std::vector<int>{kNewNotify_Login_Success, kNewNotify_DailyReward, kNewNotify_HideWaiting}));
    ASSERT_NE(login()->getMyPlayerInfoObj(), nullptr);
    EXPECT_EQ(login()->getMyPlayerInfoObj()->getUserID(), 4242);
    EXPECT_EQ(login()->getMyPlayerInfoObj()->getUserName(), "Lan");
    EXPECT_EQ(login()->getDailyRewardInfoObj()->getListMoneyReward().size(), 3u);
    EXPECT_TRUE(login()->getIsLoginged());
    // The game settings are asked for as soon as the answer arrives.
    EXPECT_EQ(client.sent().last().msgtype(), PLAYER_CMD);
    engine::Settings* settings = engine::Settings::getInstance();
    // An accepted answer writes the cache at once, so that a later start can restore the type and
    // the id.
    EXPECT_TRUE(settings->getBool(NewLoginController::kCacheIsLoginedKey));
    EXPECT_EQ(settings->getInteger(NewLoginController::kCacheAccountTypeKey), GUEST);
    EXPECT_EQ(settings->getString(NewLoginController::kCacheOpenIdKey), "device-7f3a");
}

// One row per account type, giving the id the request must carry and whether a password goes with
// it.
struct AccountCase {
    const char* name;
    AccountType type;
    const char* expectedOpenID;
    bool sendsPass;
};

TEST_F(LoginRoadTest, TheRequestCarriesTheOpenIdOfTheAccountTypeAndAPasswordOnlyForUserNames) {
    const AccountCase cases[] = {
        {"Facebook", FACEBOOK, "fb-100200", false},
        {"guest", GUEST, "device-7f3a", false},
        {"user name", USER_PASS, "lan.nguyen", true},
    };
    for (const AccountCase& c : cases) {
        // The type has to be set before the password is saved, since switching to another type
        // forgets the password.
        login()->setAccountType(c.type);
        // Every case starts with the Facebook id. For a guest it is replaced by the device id and
        // for a user name by that name, and the controller keeps the replacement, as the last
        // check of the loop shows.
        login()->setOpenID("fb-100200");
        login()->saveLocalUserAndPassword("lan.nguyen", "s3cret pa$$");
        client.connect();

        const LoginRequest request = lastSentLogin().msgloginrequest();
        EXPECT_EQ(request.accounttype(), c.type) << c.name;
        EXPECT_EQ(request.openid(), c.expectedOpenID) << c.name;
        EXPECT_EQ(request.has_pass(), c.sendsPass) << c.name;
        if (c.sendsPass) {
            EXPECT_EQ(request.pass(), "s3cret pa$$") << c.name;
        }
        EXPECT_EQ(login()->getOpenID(), c.expectedOpenID) << c.name;
    }
}

// A controller that has not heard from the host yet.
class WaitingForClientInfoTest : public LoginRoadTest {
protected:
    // Leaves out the client information on purpose; a test supplies it at the moment it chooses.
    void SetUp() override { useTemporaryStores(); }
    // Every value differs from those the other fixture uses, so a request filled from anywhere
    // else would be noticed.
    static DeviceFacts hostFacts() { return {"device-42", "3.0.0", "SM-A525", "com.example.late"}; }
};

// The request is held back instead of being sent with empty device data. It goes out once when the
// information arrives and is then no longer pending.
TEST_F(WaitingForClientInfoTest, ALogInDueBeforeTheHostsInformationWaitsAndGoesWithItOnceItArrives) {
    login()->setAccountType(GUEST);
    client.connect();
    client.step(3);
    EXPECT_TRUE(sentLoginMessages(client).empty());

    giveClientInfo(hostFacts());

    const std::vector<LoginMessage> sent = sentLoginMessages(client);
    ASSERT_EQ(sent.size(), 1u);
    const LoginRequest& request = sent[0].msgloginrequest();
    EXPECT_EQ(request.openid(), "device-42");
    EXPECT_EQ(request.version(), "3.0.0");
    EXPECT_EQ(request.deviceinfo().deviceid(), "device-42");
    EXPECT_EQ(request.deviceinfo().bundle(), "com.example.late");
    EXPECT_EQ(request.deviceinfo().handset(), "SM-A525");
    giveClientInfo(hostFacts());
    EXPECT_EQ(sentLoginMessages(client).size(), 1u) << "a second answer sends nothing more";
}

// There is room for one waiting request. Of the three made here, profile, log-in and profile
// again, only the last is sent.
TEST_F(WaitingForClientInfoTest, ANewerRequestReplacesTheWaitingOne) {
    login()->setAccountType(USER_PASS);
    login()->request_RegisterAccount("lan.nguyen", "s3cret");
    client.connect();  // the registration's create-profile request waits
    login()->request_LoginDravo();
    login()->request_CreateProfilePlayer("Lan N");

    giveClientInfo(hostFacts());

    const std::vector<LoginMessage> sent = sentLoginMessages(client);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command(), CREATE_PLAYER_PROFILE);
    // The display name tells the two profile requests apart: the replaced one would carry
    // lan.nguyen.
    EXPECT_EQ(sent[0].createprofilerequest().username(), "Lan N");
    EXPECT_EQ(sent[0].createprofilerequest().deviceinfo().deviceid(), "device-42");
}

// Uses table 1, so the error has to appear as the second of the three texts.
TEST_F(LoginRoadTest, ARefusedLogInShowsTheServersTextAndChangesNothing) {
    LanguageTables::useShipped(1);
    login()->setAccountType(GUEST);
    client.connect();
    const size_t sentBefore = client.sent().size();

    serverSends(client, refusedLogin(texts("bị khoá", "ត្រូវបានចាក់សោ", "locked")));

    // The wait ends before the error is shown.
    ASSERT_EQ(spy->codes(), (std::vector<int>{kNewNotify_HideWaiting, kNewNotify_ShowError}));
    EXPECT_EQ(spy->received()[1].text, "ត្រូវបានចាក់សោ");
    EXPECT_EQ(login()->getMyPlayerInfoObj(), nullptr);
    EXPECT_FALSE(login()->getIsLoginged());
    // The key is missing altogether, so a refusal does not even store a false.
    EXPECT_FALSE(engine::Settings::getInstance()->hasKey(NewLoginController::kCacheIsLoginedKey));
    // The game-settings request still goes first.
    ASSERT_EQ(client.sent().size(), sentBefore + 1);
    EXPECT_EQ(client.sent().last().msgtype(), PLAYER_CMD);

    spy->clear();
    client.connect();
    // A refusal without any text still ends the wait and posts the error code, with an empty
    // message.
    serverSends(client, refusedLogin(Language()));
    ASSERT_EQ(spy->codes(), (std::vector<int>{kNewNotify_HideWaiting, kNewNotify_ShowError}));
    EXPECT_EQ(spy->received()[1].text, "");
}

// Only -1 refuses. Another negative result such as -2 is accepted like 0, so a test for "less than
// zero" would turn players away.
TEST_F(LoginRoadTest, EveryResultButMinusOneLogsInAndOnlyARewardListBringsTheRewardCode) {
    struct ResultCase {
        int result;
        std::vector<int> rewards;
        std::vector<int> codes;
    };
    const ResultCase cases[] = {
        {0, {}, {kNewNotify_Login_Success, kNewNotify_HideWaiting}},
        {1, {500}, {kNewNotify_Login_Success, kNewNotify_DailyReward, kNewNotify_HideWaiting}},
        {-2, {}, {kNewNotify_Login_Success, kNewNotify_HideWaiting}},
    };
    for (const ResultCase& c : cases) {
        client.connect();
        // Cleared after connecting, so the list holds only the codes the answer causes.
        spy->clear();
        serverSends(client, loginAnswer(c.result, c.rewards));
        EXPECT_EQ(spy->codes(), c.codes) << "result " << c.result;
    }
}

// A missing reward still yields a reward object, with index 0, so code that reads it needs no null
// check after such a log-in. The reward code is not posted.
TEST_F(LoginRoadTest, AnAnswerWithoutItsRewardGivesAnEmptyOne) {
    client.connect();
    LoginMessage answer;
    answer.set_command(LOGIN_RESPONSE);
    answer.mutable_msgloginresponse()->set_result(3);
    PlayerInfo* player = answer.mutable_msgloginresponse()->mutable_playerinfo();
    player->set_userid(77);
    player->set_username("Mai");
    serverSends(client, answer);

    ASSERT_NE(login()->getMyPlayerInfoObj(), nullptr);
    EXPECT_EQ(login()->getMyPlayerInfoObj()->getUserID(), 77);
    EXPECT_EQ(login()->getDailyRewardInfoObj()->getIndex(), 0);
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_Login_Success, kNewNotify_HideWaiting}));
}

// The result is accepted, but without a player there is nobody to log in. Both commands take the
// same way out: no player, no cached mark and no notification, not even the end of the wait.
TEST_F(LoginRoadTest, AnAcceptedAnswerWithoutItsPlayerLogsInNobody) {
    client.connect();
    for (LoginCommand command : {LOGIN_RESPONSE, RECONNECT_GAME}) {
        SCOPED_TRACE(LoginCommand_Name(command));
        spy->clear();
        LoginMessage bare;
        bare.set_command(command);
        // Any value but -1 serves here; with -1 the answer would be treated as a refusal and post
        // an error.
        bare.mutable_msgloginresponse()->set_result(3);
        serverSends(client, bare);

        EXPECT_EQ(login()->getMyPlayerInfoObj(), nullptr);
        EXPECT_FALSE(login()->getIsLoginged());
        EXPECT_FALSE(engine::Settings::getInstance()->getBool(NewLoginController::kCacheIsLoginedKey));
        EXPECT_TRUE(spy->codes().empty());
    }
}

// Registering only marks the controller. The next connection sends the profile request, and its
// accepted answer leads straight to the log-in on the same connection with the same password.
TEST_F(LoginRoadTest, RegistrationCreatesTheProfileThenLogsIn) {
    login()->setAccountType(USER_PASS);
    login()->request_RegisterAccount("newbie", "pw-123");
    client.connect();

    LoginMessage sent = lastSentLogin();
    ASSERT_EQ(sent.command(), CREATE_PLAYER_PROFILE);
    const CreateProfileRequest& profile = sent.createprofilerequest();
    EXPECT_EQ(profile.username(), "newbie");
    // For a user-name account the open id is the user name itself.
    EXPECT_EQ(profile.openid(), "newbie");
    EXPECT_EQ(profile.accounttype(), USER_PASS);
    EXPECT_EQ(profile.pass(), "pw-123");
    // The avatar is sent as a present but empty field.
    EXPECT_TRUE(profile.has_avatar());
    EXPECT_EQ(profile.avatar(), "");
    EXPECT_EQ(profile.version(), "2.3.4");
    EXPECT_EQ(profile.deviceinfo().ostype(), OSTYPE_ANDROID);
    EXPECT_EQ(profile.deviceinfo().deviceid(), "device-7f3a");

    serverSends(client, profileAnswer(901));
    EXPECT_TRUE(spy->codes().empty()) << "the wait goes on into the log-in";
    sent = lastSentLogin();
    ASSERT_EQ(sent.command(), LOGIN_REQUEST);
    EXPECT_EQ(sent.msgloginrequest().pass(), "pw-123");

    // The mark is spent: the next connection logs in.
    client.connect();
    EXPECT_EQ(lastSentLogin().command(), LOGIN_REQUEST);
}

// Registration works only for user-name accounts. With another type the call leaves both the mark
// and the stored name alone, so the connection logs in as usual.
TEST_F(LoginRoadTest, RegisteringWithAnotherAccountTypeChangesNothing) {
    login()->setAccountType(GUEST);
    login()->request_RegisterAccount("newbie", "pw-123");
    EXPECT_FALSE(login()->getIsRegisterAccount());
    EXPECT_EQ(login()->getMyUserName(), "");
    client.connect();
    EXPECT_EQ(lastSentLogin().command(), LOGIN_REQUEST);
}

// Three outcomes hang on the number: -1 refuses with the server's text, -2 asks for a display
// name, and anything else counts as created.
TEST_F(LoginRoadTest, ProfileAnswersRefuseAskForADisplayNameOrLeadToTheLogIn) {
    login()->setAccountType(GUEST);
    client.connect();
    const size_t requestsBefore = sentLoginMessages(client).size();

    LoginMessage refused = profileAnswer(-1);
    *refused.mutable_createprofileresponse()->mutable_info() = texts("trùng tên", "ឈ្មោះដដែល", "name taken");
    serverSends(client, refused);
    ASSERT_EQ(spy->codes(), (std::vector<int>{kNewNotify_HideWaiting, kNewNotify_ShowError}));
    EXPECT_EQ(spy->received()[1].text, "name taken");

    spy->clear();
    // Sent twice to show that the question is repeated for each such answer, for example when the
    // next name is taken too.
    serverSends(client, profileAnswer(-2));
    serverSends(client, profileAnswer(-2));
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_HideWaiting, kNewNotify_Login_DisplayName,
                                              kNewNotify_HideWaiting, kNewNotify_Login_DisplayName}));
    // Neither a refusal nor the question for a name sends a request; the player has to act first.
    EXPECT_EQ(sentLoginMessages(client).size(), requestsBefore);

    spy->clear();
    // 0 and -3 count as created just like 17, so three answers cause three log-in requests.
    for (int created : {0, 17, -3}) serverSends(client, profileAnswer(created));
    EXPECT_TRUE(spy->codes().empty()) << "the wait goes on into the log-in";
    EXPECT_EQ(sentLoginMessages(client).size(), requestsBefore + 3);
    EXPECT_EQ(lastSentLogin().command(), LOGIN_REQUEST);
}

TEST_F(LoginRoadTest, ADisplayNameRequestOfAnotherAccountTypeCarriesAnEmptyPassword) {
    // A password held from an earlier user-name log-in, then a Facebook log-in without switching
    // through setAccountType (the cache restored the type).
    login()->saveLocalUserAndPassword("lan.nguyen", "old-secret");
    login()->setOpenID("fb-100200");
    client.connect();
    login()->request_CreateProfilePlayer("Lan N");

    const CreateProfileRequest profile = lastSentLogin().createprofilerequest();
    EXPECT_EQ(profile.accounttype(), FACEBOOK);
    EXPECT_EQ(profile.username(), "Lan N");
    EXPECT_EQ(profile.openid(), "fb-100200");
    // Unlike the log-in request, which leaves the field out, the profile request always has it
    // here, so the old password must be replaced by an empty text.
    EXPECT_TRUE(profile.has_pass());
    EXPECT_EQ(profile.pass(), "");
}

// Setting the same type again is harmless. Only a real change, here to guest, clears the password.
TEST_F(LoginRoadTest, ChoosingAnotherAccountTypeForgetsThePassword) {
    login()->setAccountType(USER_PASS);
    login()->saveLocalUserAndPassword("lan.nguyen", "old-secret");
    login()->setAccountType(USER_PASS);
    EXPECT_EQ(login()->getMyPassword(), "old-secret");
    login()->setAccountType(GUEST);
    EXPECT_EQ(login()->getMyPassword(), "");
}

TEST_F(LoginRoadTest, ThePasswordIsCachedInTheProtectedStoreAndNeverLogged) {
    // Started before the password is first handed over, so every log line that could contain it is
    // captured.
    LogCapture log;
    login()->setAccountType(USER_PASS);
    login()->saveLocalUserAndPassword("lan.nguyen", "Zq9-secret");
    client.connect();
    serverSends(client, loginAnswer(0, {100}));
    ASSERT_TRUE(login()->getIsLoginged());

    std::string stored;
    // The password and the rest of the account go to different places: the protected store holds
    // the password, while the plain settings file holds the user name.
    ASSERT_TRUE(host::ProtectedStore::shared().get(NewLoginController::kCachePasswordKey, &stored));
    EXPECT_EQ(stored, "Zq9-secret");
    EXPECT_FALSE(engine::Settings::getInstance()->hasKey(NewLoginController::kCachePasswordKey));
    // Reads the file from disk rather than asking the settings object, which also proves that the
    // data was really written.
    std::ifstream settingsFile(engine::Settings::getInstance()->getFilePath());
    std::stringstream settingsText;
    settingsText << settingsFile.rdbuf();
    EXPECT_NE(settingsText.str().find("lan.nguyen"), std::string::npos);
    EXPECT_EQ(settingsText.str().find("Zq9-secret"), std::string::npos);
    // Without this check the next one would pass trivially if nothing had been logged at all.
    EXPECT_FALSE(log.lines().empty());
    EXPECT_FALSE(log.anyContains("Zq9-secret"));

    // A fresh start reads the cache back.
    login()->saveLocalUserAndPassword("", "");
    // Memory now holds an empty name, no password and another type, so whatever is found after the
    // next call must come from the stores.
    login()->setAccountType(FACEBOOK);
    login()->getCacheAllLoginData();
    EXPECT_EQ(login()->getAccountType(), USER_PASS);
    EXPECT_EQ(login()->getMyUserName(), "lan.nguyen");
    EXPECT_EQ(login()->getMyPassword(), "Zq9-secret");
    EXPECT_TRUE(login()->getIsLoginged());
    EXPECT_FALSE(log.anyContains("Zq9-secret"));
}

// With no cached type the controller falls back to Facebook, even though guest was chosen just
// before.
TEST_F(LoginRoadTest, AnEmptyCacheReadsAsALoggedOutFacebookAccount) {
    login()->setAccountType(GUEST);
    login()->getCacheAllLoginData();
    EXPECT_EQ(login()->getAccountType(), FACEBOOK);
    EXPECT_FALSE(login()->getIsLoginged());
    EXPECT_EQ(login()->getOpenID(), "");
    EXPECT_EQ(login()->getMyPassword(), "");
}

// A reconnect puts the player back into a game, so the matching room controller has to exist when
// the wait ends. Unlike a normal log-in it posts no success code.
TEST_F(LoginRoadTest, ReconnectPreparesTheRoomControllerOfTheGameAndPostsOnlyTheEndOfTheWait) {
    struct GameCase {
        int gameID;
        // A plain function pointer is enough because the lambdas below capture nothing and convert
        // to it.
        bool (*isExpectedClass)(NewGameCoreController*);
        int expectedGameID;
    };
    const auto cao = [](NewGameCoreController* c) { return dynamic_cast<NewGameCaoController*>(c) != nullptr; };
    const auto tienLen = [](NewGameCoreController* c) { return dynamic_cast<NewTienLenController*>(c) != nullptr; };
    const auto threePair = [](NewGameCoreController* c) { return dynamic_cast<NewThreePairController*>(c) != nullptr; };
    const GameCase cases[] = {{13, cao, 13}, {9, tienLen, 9}, {17, threePair, 17}};
    for (const GameCase& c : cases) {
        // The bare room controller the lobby makes outside games.
        NewGameCoreController::setInstance(nullptr);
        // Fetching the instance after the reset creates the base class, so every round has to
        // replace it and cannot profit from the room of the round before.
        NewGameCoreController::getInstance();
        client.connect();
        spy->clear();
        serverSends(client, reconnectAnswer(0, c.gameID));

        EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_HideWaiting}) << c.gameID;
        EXPECT_TRUE(login()->getIsLoginged()) << c.gameID;
        EXPECT_EQ(login()->getMyPlayerInfoObj()->getUserID(), 4242) << c.gameID;
        NewGameCoreController* room = NewGameCoreController::getInstance();
        ASSERT_TRUE(c.isExpectedClass(room)) << c.gameID;
    }
    EXPECT_EQ(dynamic_cast<NewThreePairController*>(NewGameCoreController::getInstance())->getGameID(), 17);
}

// A room controller that already fits the game is kept, so the state in it survives a reconnect.
// Ids without a room controller of their own leave it alone too, while the log-in itself still
// succeeds.
TEST_F(LoginRoadTest, ReconnectKeepsARoomControllerOfTheSameGameAndIgnoresOtherIds) {
    NewGameCaoController* cao = NewGameCaoController::create();
    cao->setGameType(12);
    client.connect();
    spy->clear();
    serverSends(client, reconnectAnswer(0, 13));
    // Compares pointers: a new controller of the same class would fail here.
    EXPECT_EQ(NewGameCoreController::getInstance(), cao);
    EXPECT_EQ(cao->getGameID(), 13);

    for (int other : {101, 14, 16, 0}) {
        client.connect();
        serverSends(client, reconnectAnswer(0, other));
        EXPECT_EQ(NewGameCoreController::getInstance(), cao) << other;
        EXPECT_EQ(cao->getGameID(), 13) << other;
    }
    EXPECT_TRUE(login()->getIsLoginged());
    // One code for the first reconnect and one for each of the four other ids.
    EXPECT_EQ(spy->codes(), std::vector<int>(5, kNewNotify_HideWaiting));
}

// The refusal is decided before the room: game 13 would otherwise get its own controller, yet the
// bare one stays in place.
TEST_F(LoginRoadTest, ARefusedReconnectIsARefusedLogIn) {
    client.connect();
    LoginMessage refused = reconnectAnswer(-1, 13);
    *refused.mutable_msgloginresponse()->mutable_error() = texts("lỗi", "កំហុស", "try again");
    // Fetched before the answer arrives, so the pointer can be compared afterwards.
    NewGameCoreController* bare = NewGameCoreController::getInstance();
    serverSends(client, refused);

    ASSERT_EQ(spy->codes(), (std::vector<int>{kNewNotify_HideWaiting, kNewNotify_ShowError}));
    EXPECT_EQ(spy->received()[1].text, "try again");
    EXPECT_FALSE(login()->getIsLoginged());
    EXPECT_EQ(login()->getMyPlayerInfoObj(), nullptr);
    EXPECT_EQ(NewGameCoreController::getInstance(), bare);
}

// Log-out has two halves. The request only sends a message and the account stays logged in; the
// server's answer clears the data, closes the socket and detaches the listeners.
TEST_F(LoginRoadTest, LogOutWaitsForTheServerThenForgetsTheAccount) {
    login()->setAccountType(USER_PASS);
    login()->saveLocalUserAndPassword("lan.nguyen", "Zq9-secret");
    client.connect();
    serverSends(client, loginAnswer(0));
    spy->clear();

    login()->request_Logout();
    const LoginMessage sent = lastSentLogin();
    EXPECT_EQ(sent.command(), LOGOUT);
    EXPECT_FALSE(sent.has_msgloginrequest());
    EXPECT_TRUE(login()->getIsLoginged());

    serverSends(client, logoutAnswer());
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_Logout});
    EXPECT_FALSE(login()->getIsLoginged());
    EXPECT_EQ(login()->getAccountType(), FACEBOOK);
    EXPECT_EQ(login()->getMyUserName(), "");
    EXPECT_EQ(login()->getMyPassword(), "");
    // The player object outlives the log-out, so its presence alone does not mean that somebody is
    // logged in.
    EXPECT_EQ(login()->getMyPlayerInfoObj()->getUserID(), 4242);
    EXPECT_EQ(engine::Settings::getInstance()->getInteger(NewLoginController::kCacheAccountTypeKey), FACEBOOK);
    // The fallback is true, so a false result can only come from a value that was really stored.
    EXPECT_FALSE(engine::Settings::getInstance()->getBool(NewLoginController::kCacheIsLoginedKey, true));
    std::string stored;
    EXPECT_FALSE(host::ProtectedStore::shared().get(NewLoginController::kCachePasswordKey, &stored));
    EXPECT_EQ(client.host().channelMessages(host::HostLink::kCloseSocketMessage).size(), 1u);
    EXPECT_FALSE(NetworkController::sharedNetworkController()->isConnected());
    // The connection loses its delegate and the handler its listeners, so a late message finds
    // nobody to act on it until the next log-in.
    EXPECT_EQ(NetworkController::sharedNetworkController()->getMessageDelegate(), nullptr);
    EXPECT_TRUE(GlobalMessageHanlder::shareInstance()->getListeners().empty());
}

// The first part sets no type and so runs with the default, Facebook. Logging out returns to that
// default, which is why Google has to be chosen explicitly for the second.
TEST_F(LoginRoadTest, LogOutSignsOutOfTheSocialLogInInUse) {
    client.connect();
    serverSends(client, loginAnswer(0));
    serverSends(client, logoutAnswer());
    EXPECT_EQ(social::FacebookPlugin::shared().callsNamed("logout").size(), 1u);

    login()->setAccountType(GOOGLE_PLUS);
    client.connect();
    // No log-in was accepted on this connection; the log-out answer alone is enough to sign out of
    // Google.
    serverSends(client, logoutAnswer());
    EXPECT_EQ(client.host().channelMessages("requestLogoutGooglePlus").size(), 1u);
    // Still 1 from the first part, so the Google log-out did not call the Facebook one as well.
    EXPECT_EQ(social::FacebookPlugin::shared().callsNamed("logout").size(), 1u);
}

TEST_F(LoginRoadTest, AfterLogOutTheNextLogInHearsEveryLiveController) {
    // Creates the mini poker controller beforehand, so it counts among the live ones that must be
    // registered again.
    NewMiniPokerController::getInstance();
    client.connect();
    serverSends(client, loginAnswer(0));
    serverSends(client, logoutAnswer());
    ASSERT_TRUE(GlobalMessageHanlder::shareInstance()->getListeners().empty());

    // Nothing sent or received after log-out counts until the next log-in.
    client.host().deliverConnected();
    client.step();
    EXPECT_FALSE(NetworkController::sharedNetworkController()->isConnected());

    client.connect();
    // Log-out emptied this list, so whoever is in it now was added again by the new connection.
    const std::vector<MessageDelegate*> listeners = GlobalMessageHanlder::shareInstance()->getListeners();
    // Looks for each controller separately, so neither the order nor additional listeners matter.
    for (MessageDelegate* live : std::initializer_list<MessageDelegate*>{
             NewTaiXiuController::getInstance(), NewChatController::getInstance(),
             NewMiniPokerController::getInstance(), NewLoginController::getInstance(), NewGameController::getInstance(),
             NewPlayerController::getInstance()}) {
        EXPECT_NE(std::find(listeners.begin(), listeners.end(), live), listeners.end());
    }
    EXPECT_EQ(lastSentLogin().command(), LOGIN_REQUEST);
}

// The two events are handled in separate frames here, and the login controller posts the end of
// the wait ahead of the error text.
TEST_F(LoginRoadTest, ConnectionEventsPostTheConnectionNotices) {
    client.connect();
    client.host().deliverConnectionFailed();
    client.step();
    client.host().deliverDisconnected();
    client.step();

    ASSERT_EQ(spy->codes(), (std::vector<int>{kNewNotify_HideWaiting, kNewNotify_ShowError, kNewNotify_Disconnected}));
    EXPECT_EQ(spy->received()[1].text, "Could not connect to the server");
    EXPECT_EQ(spy->received()[2].text, "No network signal, press OK to log in again.");
}

// The command is meant for the other direction. The controller ignores it completely and does not
// even ask for the game settings.
TEST_F(LoginRoadTest, ALogInMessageFromTheServerWithTheRequestCommandChangesNothing) {
    client.connect();
    const size_t sentBefore = client.sent().size();
    LoginMessage echo;
    echo.set_command(LOGIN_REQUEST);
    serverSends(client, echo);
    EXPECT_TRUE(spy->codes().empty());
    EXPECT_EQ(client.sent().size(), sentBefore);
    EXPECT_FALSE(login()->getIsLoginged());
}

TEST_F(LoginRoadTest, MoneyOperationsActOnTheLoggedInPlayerIn64Bits) {
    EXPECT_EQ(login()->getUserMoney(PAID_MONEY), 0);
    // Without a player this has no effect and is not saved up: the free balance after the log-in
    // is 5000000000, without the extra 10.
    login()->setUserBonusMoney(FREE_MONEY, 10);

    client.connect();
    serverSends(client, loginAnswer(0));
    EXPECT_EQ(login()->getUserMoney(FREE_MONEY), 5000000000LL);
    EXPECT_EQ(login()->getUserMoney(PAID_MONEY), 120);
    // A balance may go below zero: 5000000000 - 5000000001 = -1. The paid bonus gives 120 +
    // 3000000000 = 3000000120, which a signed 32-bit number could not hold.
    login()->setUserBonusMoney(FREE_MONEY, -5000000001LL);
    login()->setUserBonusMoney(PAID_MONEY, 3000000000LL);
    EXPECT_EQ(login()->getUserMoney(FREE_MONEY), -1);
    EXPECT_EQ(login()->getUserMoney(PAID_MONEY), 3000000120LL);
    login()->setUserMoney(PAID_MONEY, 7);
    EXPECT_EQ(login()->getMyPlayerInfoObj()->getPaidMoney(), 7);
    EXPECT_EQ(login()->getMyPlayerInfoObj()->getFreeMoney(), -1);

    // A bonus past the 64-bit limits stops at them.
    login()->setUserMoney(PAID_MONEY, std::numeric_limits<int64_t>::max() - 1);
    login()->setUserBonusMoney(PAID_MONEY, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(login()->getUserMoney(PAID_MONEY), std::numeric_limits<int64_t>::max());
    // The free balance is -1 here, so the exact sum would lie just one below the smallest 64-bit
    // value.
    login()->setUserBonusMoney(FREE_MONEY, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(login()->getUserMoney(FREE_MONEY), std::numeric_limits<int64_t>::min());
}

}  // namespace

// A missing response is something other than a refusal: the message is logged and dropped without
// a notification. That holds before a log-in as well as during a session, whose player must stay
// untouched.
TEST_F(LoginRoadTest, AnAnswerWithoutItsLogInResponseIsDroppedAndChangesNothing) {
    login()->setAccountType(GUEST);
    client.connect();
    LoginMessage bareLogin;
    bareLogin.set_command(LOGIN_RESPONSE);
    LoginMessage bareReconnect;
    bareReconnect.set_command(RECONNECT_GAME);
    // The game id is filled in although the response is missing, so a controller that looked only
    // at the id would prepare a room.
    bareReconnect.mutable_reconnectinfo()->set_gameid(CAORUA_CMD);

    const size_t sentBefore = client.sent().size();
    LogCapture log;
    serverSends(client, bareLogin);
    EXPECT_EQ(login()->getMyPlayerInfoObj(), nullptr) << "no player with id 0";
    EXPECT_FALSE(login()->getIsLoginged());
    EXPECT_TRUE(log.anyContains("LOGIN_RESPONSE without its answer; dropped"));

    // A real log-in in between gives the bare answers a player they could damage.
    serverSends(client, loginAnswer(0));
    spy->clear();
    for (const LoginMessage& bare : {bareLogin, bareReconnect}) {
        serverSends(client, bare);
        ASSERT_NE(login()->getMyPlayerInfoObj(), nullptr);
        EXPECT_EQ(login()->getMyPlayerInfoObj()->getUserID(), 4242) << LoginCommand_Name(bare.command());
        EXPECT_EQ(login()->getMyPlayerInfoObj()->getUserName(), "Lan") << LoginCommand_Name(bare.command());
    }
    EXPECT_TRUE(spy->codes().empty());
    // Asks without side effects; getInstance() would create the very controller whose absence is
    // being checked.
    EXPECT_FALSE(NewGameCoreController::hasInstance()) << "no room controller prepared";
    // Only the real answer asked for the game settings and the game list.
    EXPECT_EQ(client.sent().size(), sentBefore + 2);
}

// Reading a missing response as an ordinary number would be risky, since any value except -1 and
// -2 counts as created and would start a log-in.
TEST_F(LoginRoadTest, ACreateProfileAnswerWithoutItsResponseIsDroppedAndChangesNothing) {
    login()->setAccountType(GUEST);
    client.connect();
    LoginMessage bare;
    bare.set_command(CREATE_PLAYER_PROFILE);
    const size_t sentBefore = client.sent().size();
    spy->clear();
    // Capturing starts after the connection, so the expected line can only come from the bare
    // answer.
    LogCapture log;

    serverSends(client, bare);

    EXPECT_TRUE(spy->codes().empty()) << "the spinner stays for the real answer";
    EXPECT_EQ(client.sent().size(), sentBefore) << "no log-in that nothing confirmed";
    EXPECT_TRUE(log.anyContains("CREATE_PLAYER_PROFILE without its answer; dropped"));
}
