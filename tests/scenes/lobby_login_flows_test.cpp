/*
 * Checks the ways into the game from the login screen: a cached account, the guest, password,
 * Facebook and registration controls, and sign-in errors reported by the host. The cache, network
 * state and clock are prepared before runLoginScene(), because the screen reads them while it
 * comes up. A test then taps a control, lets the plugin or the host answer, and reads the messages
 * that went out. Message contents are read after hostConnects(), since a tap by itself only asks
 * for a connection. Reminder scheduling, name folding and string replacement are covered as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Controller/NewLoginController/NewLoginController.h"
#include "engine/NodeQuery.h"
#include "engine/Settings.h"
#include "engine/TouchInjector.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "firebase/Analytics.h"
#include "host/ChannelParams.h"
#include "scenes/LoginSceneTest.h"
#include "scenes/lobby/DisplayNameDialog.h"
#include "scenes/lobby/NewRegisterLayout.h"
#include "social/FacebookListener.h"
#include "social/FacebookPlugin.h"
#include "support/LogCapture.h"
#include "ui/UIDialogCustom.h"

using engine::TouchInjector;
using social::FacebookPlugin;

namespace {

constexpr const char* kNoNetwork = "Your device is not connected to a network?";

class LoginFlowTest : public LoginSceneTest {
protected:
    void tapControl(int tag) { TouchInjector::tap(control(tag)); }
    static void typeInto(engine::ui::EditBox* box, const std::string& text) {
        TouchInjector::tap(box);
        box->typeText(text);
        box->pressReturn();
    }
    static size_t pluginCalls(const std::string& name) { return FacebookPlugin::shared().callsNamed(name).size(); }
    // Hands deliver to the shared plugin, which calls it with a listener, so a test plays the part
    // of Facebook's reply at the moment it chooses.
    template <typename Deliver>
    static void pluginAnswers(Deliver deliver) {
        FacebookPlugin::shared().notify(deliver);
    }
    // The one log-in request sent since the host connected.
    LoginRequest onlyLogInRequest() const {
        const std::vector<LoginMessage> sent = sentLogin();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
        // The next line therefore has to cope with an empty list itself: back() on it would be
        // undefined, so an empty request is returned and the test goes on, already marked as
        // failed.
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? LoginRequest() : sent.back().msgloginrequest();
    }
};

// One cached account and what entering the screen does with it. At most one of connects and
// opensPlugin is true; with both false the screen waits for the player.
struct CacheCase {
    const char* name;
    AccountType type;
    bool loggedIn;
    std::string openID;
    // What follows: a connection with a log-in request of that type, the plugin's log-in, or nothing.
    bool connects;
    bool opensPlugin;
};

// gtest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type; without it a failing case would be printed as raw bytes.
void PrintTo(const CacheCase& c, std::ostream* out) { *out << c.name; }

class AutomaticLogInTest : public LoginFlowTest, public ::testing::WithParamInterface<CacheCase> {};

// A case without a stored kind must have known set, because the test dereferences stored once it
// is past the known branch.
struct StoredKindCase {
    const char* name;
    std::optional<std::string> stored;  // none: the key is missing
    std::string openID;
    bool known;  // a known kind (or none stored): the cached Facebook log-in connects at once
};

void PrintTo(const StoredKindCase& c, std::ostream* out) { *out << c.name; }

class StoredAccountKindTest : public LoginFlowTest, public ::testing::WithParamInterface<StoredKindCase> {};

struct FoldCase {
    const char* name;
    std::string text;
    std::string folded;
};

void PrintTo(const FoldCase& c, std::ostream* out) { *out << c.name; }

class NameFoldingTest : public ::testing::TestWithParam<FoldCase> {};

struct ReminderCase {
    const char* name;
    int hour, minute;
    int firstDelay;
};

void PrintTo(const ReminderCase& c, std::ostream* out) { *out << c.name; }

class ReminderTest : public LoginFlowTest, public ::testing::WithParamInterface<ReminderCase> {};

struct SignInErrorCase {
    const char* name;
    std::string description;
    std::string shown;
    bool errorBox;  // the framed error box (code 4) rather than a notice tagged 9999
};

void PrintTo(const SignInErrorCase& c, std::ostream* out) { *out << c.name; }

class SignInErrorTest : public LoginFlowTest, public ::testing::WithParamInterface<SignInErrorCase> {};

}  // namespace

TEST_P(AutomaticLogInTest, TheCachedAccountLogsInAgainOnEntry) {
    const CacheCase& c = GetParam();
    // The name and password are stored for each kind of account, so the empty boxes expected below
    // show that the screen fills them for a password log-in alone.
    cacheLogIn(c.type, c.loggedIn, "lan", "s3cret", c.openID);

    runLoginScene();

    EXPECT_EQ(connectRequests(), c.connects ? 1u : 0u);
    EXPECT_EQ(pluginCalls("login"), c.opensPlugin ? 1u : 0u);
    EXPECT_EQ(spinnerShown(), c.connects || c.opensPlugin);
    const bool password = c.connects && c.type == USER_PASS;
    EXPECT_EQ(screen->getUserNameBox()->getText(), password ? "lan" : "");
    EXPECT_EQ(screen->getPasswordBox()->getText(), password ? "s3cret" : "");
    if (!c.connects) return;
    hostConnects();
    const LoginRequest request = onlyLogInRequest();
    EXPECT_EQ(request.accounttype(), c.type);
    if (c.type == USER_PASS) {
        EXPECT_EQ(request.openid(), "lan");
        EXPECT_EQ(request.pass(), "s3cret");
    } else {
        // The cache does hold "s3cret" in these cases, so its absence from a guest or Facebook
        // request is a real check.
        EXPECT_FALSE(request.has_pass());
    }
    if (c.type == FACEBOOK) {
        EXPECT_EQ(request.openid(), c.openID);
    }
}

// A Facebook account connects at once when its id was cached and goes through the plugin when it
// was not. Google+ and Game Center accounts do neither, although they are marked as logged in and
// carry an id.
INSTANTIATE_TEST_SUITE_P(Cache, AutomaticLogInTest,
                         ::testing::Values(CacheCase{"UserNameAccount", USER_PASS, true, "", true, false},
                                           CacheCase{"Guest", GUEST, true, "", true, false},
                                           CacheCase{"FacebookWithItsId", FACEBOOK, true, "fb-4711", true, false},
                                           CacheCase{"FacebookWithoutAnId", FACEBOOK, true, "", false, true},
                                           CacheCase{"GooglePlus", GOOGLE_PLUS, true, "g-1", false, false},
                                           CacheCase{"GameCenter", IOS_CENTER, true, "gc-1", false, false},
                                           CacheCase{"NotLoggedIn", USER_PASS, false, "", false, false}),
                         [](const ::testing::TestParamInfo<CacheCase>& info) { return info.param.name; });

TEST_P(StoredAccountKindTest, AStoredKindOutsideTheProtocolsLogsInWithNothingAndStaysUntilTheNextLogIn) {
    const StoredKindCase& c = GetParam();
    cacheLogIn(FACEBOOK, true, "lan", "s3cret", c.openID);
    engine::Settings* settings = engine::Settings::getInstance();
    // Overwrites or removes the kind that cacheLogIn has just written, so it has to come after
    // that call. The rest of the cache still describes a Facebook log-in.
    if (c.stored) {
        settings->setString(NewLoginController::kCacheAccountTypeKey, *c.stored);
    } else {
        settings->remove(NewLoginController::kCacheAccountTypeKey);
    }
    LogCapture log;

    runLoginScene();

    if (c.known) {
        EXPECT_EQ(connectRequests(), 1u) << "read as Facebook";
        return;
    }
    EXPECT_EQ(connectRequests(), 0u);
    EXPECT_EQ(pluginCalls("login"), 0u);
    EXPECT_FALSE(spinnerShown()) << "the screen waits for the player";
    EXPECT_TRUE(log.anyContains("stored account kind \"" + *c.stored + "\" is unknown"));

    // A guest log-in by hand still works. The bad value survives the tap and the request, and is
    // replaced once the server accepts the log-in.
    tapControl(NewLoginScene::kTagButtonGuest);
    hostConnects();
    EXPECT_EQ(onlyLogInRequest().accounttype(), GUEST);
    EXPECT_EQ(settings->getString(NewLoginController::kCacheAccountTypeKey), *c.stored) << "not rewritten yet";
    serverSends(login_fixtures::loginAnswer(1));
    EXPECT_EQ(settings->getInteger(NewLoginController::kCacheAccountTypeKey), GUEST);
}

// Unknown kinds appear both with and without a Facebook id: with one, a wrong reading as Facebook
// would connect; without one, it would open the plugin. 99999999999 is also past the 32-bit limit
// of 2147483647, so it must not wrap round into a valid kind.
INSTANTIATE_TEST_SUITE_P(Kinds, StoredAccountKindTest,
                         ::testing::Values(StoredKindCase{"Missing", std::nullopt, "fb-4711", true},
                                           StoredKindCase{"Zero", std::string("0"), "fb-4711", false},
                                           StoredKindCase{"Negative", std::string("-3"), "", false},
                                           StoredKindCase{"NewerBuild", std::string("6"), "fb-4711", false},
                                           StoredKindCase{"Huge", std::string("99999999999"), "", false},
                                           StoredKindCase{"NotANumber", std::string("guest"), "fb-4711", false}),
                         [](const ::testing::TestParamInfo<StoredKindCase>& info) { return info.param.name; });

TEST_F(LoginFlowTest, WithoutNetworkEveryWayInShowsTheNoticeAndConnectsNowhere) {
    client.host().deliverNetworkStatus(false);
    // A cached guest account would otherwise connect on entry, so the notice and the zero
    // connections below also cover the automatic log-in.
    cacheLogIn(GUEST, true, "", "", "");

    runLoginScene();
    seconds(0.4f);
    EXPECT_NE(textsOfChild(888).find(kNoNetwork), std::string::npos);
    for (int tag : {NewLoginScene::kTagButtonGuest, NewLoginScene::kTagButtonLoginByPassword,
                    NewLoginScene::kTagButtonFacebook}) {
        // Takes away the previous notice, so that the text found after the tap belongs to that
        // tap.
        screen->removeChildByTag(888);
        tapControl(tag);
        EXPECT_NE(textsOfChild(888).find(kNoNetwork), std::string::npos) << "tag " << tag;
    }

    EXPECT_EQ(connectRequests(), 0u);
    EXPECT_EQ(pluginCalls("login"), 0u);
    EXPECT_FALSE(spinnerShown());
}

TEST_F(LoginFlowTest, FacebookLogsInThroughThePluginWithTheProfilesIdAndKeepsTheFoldedName) {
    runLoginScene();
    tapControl(NewLoginScene::kTagButtonFacebook);
    EXPECT_EQ(pluginCalls("login"), 1u);
    EXPECT_TRUE(spinnerShown());
    const firebase::Analytics::Event event = firebase::Analytics::shared().events().back();
    EXPECT_EQ(event.name, "Facebook Button");
    EXPECT_EQ(event.parameterName, "Click");
    EXPECT_EQ(event.parameterValue, "Facebook Button");

    // A granted log-in does not connect yet: it makes the screen ask the plugin for the profile,
    // and the last argument, "me", is the tag under which the answer comes back.
    pluginAnswers([](social::FacebookListener& listener) { listener.onLogin(true, ""); });
    const std::vector<FacebookPlugin::Call> graph = FacebookPlugin::shared().callsNamed("api");
    ASSERT_EQ(graph.size(), 1u);
    EXPECT_EQ(graph[0].arguments,
              (std::vector<std::string>{"/me", "GET", "fields=id,name,email,first_name,last_name,gender", "me"}));
    EXPECT_EQ(connectRequests(), 0u);

    // The connection waits for this profile, because its id becomes the openid of the log-in
    // request and its name, once folded, the nickname.
    pluginAnswers([](social::FacebookListener& listener) {
        listener.onAPI("me", R"({"id":"10200300","name":"Nguyễn Văn Đức","email":"d@example.test"})");
    });
    EXPECT_EQ(screen->getNickname(), "NguyenVanduc");
    hostConnects();
    const LoginRequest request = onlyLogInRequest();
    EXPECT_EQ(request.accounttype(), FACEBOOK);
    EXPECT_EQ(request.openid(), "10200300");

    serverSends(login_fixtures::profileAnswer(-2));
    DisplayNameDialog* dialog = engine::NodeQuery::findByType<DisplayNameDialog>(screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getNameLabel()->getString(), "NguyenVanduc") << "the folded name is the default";
}

TEST_F(LoginFlowTest, ARefusedPluginLogInOrAProfileWithoutNameAndIdEndsTheFlowWithoutConnecting) {
    runLoginScene();
    // In turn: unparsable text, a name without an id, an id without a name, an array in place of
    // an object, and an id that is a number instead of a string. None of them may lead to a
    // connection.
    const std::vector<std::string> profiles = {"not json", R"({"name":"Lan"})", R"({"id":"1"})", R"(["id","name"])",
                                               R"({"id":1,"name":"Lan"})"};
    tapControl(NewLoginScene::kTagButtonFacebook);

    pluginAnswers([](social::FacebookListener& listener) { listener.onLogin(false, "cancelled"); });
    EXPECT_EQ(pluginCalls("logout"), 1u);
    EXPECT_FALSE(spinnerShown());
    for (const std::string& profile : profiles) {
        tapControl(NewLoginScene::kTagButtonFacebook);
        // The profile is delivered without a preceding onLogin, so each round tests the reading of
        // the profile alone.
        pluginAnswers([&profile](social::FacebookListener& listener) { listener.onAPI("me", profile); });
        EXPECT_FALSE(spinnerShown()) << profile;
    }

    EXPECT_EQ(connectRequests(), 0u);
}

// The held log-in of another account type has no Facebook id to connect with.
TEST_F(LoginFlowTest, OnlyAHeldFacebookLogInConnectsAtOnce) {
    runLoginScene();
    NewLoginController* login = NewLoginController::getInstance();
    // Set after the scene is running, so that the automatic log-in on entry has already passed and
    // only the button meets this state.
    login->setAccountType(GUEST);
    login->setIsLoginged(true);
    login->setOpenID("");

    tapControl(NewLoginScene::kTagButtonFacebook);

    EXPECT_EQ(connectRequests(), 0u);
    EXPECT_EQ(pluginCalls("login"), 1u);
}

TEST_F(LoginFlowTest, GuestAndPasswordLogInsSendTheirAccountTypesAndEmptyBoxesAreSentAsTheyAre) {
    runLoginScene();
    tapControl(NewLoginScene::kTagButtonGuest);
    EXPECT_EQ(firebase::Analytics::shared().events().back().name, "Guest Button");
    hostConnects();
    EXPECT_EQ(onlyLogInRequest().accounttype(), GUEST);
    // The first log-in has to end in a refusal, as an accepted one would leave the login screen
    // and there would be no password button to tap.
    serverSends(login_fixtures::refusedLogin(login_fixtures::texts("Sai", "Sai", "Refused")));
    ASSERT_FALSE(spinnerShown());
    screen->removeChildByTag(9999);
    // Both records are cleared between the two log-ins: onlyLogInRequest() expects a single
    // message, and the guest event would make the later check for no events fail.
    client.host().clear();
    firebase::Analytics::shared().clearRecords();

    tapControl(NewLoginScene::kTagButtonLoginByPassword);
    hostConnects();

    const LoginRequest request = onlyLogInRequest();
    EXPECT_EQ(request.accounttype(), USER_PASS);
    EXPECT_EQ(request.openid(), "");
    EXPECT_EQ(request.pass(), "");
    EXPECT_TRUE(firebase::Analytics::shared().events().empty()) << "the password log-in sends no event";
}

TEST_F(LoginFlowTest, ATypedPasswordTravelsInTheRequestButNeverReachesTheLog) {
    const std::string password = "Typed-p4ss!";
    // Started before the scene, so that the whole path from typing to the main screen is searched.
    LogCapture log;
    runLoginScene();
    seconds(0.4f);
    typeInto(screen->getUserNameBox(), "lan");
    typeInto(screen->getPasswordBox(), password);

    tapControl(NewLoginScene::kTagButtonLoginByPassword);
    hostConnects();
    EXPECT_EQ(onlyLogInRequest().pass(), password);
    serverSends(login_fixtures::loginAnswer(1));
    seconds(0.6f);

    EXPECT_EQ(log.countContaining(password), 0u);
}

TEST_F(LoginFlowTest, ACachedPasswordTravelsInTheRequestButNeverReachesTheLog) {
    const std::string password = "C4ched-secret";
    LogCapture log;
    cacheLogIn(USER_PASS, true, "lan", password, "");

    runLoginScene();
    hostConnects();
    EXPECT_EQ(onlyLogInRequest().pass(), password);
    serverSends(login_fixtures::loginAnswer(1));
    seconds(0.6f);

    EXPECT_EQ(log.countContaining(password), 0u);
}

TEST_F(LoginFlowTest, TheRegistrationFormReportsItsErrorsAndACompleteFormCreatesTheProfile) {
    frame("register_input.png", 360, 60);
    frame("btn_register_now.png", 200, 60);
    runLoginScene();
    seconds(0.4f);
    tapControl(NewLoginScene::kTagTextRegister);
    NewRegisterLayout* form = engine::NodeQuery::findByType<NewRegisterLayout>(screen);
    ASSERT_NE(form, nullptr);
    engine::Node* registerButton = form->getChildByTag(NewRegisterLayout::Btn_Register);

    typeInto(form->getUserNameBox(), "newbie");
    TouchInjector::tap(registerButton);
    EXPECT_NE(textsOfChild(888).find("Please fill in every field."), std::string::npos);
    screen->removeChildByTag(888);
    typeInto(form->getPasswordBox(), "pw1");
    typeInto(form->getConfirmationBox(), "pw2");
    TouchInjector::tap(registerButton);
    EXPECT_NE(textsOfChild(888).find("The two passwords do not match."), std::string::npos);
    screen->removeChildByTag(888);
    EXPECT_EQ(connectRequests(), 0u);

    form->getConfirmationBox()->setText("pw1");
    TouchInjector::tap(registerButton);
    EXPECT_TRUE(spinnerShown());
    EXPECT_EQ(form->getChildrenCount(), 0u) << "the form empties itself before any answer";
    hostConnects();

    // Registration is a single message: once connected, the create-profile request goes out with
    // no log-in request beside it.
    const std::vector<LoginMessage> sent = sentLogin();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].command(), CREATE_PLAYER_PROFILE);
    const CreateProfileRequest& request = sent[0].createprofilerequest();
    EXPECT_EQ(request.username(), "newbie");
    EXPECT_EQ(request.pass(), "pw1");
    EXPECT_EQ(request.accounttype(), USER_PASS);
}

TEST_P(SignInErrorTest, TheHostsSignInErrorHidesTheSpinnerAndExplains) {
    const SignInErrorCase& c = GetParam();
    runLoginScene();
    // Puts the spinner up first; without it the check that the error hides it would pass by
    // itself.
    screen->enableWaitingDialog(15);

    client.host().deliverChannelMessage("receiveErrorGooglePlus",
                                        host::ChannelParams().add("err_description", c.description));
    stepper.step();

    EXPECT_FALSE(spinnerShown());
    UIDialogCustom* box = engine::NodeQuery::findByType<UIDialogCustom>(screen);
    EXPECT_EQ(box != nullptr, c.errorBox);
    // A cancelled sign-in opens a UIDialogCustom, the other descriptions a notice under tag 9999,
    // so the text has to be looked for in a different place in each case.
    const std::string shown = c.errorBox ? textsIn(box) : textsOfChild(9999);
    EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, SignInErrorTest,
    ::testing::Values(
        SignInErrorCase{"Cancelled", "The requested operation has been canceled or disabled by the user.",
                        "Log-in failed.\nThe log-in was cancelled or you are not signed in to Game Center on this "
                        "device.",
                        true},
        SignInErrorCase{"ServiceUpdate", "SERVICE_VERSION_UPDATE_REQUIRED",
                        "Please sign in to Google+ or Google services on your device.", false},
        SignInErrorCase{"OldSystem", "SYSTEM_VERSION_LESS_THAN_6", "This feature needs iOS 6.0 or later.", false},
        SignInErrorCase{"Other", "DEVELOPER_ERROR", "An error occurred while logging in. Please try again", false}),
    [](const ::testing::TestParamInfo<SignInErrorCase>& info) { return info.param.name; });

TEST_P(ReminderTest, TheFirstReminderIsDueAtEightPmThreeDaysOnAndTheSecondInThirtyDays) {
    const ReminderCase& c = GetParam();
    // The clock must be set before the scene runs, because the delays are worked out from the
    // local time during entry.
    engine::WallClock::setLocal(2026, 3, 10, c.hour, c.minute, 0);

    runLoginScene();

    const std::vector<TestHost::Notification> shown = client.host().shownNotifications();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].id, 4);
    EXPECT_EQ(shown[0].delaySeconds, c.firstDelay);
    EXPECT_EQ(shown[0].message, "Live your millionaire dream. Log in now and get free Mcoin every day!");
    EXPECT_EQ(shown[1].id, 5);
    EXPECT_EQ(shown[1].delaySeconds, 2592000);
    // Cancelled when the screen is built and again before each is scheduled.
    EXPECT_EQ(client.host().cancelledNotifications(), (std::vector<int>{4, 5, 4, 5}));
}

// 259200 is three days of seconds. From 08:00 to 20:00 is another 12 hours, giving 302400; 21:30
// is 5400 seconds past 20:00, giving 253800. The reminder so falls at 20:00 on the third day after
// in both cases.
INSTANTIATE_TEST_SUITE_P(Times, ReminderTest,
                         ::testing::Values(ReminderCase{"EightInTheMorning", 8, 0, 259200 + 12 * 3600},
                                           ReminderCase{"HalfPastNineAtNight", 21, 30, 259200 - 5400}),
                         [](const ::testing::TestParamInfo<ReminderCase>& info) { return info.param.name; });

TEST_P(NameFoldingTest, FoldsAccentsOfLowerCaseLettersAndDropsSymbols) {
    EXPECT_EQ(NewLoginScene::UnicodeToAscii(GetParam().text), GetParam().folded);
}

// In "Ánh Dương" the space goes and ư and ơ become u and o, but the capital Á is kept, so the
// result need not be pure ASCII. The capital Đ does change: in "Nguyễn Văn Đức" it becomes a small
// d. Text made of symbols alone ends up empty.
INSTANTIATE_TEST_SUITE_P(Names, NameFoldingTest,
                         ::testing::Values(FoldCase{"VietnameseName", "Nguyễn Văn Đức", "NguyenVanduc"},
                                           FoldCase{"CapitalAccentStays", "Ánh Dương", "ÁnhDuong"},
                                           FoldCase{"Symbols", "Tom & Jerry!", "TomJerry"},
                                           FoldCase{"OnlySymbols", "!@ %^*( )+=<>?/\\.:;'&#[]~$", ""},
                                           FoldCase{"Unchanged", "Minh", "Minh"}),
                         [](const ::testing::TestParamInfo<FoldCase>& info) { return info.param.name; });

TEST(ReplaceStringTest, EachSearchGoesOnAfterTheReplacementItInserted) {
    // The searches run in array order, each over the result of the one before, and the last
    // argument is their number. In the other order "abba" would become "aaba" and then "ababbab".
    const std::string searches[] = {"a", "bb"};
    std::string text = "abba";

    NewLoginScene::ReplaceString(text, searches, "ab", 2);

    // "a" becomes "ab" twice ("abbbab"), never matching inside what it inserted; then the "bb" at 1
    // becomes "ab" ("aabbab") and the search goes on after it, past the "bb" this formed.
    EXPECT_EQ(text, "aabbab");
}
