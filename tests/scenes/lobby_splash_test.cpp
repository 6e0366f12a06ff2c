/*
 * Drives the splash screen from construction to the login screen, stepping time by hand and
 * passing lookup answers straight to onHttpRequestCompleted. Building the scene sets the game
 * server, and entering it starts a three second timer that leads to login. A lookup answer changes
 * that path: a failed request shows a notice, an unusable body shows a retry dialog, and a usable
 * one applies its flags, switches to the second host and moves on after about one second. The
 * fixture writes the hosts into the settings first, because the scene needs them while it is
 * built.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Network/SocketAdapter/GlobalService.h"
#include "ads/AdsHelper.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "firebase/App.h"
#include "firebase/Messaging.h"
#include "host/HttpResponse.h"
#include "scenes/LobbyTest.h"
#include "scenes/lobby/FirebaseMessagingSceneListener.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/lobby/NewSplashScene.h"
#include "support/ClientHarness.h"
#include "support/LogCapture.h"
#include "support/SpriteSheetFile.h"
#include "support/TempFolder.h"
#include "ui/NewDialogOK.h"
#include "ui/UIDialogCustom.h"

using engine::TouchInjector;

namespace {

constexpr const char* kGameHost = "play.example.test";
constexpr const char* kSecondHost = "backup.example.test";

class SplashTest : public LobbyTest {
protected:
    SplashTest() {
        // The sheets come from files, so that removing a sheet can be seen.
        assets.write("splash_res.plist", spriteSheetPlist({{"bg.png", {480, 320}}, {"logo.png", {200, 100}}}));
        assets.write("Buttons/Buttton.plist", spriteSheetPlist({{"button_ok.png", {80, 40}}}));
        engine::FileUtils::getInstance()->setResourceRoot(assets.path());
        engine::Settings* settings = engine::Settings::getInstance();
        settings->setString(NewSplashScene::kGameServerHostKey, kGameHost);
        settings->setString(NewSplashScene::kSecondGameServerHostKey, kSecondHost);
        settings->setString(NewSplashScene::kLookupHostKey, "lookup.example.test");
        firebase::App::create();
    }
    NewSplashScene* runSplash() {
        engine::Director::getInstance()->runWithScene(NewSplashScene::scene());
        return splash();
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // Searches the running scene on each call, so the result becomes null once the splash has been
    // replaced.
    static NewSplashScene* splash() { return engine::NodeQuery::findByType<NewSplashScene>(running()); }
    static NewLoginScene* loginScreen() { return engine::NodeQuery::findByType<NewLoginScene>(running()); }

    TempFolder assets;
    ClientHarness client;
};

struct LookupCase {
    const char* name;
    long status;
    std::string body;
    const char* outcome;  // "notice", "retry" or "login"
    // Expected after a "login" outcome, with their opposites set beforehand; the other outcomes do
    // not check them.
    bool hideGameCenter, hideGoogle, updatePayment;
};

void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class LookupAnswerTest : public SplashTest, public ::testing::WithParamInterface<LookupCase> {};

}  // namespace

TEST_F(SplashTest, SetsTheServerWhileBuiltAndGivesWayToTheLogInScreenThreeSecondsAfterEntry) {
    LogCapture log;
    client.host().deliverNetworkStatus(false);
    // Building alone has to set the address, so the scene is not run until the getters have been
    // checked.
    engine::Scene* scene = NewSplashScene::scene();
    EXPECT_EQ(GlobalService::getIP(), kGameHost);
    EXPECT_EQ(GlobalService::getPort(), 8001);
    EXPECT_TRUE(log.anyContains(
        "NewSplashScene::getIpAndPortFromLink LINKSEVER : http://lookup.example.test:8082/http_get_server_port"));
    EXPECT_EQ(scene->getName(), "NOT DISPLAYING CURSOR");
    engine::Director::getInstance()->runWithScene(scene);

    // 2.95 s lies just short of the three second timer and the further 0.1 s takes it to 3.05 s,
    // so the two checks bracket the moment of the change.
    seconds(2.95f);
    EXPECT_NE(splash(), nullptr);
    EXPECT_EQ(loginScreen(), nullptr);
    seconds(0.1f);

    ASSERT_NE(loginScreen(), nullptr) << "no push token and no network change nothing";
    EXPECT_EQ(running()->getName(), "NOT DISPLAYING CURSOR");
    EXPECT_EQ(engine::Director::getInstance()->getSceneChanges().back().transition.kind,
              engine::SceneTransition::Kind::None);
}

TEST_F(SplashTest, FadesInAFullScreenBackgroundAndTheLogoAndStartsTheServices) {
    // The messaging object is shared, so the count is compared with its value before the run
    // rather than with 1.
    const int initialisations = firebase::Messaging::shared().initializations();
    NewSplashScene* screen = runSplash();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getChildrenCount(), 2u) << "none of the base's overlays";
    engine::Node* background = screen->getChildren().at(0);
    engine::Node* logo = screen->getChildren().at(1);
    EXPECT_EQ(background->getPosition(), engine::Vec2(480, 320));
    // The 480 x 320 picture has to be doubled to fill the 960 x 640 screen; the logo keeps its own
    // size.
    EXPECT_FLOAT_EQ(background->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(background->getScaleY(), 2.0f);
    EXPECT_EQ(logo->getLocalZOrder(), 1);
    EXPECT_FLOAT_EQ(logo->getScaleX(), 1.0f);
    EXPECT_EQ(background->getOpacity(), 0);
    EXPECT_EQ(logo->getOpacity(), 0);
    EXPECT_EQ(screen->getWaitingDialog(), nullptr);
    EXPECT_EQ(ads::AdsHelper::shared().dispatchInterval(), 1);
    EXPECT_EQ(ads::AdsHelper::shared().preloadCount(), 1);
    EXPECT_EQ(firebase::Messaging::shared().initializations(), initialisations + 1);
    EXPECT_NE(dynamic_cast<FirebaseMessagingSceneListener*>(firebase::Messaging::shared().listener()), nullptr);

    seconds(1.0f);

    EXPECT_EQ(background->getOpacity(), 255);
    EXPECT_EQ(logo->getOpacity(), 255);
}

TEST_F(SplashTest, TheBackKeyDoesNothing) {
    runSplash();

    TouchInjector::backKey();
    stepper.step(2);

    ASSERT_NE(running(), nullptr);
    EXPECT_NE(splash(), nullptr);
}

TEST_F(SplashTest, GoingAwayRemovesItsOwnSheetAndLeavesTheSharedOnes) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    runSplash();
    ASSERT_TRUE(cache->hasSpriteFrame("bg.png"));

    seconds(3.1f);
    ASSERT_NE(loginScreen(), nullptr);
    // Gives the replaced scene a frame to go away before the cache is checked.
    stepper.step();

    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("splash_res.plist"));
    EXPECT_FALSE(cache->hasSpriteFrame("bg.png"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("Buttons/Buttton.plist"));
}

TEST_P(LookupAnswerTest, TheLookupAnswerIsShownOrAppliedBeforeTheMoveToLogIn) {
    const LookupCase& c = GetParam();
    NewSplashScene* screen = runSplash();
    // Each flag starts as the opposite of the expected value. This catches a flag that the answer
    // leaves unwritten, including one that is missing from the body and has to become false.
    GlobalService::setHideGameCenter(!c.hideGameCenter);
    GlobalService::setHideGooglePlus(!c.hideGoogle);
    GlobalService::setUpdatePayment(!c.updatePayment);
    host::HttpResponse response;
    response.statusCode = c.status;
    response.succeeded = c.status == 200;
    response.body = c.body;

    screen->onHttpRequestCompleted(response);
    // 1.1 s is past the one second that follows a usable answer but well before the three second
    // timer, so a login screen at this point comes from the answer.
    seconds(1.1f);

    const std::string outcome = c.outcome;
    if (outcome == "notice") {
        auto* notice = dynamic_cast<NewDialogOK*>(screen->getChildByTag(924));
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
    } else if (outcome == "retry") {
        EXPECT_NE(engine::NodeQuery::findByType<UIDialogCustom>(screen), nullptr);
    } else {
        ASSERT_NE(loginScreen(), nullptr) << "one second after the answer";
        EXPECT_EQ(GlobalService::getIP(), kSecondHost);
        EXPECT_EQ(GlobalService::getPort(), 8001);
        EXPECT_EQ(GlobalService::getHideGameCenter(), c.hideGameCenter);
        EXPECT_EQ(GlobalService::getHideGooglePlus(), c.hideGoogle);
        EXPECT_EQ(GlobalService::getUpdatePayment(), c.updatePayment);
    }
    if (outcome != "login") {
        EXPECT_EQ(loginScreen(), nullptr);
        EXPECT_EQ(GlobalService::getIP(), kGameHost);
    }
}

// A usable body is a JSON string that itself contains JSON, hence the doubled escaping. The texts
// "true", "1", the empty text and a\b all count as true, while "false", a missing flag and a bare
// true, which is not text, count as false. In EscapedBackslashStaysOne the four backslashes decode
// to two and then to one. The address in that answer is ignored, since the second host from the
// settings is still expected.
INSTANTIATE_TEST_SUITE_P(
    Answers, LookupAnswerTest,
    ::testing::Values(
        LookupCase{"NoConnection", -1, "", "notice", false, false, false},
        LookupCase{"EmptyBody", 200, "", "retry", false, false, false},
        LookupCase{"OnlyGoogleFalseTheOthersMissing", 200, R"("{\"hide_login_google\":\"false\"}")", "login", false,
                   false, false},
        LookupCase{"TrueOneAndEmptyCountAsTrue", 200,
                   R"("{\"hide_login_gamecenter\":\"true\",\"hide_login_google\":\"1\",\"is_update_payment\":\"\"}")",
                   "login", true, true, true},
        LookupCase{"EscapedBackslashStaysOne", 200, R"("{\"is_update_payment\":\"a\\\\b\",\"ip\":\"10.0.0.9\"}")",
                   "login", false, false, true},
        LookupCase{"FlagThatIsNoTextCountsAsFalse", 200, R"("{\"is_update_payment\":true}")", "login", false, false,
                   false},
        LookupCase{"TooShort", 200, "x", "retry", false, false, false},
        LookupCase{"NotAnObject", 200, R"("[\"hide_login_google\"]")", "retry", false, false, false}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

TEST_F(SplashTest, OnlyTheRetryButtonOfTheRetryDialogSetsTheAddressAgainWithAFreshTimer) {
    NewSplashScene* screen = runSplash();
    host::HttpResponse empty;
    empty.statusCode = 200;
    screen->onHttpRequestCompleted(empty);
    UIDialogCustom* retry = engine::NodeQuery::findByType<UIDialogCustom>(screen);
    ASSERT_NE(retry, nullptr);
    seconds(2.0f);
    // A foreign address makes a reset visible: it has to survive the first button and be replaced
    // by the second.
    GlobalService::setIP("elsewhere.example.test");

    TouchInjector::tap(retry->getBtnYes());  // "Gởi Email": closes, nothing more
    EXPECT_EQ(GlobalService::getIP(), "elsewhere.example.test");
    EXPECT_TRUE(client.host().channelMessages("MailHelper").empty());
    // The first dialog has been closed by its button, so a second answer brings up another, and
    // back() takes the last one found in case the old one is still in the tree.
    screen->onHttpRequestCompleted(empty);
    retry = engine::NodeQuery::findAllByType<UIDialogCustom>(screen).back();
    TouchInjector::tap(retry->getBtnCancle());  // "Thử lại"
    EXPECT_EQ(GlobalService::getIP(), kGameHost);

    // The retry came at 2.0 s, so 1.5 s later, at 3.5 s, the first timer would already have fired,
    // yet the login screen is not up. Another 1.6 s makes 3.1 s since the retry, just past the new
    // timer.
    seconds(1.5f);
    EXPECT_EQ(loginScreen(), nullptr) << "the first timer was replaced";
    seconds(1.6f);
    EXPECT_NE(loginScreen(), nullptr);
}
