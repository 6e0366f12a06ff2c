/*
 * Checks PhoneHelper as the go-between for the game and its host, in both directions. Requests are
 * read back from the test host as numbered commands with two texts or as named messages with typed
 * parameters. Answers are delivered by hostAnswers(), which also runs the frame they need, and end
 * in the log-in controller's client information, in analytics, in the log-in screen's delegate or
 * in the protected store. The fixture starts a scene and touches the helper before each test,
 * because answers count only once the helper exists.
 */
#include "Utils/PhoneHelper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Controller/NewLoginController/ClientInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Utils/Configure.h"
#include "Utils/loginNativeDelegate.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "firebase/Analytics.h"
#include "host/ChannelParams.h"
#include "host/ProtectedStore.h"
#include "support/ClientHarness.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

class RecordingLoginScreen : public loginNativeDelegate {
public:
    // Keeps the texts in order of arrival, so one comparison at the end shows both what came and
    // how often.
    void receiveErrorDesc(std::string description) override { descriptions.push_back(description); }
    std::vector<std::string> descriptions;
};

class PhoneHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No log-in screen is up: the host's answers are handled all the same, from the helper's
        // first use on.
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        phone();
        client.step();
    }

    PhoneHelper* phone() { return PhoneHelper::sharedInstace(); }

    // The host answers; the answer runs on the engine's thread in the next frame.
    void hostAnswers(const std::string& selector, const host::ChannelParams& params) {
        client.host().deliverChannelMessage(selector, params);
        client.step();
    }

    // No two values are alike, so a field filled from the wrong key fails its check.
    static host::ChannelParams allClientFacts() {
        return host::ChannelParams()
            .add("deviceid", "dev-1")
            .add("version", "3.1.0")
            .add("model", "SM-A525")
            .add("os", "android")
            .add("osversion", "13")
            .add("bundleID", "com.example.cards")
            .add("modelDevice", "a52q")
            .add("softwareVersion", "A525FXXU4")
            .add("mediaSource", "facebook_ads")
            .add("campaign", "tet");
    }

    // Plays the host and the server for each test: it records what the client sends and delivers
    // what the host answers.
    ClientHarness client;
    TempFolder folder;
};

TEST_F(PhoneHelperTest, NumberedCommandsCarryTheirTwoTexts) {
    Configure::shareInstance()->setVibrate(true);
    phone()->vibrate("1000");
    phone()->callTo("19001234");
    phone()->smsTo("8798", "NAP lan.nguyen 50");
    // With vibration switched off the call below must send nothing, so the four calls in this test
    // leave three commands.
    Configure::shareInstance()->setVibrate(false);
    phone()->vibrate("1");

    const std::vector<TestHost::Command> commands = client.host().commands();
    // Has to end the test on failure, since the loop indexes the expected list by the number of
    // commands received.
    ASSERT_EQ(commands.size(), 3u);
    // Vibrating is command 0, calling 2 and sending a message 4. A command that needs one text
    // sends the second one empty.
    const TestHost::Command expected[] = {{0, "1000", ""}, {2, "19001234", ""}, {4, "8798", "NAP lan.nguyen 50"}};
    for (size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].command, expected[i].command);
        EXPECT_EQ(commands[i].first, expected[i].first);
        EXPECT_EQ(commands[i].second, expected[i].second);
    }
}

TEST_F(PhoneHelperTest, NamedMessagesCarryTheirKeysWithTheirValueTypes) {
    // The recipient is taken from the settings, so it must be stored before the mail cases run.
    engine::Settings::getInstance()->setString(PhoneHelper::kSupportEmailKey, "help@example.com");
    // Both mail calls must produce exactly this message; the 42 given to showMailError() does not
    // appear in it.
    const host::ChannelParams mail =
        host::ChannelParams().add("_to", "help@example.com").add("_sub", "").add("_content", "");
    struct MessageCase {
        const char* name;
        // Holds the call back until the loop has cleared the host, so that each message is seen on
        // its own.
        std::function<void()> send;
        host::ChannelParams params;
    };
    const MessageCase cases[] = {
        {"MailHelper", [this] { phone()->showMailHelper(); }, mail},
        {"MailHelper", [this] { phone()->showMailError(42); }, mail},
        {"requestProductID", [this] { phone()->requestInAppPurcharse("chips_50k"); },
         host::ChannelParams().add("productID", "chips_50k").add("isUpdatePayment", false)},
        {"requestProductID",
         [this] {
             // Nothing here resets this flag, so the case that expects false has to come before
             // this one.
             GlobalService::setUpdatePayment(true);
             phone()->requestInAppPurcharse("chips_50k");
         },
         host::ChannelParams().add("productID", "chips_50k").add("isUpdatePayment", true)},
        {"openBrowser", [this] { phone()->openBrowser("https://example.com/privacy"); },
         host::ChannelParams().add("url", "https://example.com/privacy")},
        {"inviteFriendFb", [this] { phone()->inviteFacebook(); },
         host::ChannelParams().add("inviteFacebook", "inviteFacebook")},
        {"openVideoAds", [this] { phone()->openVideoAds(); },
         host::ChannelParams().add("openVideoAds", "openVideoAds")},
        {"getClientInfor", [this] { phone()->getClientInfor(); },
         host::ChannelParams().add("getClientInfor", "getClientInfor")},
        {"requestLoginGooglePlus", [this] { phone()->requestLoginGooglePlus(); },
         host::ChannelParams().add("requestLoginGooglePlus", "requestLoginGooglePlus")},
        {"requestLogoutGooglePlus", [this] { phone()->requestLogoutGooglePlus(); },
         host::ChannelParams().add("requestLogoutGooglePlus", "requestLogoutGooglePlus")},
    };
    for (const MessageCase& c : cases) {
        // Drops the previous case's message; without this the count of one would fail from the
        // second case on.
        client.host().clear();
        c.send();
        const std::vector<host::ChannelMessage> sent = client.host().channelMessages();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].name(), c.name);
        // Compares value types as well as keys, so a flag sent as the text "true" would not do for
        // the boolean true.
        EXPECT_TRUE(sent[0].params() == c.params) << c.name;
    }
}

TEST_F(PhoneHelperTest, OnlyWebAddressesAreOpenedAndAsTheCallerWroteThem) {
    // Script, file and intent addresses are refused, and so is an empty one; none of them may
    // reach the host.
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "intent://pay#Intent;end", ""}) {
        phone()->openBrowser(refused);
    }
    EXPECT_TRUE(client.host().channelMessages().empty());

    // A URL parser would lower-case the scheme and host, drop the default port and add a path.
    const std::string asWritten = "HTTPS://Example.COM:443?ref=Tet%20Sale";
    // The scheme is in capitals and must still be accepted, so the check has to ignore case while
    // the text goes out untouched.
    phone()->openBrowser(asWritten);
    const std::vector<host::ChannelMessage> sent = client.host().channelMessages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].params() == host::ChannelParams().add("url", asWritten)) << sent[0].params().text("url");
}

TEST_F(PhoneHelperTest, TheHostsClientInformationBecomesTheLogInControllersAndReachesTheLogInRequest) {
    phone()->getClientInfor();
    hostAnswers("receiveClientInfor", allClientFacts());

    ClientInfoObj* info = NewLoginController::getInstance()->getClientInfoObj();
    EXPECT_EQ(info->getDeviceID(), "dev-1");
    EXPECT_EQ(info->getVersion(), "3.1.0");
    EXPECT_EQ(info->getModel(), "SM-A525");
    EXPECT_EQ(info->getOs(), "android");
    EXPECT_EQ(info->getOsVersion(), "13");
    EXPECT_EQ(info->getBundleID(), "com.example.cards");
    EXPECT_EQ(info->getModelDevice(), "a52q");
    EXPECT_EQ(info->getSoftwareVersion(), "A525FXXU4");
    EXPECT_EQ(info->getMediaSource(), "facebook_ads");
    EXPECT_EQ(info->getCampaign(), "tet");
    EXPECT_EQ(info->getDeviceOSType(), OSTYPE_ANDROID);

    // A guest has no account of their own to name, so the request below carries the device ID,
    // "dev-1", as its open ID.
    NewLoginController::getInstance()->setAccountType(GUEST);
    // Connecting makes the client send its log-in request, which is why the last message sent is
    // the one to read.
    client.connect();
    const LoginRequest request = client.sent().last().loginmsg().msgloginrequest();
    EXPECT_EQ(request.openid(), "dev-1");
    EXPECT_EQ(request.version(), "3.1.0");
    EXPECT_EQ(request.deviceinfo().handset(), "SM-A525");
    EXPECT_EQ(request.deviceinfo().bundle(), "com.example.cards");
}

TEST_F(PhoneHelperTest, ALaterOrPartialAnswerReplacesTheInformationWholeAndAMalformedOneIsIgnored) {
    // No getClientInfor() call comes first: an answer is taken in whether or not it was asked for.
    hostAnswers("receiveClientInfor", allClientFacts());
    // Leaves out six of the ten keys. Their fields must become empty, not keep "android", "13" and
    // the rest from the first answer.
    hostAnswers("receiveClientInfor", host::ChannelParams()
                                          .add("deviceid", "dev-2")
                                          .add("version", "3.2.0")
                                          .add("model", "Pixel")
                                          .add("bundleID", "com.example.cards"));
    ClientInfoObj* info = NewLoginController::getInstance()->getClientInfoObj();
    EXPECT_EQ(info->getDeviceID(), "dev-2");
    EXPECT_EQ(info->getVersion(), "3.2.0");
    EXPECT_EQ(info->getModel(), "Pixel");
    EXPECT_EQ(info->getBundleID(), "com.example.cards");
    for (const std::string& empty : {info->getOs(), info->getOsVersion(), info->getModelDevice(),
                                     info->getSoftwareVersion(), info->getMediaSource(), info->getCampaign()}) {
        EXPECT_EQ(empty, "");
    }

    // The first message carries a text where its parameters should be an object, and the second
    // has no parameters at all.
    client.host().deliverChannelJson(R"({"calling_method_name":"receiveClientInfor","calling_method_params":"x"})");
    client.host().deliverChannelJson(R"({"calling_method_name":"receiveClientInfor"})");
    client.step(2);
    // The same object must still be in place, so a malformed answer neither swaps it nor, as the
    // next line checks, empties it.
    EXPECT_EQ(NewLoginController::getInstance()->getClientInfoObj(), info);
    EXPECT_EQ(info->getDeviceID(), "dev-2");
}

TEST_F(PhoneHelperTest, SignInAnswersReportToAnalyticsOrToTheLogInScreen) {
    firebase::Analytics& analytics = firebase::Analytics::shared();
    // Analytics is one shared object, so older records have to go before events are counted.
    analytics.clearRecords();
    hostAnswers("receiveGooglePlusInfo", host::ChannelParams().add("profileID", "g-1").add("email", "a@b.c"));
    hostAnswers("receiveInfoGameCenter", host::ChannelParams().add("GC_playerID", "G:1"));
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.events()[0].name, "Login Flow");
    EXPECT_EQ(analytics.events()[0].parameterName, "Goolge Plus");
    EXPECT_EQ(analytics.events()[0].parameterValue, "receive info form G+");
    EXPECT_EQ(analytics.events()[1].parameterName, "Game Center");
    EXPECT_EQ(analytics.events()[1].parameterValue, "receive info form GameCenter");
    // These two answers are only reported: neither of them makes the client send anything to the
    // server.
    EXPECT_TRUE(client.sent().envelopes().empty());

    // Without a log-in screen the error is dropped.
    LogCapture log;
    hostAnswers("receiveErrorGooglePlus", host::ChannelParams().add("err_description", "lost"));
    EXPECT_TRUE(log.anyContains("PhoneHelper::receiveErrorGooglePlus: no log-in screen to tell; dropped"));
    RecordingLoginScreen screen;
    // The helper is given the address of an object on this test's stack, so it is set back to null
    // before the screen goes away.
    phone()->setLoginNativeDelegate(&screen);
    hostAnswers("receiveErrorGooglePlus",
                host::ChannelParams().add("err_description", "SERVICE_VERSION_UPDATE_REQUIRED"));
    // An answer without a description still reaches the screen, as an empty text.
    hostAnswers("receiveErrorGameCenter", host::ChannelParams());
    phone()->setLoginNativeDelegate(nullptr);
    EXPECT_EQ(screen.descriptions, (std::vector<std::string>{"SERVICE_VERSION_UPDATE_REQUIRED", ""}));
}

TEST_F(PhoneHelperTest, HostCommandFourKeepsThePushTokenInTheProtectedStoreWithoutLoggingIt) {
    // Both stores are moved into the temporary folder before anything is written, so the file read
    // back at the end holds only what this test caused.
    engine::Settings::getInstance()->setFilePath(folder.path() + "settings.xml");
    host::ProtectedStore::shared().setPath(folder.path() + "protected");
    // Where an earlier version kept it.
    engine::Settings::getInstance()->setString(PhoneHelper::kDeviceTokenKey, "tok-OLD");
    LogCapture log;
    // Command 4 comes twice and the later token wins. Command 5 is a different command, so its
    // text must not replace the token. All three are delivered on the host's thread, and the step
    // below lets the engine's thread handle them.
    client.host().onHostThread([](TestHost& host) {
        host.deliverCommand(4, "tok-AAA");
        host.deliverCommand(4, "tok-BBB");
        host.deliverCommand(5, "tok-CCC");
    });
    client.step();
    std::string kept;
    EXPECT_TRUE(host::ProtectedStore::shared().get(PhoneHelper::kDeviceTokenKey, &kept));
    EXPECT_EQ(kept, "tok-BBB");
    // Storing the new token must also remove the old copy from the plain settings.
    EXPECT_FALSE(engine::Settings::getInstance()->hasKey(PhoneHelper::kDeviceTokenKey));
    // All the tokens share the prefix "tok-", so one search covers the old one and the three
    // delivered here.
    EXPECT_FALSE(log.anyContains("tok-"));
    // Reads the file itself, because hasKey() above says nothing about what is left on disk.
    std::ifstream plain(folder.path() + "settings.xml");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string onDisk((std::istreambuf_iterator<char>(plain)), std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk.find("tok-"), std::string::npos) << onDisk;
}

TEST_F(PhoneHelperTest, AnalyticsGoStraightToFirebase) {
    firebase::Analytics& analytics = firebase::Analytics::shared();
    analytics.clearRecords();
    // The three texts become the event's name, its parameter's name and that parameter's value, in
    // this order.
    phone()->sendEventToGA("Guest Button", "Click", "Guest Button");
    phone()->sendSceneToGA("Login Scene");
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].name, "Guest Button");
    EXPECT_EQ(analytics.events()[0].parameterName, "Click");
    EXPECT_EQ(analytics.events()[0].parameterValue, "Guest Button");
    ASSERT_EQ(analytics.screens().size(), 1u);
    EXPECT_EQ(analytics.screens()[0].name, "Login Scene");
    // The helper is given a single name and uses it for both the screen and its class.
    EXPECT_EQ(analytics.screens()[0].screenClass, "Login Scene");
    // Nothing may go through the host's channel, or the same event could be reported twice.
    EXPECT_TRUE(client.host().channelMessages().empty());
}

}  // namespace
