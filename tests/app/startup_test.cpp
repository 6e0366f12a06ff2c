/*
 * Launches the application in-process and checks the state it leaves behind. Each test first
 * prepares what the launch reads, be it a frame size, settings or sprite sheet files, then calls
 * onLaunched and inspects the shared singletons. Preparing has to come first, because the launch
 * reads these inputs while it runs. Between them the tests cover the screen geometry, the services
 * and the first scene, the order of the sprite sheets, and the parts of the texture archive key.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Utils/ScreenLog.h"
#include "Utils/Utility.h"
#include "app/StartUpFixture.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureArchiveKey.h"
#include "firebase/Analytics.h"
#include "firebase/App.h"
#include "minigames/taixiu/Clock.h"
#include "scenes/lobby/NewSplashScene.h"
#include "social/FacebookPlugin.h"
#include "support/LogCapture.h"
#include "support/SpriteSheetFile.h"

namespace {

// The first two numbers are the input and the rest are what the launch is expected to derive from
// them.
struct Geometry {
    float frameWidth, frameHeight;
    float designHeight, heightRatio, scaleX, scaleY;
};

// The cast to int gives "1280x720"; to_string on a float would add decimals, and their dot is not
// allowed in a test name.
std::string frameName(const Geometry& g) {
    return std::to_string(static_cast<int>(g.frameWidth)) + "x" + std::to_string(static_cast<int>(g.frameHeight));
}

void PrintTo(const Geometry& g, std::ostream* out) { *out << frameName(g); }

class StartUpGeometryTest : public StartUpFixture, public ::testing::WithParamInterface<Geometry> {};

// The sheets start-up loads itself, in its order; the Tài Xỉu sheets come between the last two.
const std::vector<std::string> kCommonSheets = {"Buttons/Buttton.plist", "Image/General.plist",
                                                "BaiCao/BaiCao.plist",   "TLMN/tlmn.plist",
                                                "Image/dialog.plist",    "New_Dialog/dialog.plist"};
// The test below checks only that these are loaded, not their place in the order.
const std::vector<std::string> kTaiXiuSheets = {"LuckyWheel/LuckyWheel_small.plist", "TaiXiu/tai_xiu.plist",
                                                "New_Icon_Money/new_icon_money.plist"};

// Names the frame that sheet `index` shares with the sheet after it. For the last sheet there is
// no next one, so its frame stands in that sheet alone.
std::string pairFrame(size_t index) { return "pair" + std::to_string(index) + ".png"; }

}  // namespace

TEST_P(StartUpGeometryTest, DesignSizeHeightRatioAndScaleFactorsFollowTheFrame) {
    const Geometry& g = GetParam();
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(g.frameWidth, g.frameHeight));
    AppDelegate app;

    ASSERT_TRUE(app.onLaunched());

    EXPECT_EQ(director->getWinSize(), engine::Size(960, g.designHeight));
    EXPECT_FLOAT_EQ(Utility::getHeightRatio(), g.heightRatio);
    EXPECT_FLOAT_EQ(Utility::sharedUtility()->getScaleX(), g.scaleX);
    EXPECT_FLOAT_EQ(Utility::sharedUtility()->getScaleY(), g.scaleY);
}

// The design width stays 960 and the height follows the frame's shape: 960 * 720 / 1280 = 540 and
// 960 * 768 / 1024 = 720. The height ratio, and with it the vertical scale, is that height over
// 640: 540 / 640 = 0.84375 and 720 / 640 = 1.125.
INSTANTIATE_TEST_SUITE_P(Frames, StartUpGeometryTest,
                         ::testing::Values(Geometry{1280, 720, 540, 0.84375f, 1.0f, 0.84375f},
                                           Geometry{1024, 768, 720, 1.125f, 1.0f, 1.125f}),
                         [](const ::testing::TestParamInfo<Geometry>& info) { return frameName(info.param); });

using StartUpTest = StartUpFixture;

TEST_F(StartUpTest, LaunchPreparesTheServicesAndRunsTheSplashScreen) {
    // Stored before the launch, so that the address GlobalService reports at the end shows that
    // the setting was used.
    engine::Settings::getInstance()->setString(NewSplashScene::kGameServerHostKey, "play.example.test");
    // Has to exist before the launch, since it is there to collect the lines logged during it.
    LogCapture log;
    AppDelegate app;

    ASSERT_TRUE(app.onLaunched());

    engine::Director* director = engine::Director::getInstance();
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_TRUE(social::FacebookPlugin::shared().isInitialised());
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths().back(), "res");
    EXPECT_TRUE(Clock::getInstance()->isTicking());

    ASSERT_NE(firebase::App::getInstance(), nullptr);
    const firebase::Analytics& analytics = firebase::Analytics::shared();
    EXPECT_TRUE(analytics.isInitialized());
    EXPECT_TRUE(analytics.collectionEnabled());
    EXPECT_EQ(analytics.minimumSessionMs(), 1000);
    EXPECT_EQ(analytics.sessionTimeoutMs(), 5000);
    EXPECT_TRUE(log.anyContains("Initializing Firebase for Android."));

    // Checked for null with an assertion, because the lines below go through the pointer.
    ASSERT_NE(g_screenLog, nullptr);
    EXPECT_EQ(g_screenLog->getLevelMask(), 63);
    EXPECT_EQ(g_screenLog->getFontFile(), "fonts/Roboto-Regular.ttf");
    EXPECT_FLOAT_EQ(g_screenLog->getTimeoutMillis(), 15000.0f);

    engine::Scene* running = director->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getName(), "NOT DISPLAYING CURSOR");
    // The splash layer is searched for inside the running scene, as the scene itself is only its
    // container.
    EXPECT_NE(engine::NodeQuery::findByType<NewSplashScene>(running), nullptr);
    EXPECT_EQ(GlobalService::getIP(), "play.example.test");
    EXPECT_EQ(GlobalService::getPort(), 8001);

    // No settings at all: sound on, both percentages 100.
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 1.0f);
}

// Sheet k shares one frame name with sheet k - 1 and one with sheet k + 1; a frame name keeps the
// frame of the sheet loaded first, so each shared frame's size shows which of its two sheets came first.
TEST_F(StartUpTest, LoadsEveryCommonSheetInOrderAndTheDialogSheetBeforeAnyDialog) {
    for (size_t k = 0; k < kCommonSheets.size(); ++k) {
        // The width is the sheet's mark: every frame in sheet k is k + 1 wide.
        const engine::Size size(static_cast<float>(k + 1), 1);
        std::vector<std::pair<std::string, engine::Size>> frames = {{pairFrame(k), size}};
        // "pair0.png" is 1 wide in sheet 0 and 2 wide in sheet 1. If sheet 1 were loaded first,
        // the cache would keep the 2 and the width check below would fail for k = 0.
        if (k > 0) frames.emplace_back(pairFrame(k - 1), size);
        if (k + 1 == kCommonSheets.size()) frames.emplace_back("bg_dialog.png", size);
        assets.write(kCommonSheets[k], spriteSheetPlist(frames));
    }
    // Each of these sheets holds one frame named after the sheet itself, so it cannot take the
    // place of a shared frame and upset the order check.
    for (const std::string& sheet : kTaiXiuSheets) assets.write(sheet, spriteSheetPlist({{sheet + ".png", {1, 1}}}));
    AppDelegate app;

    app.onLaunched();

    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const std::string& sheet : kCommonSheets) EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(sheet)) << sheet;
    for (const std::string& sheet : kTaiXiuSheets) EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(sheet)) << sheet;
    // Each neighbouring pair is checked in turn, and the five pairs together fix the order of all
    // six sheets. The last round only shows that the last sheet's own frame is there.
    for (size_t k = 0; k < kCommonSheets.size(); ++k) {
        engine::SpriteFrame* frame = cache->getSpriteFrameByName(pairFrame(k));
        ASSERT_NE(frame, nullptr) << pairFrame(k);
        EXPECT_EQ(frame->getOriginalSize().width, static_cast<float>(k + 1)) << kCommonSheets[k] << " came late";
    }
    EXPECT_TRUE(cache->hasSpriteFrame("bg_dialog.png"));
}

TEST_F(StartUpTest, TheTextureArchiveKeyComesFromTheSettingsAndABadPartIsLeftUnsetWithoutItsValue) {
    engine::Settings* settings = engine::Settings::getInstance();
    // The three values try a hexadecimal number, the largest one that fits 32 bits, and
    // 4294967296, which is one more and must be refused rather than wrapped round to 0.
    settings->setString(AppDelegate::kTextureKeyPartKeys[0], "0x1A2B3C4D");
    settings->setString(AppDelegate::kTextureKeyPartKeys[1], "4294967295");
    settings->setString(AppDelegate::kTextureKeyPartKeys[2], "4294967296");
    LogCapture log;
    AppDelegate app;

    app.onLaunched();

    EXPECT_EQ(engine::TextureArchiveKey::getPart(0), 0x1A2B3C4Du);
    EXPECT_EQ(engine::TextureArchiveKey::getPart(1), 4294967295u);
    // One refused part is enough to keep the whole key from counting as complete.
    EXPECT_FALSE(engine::TextureArchiveKey::isComplete());
    EXPECT_TRUE(log.anyContains("TextureArchiveKeyPart2"));
    // This test stores nothing for that part, and a part without a setting is expected to be named
    // in the log as well.
    EXPECT_TRUE(log.anyContains("TextureArchiveKeyPart3"));
    // The log may name a setting but not show what it holds. The hexadecimal value is searched for
    // without its 0x, so it is found with or without the prefix.
    for (const char* value : {"1A2B3C4D", "4294967295", "4294967296"}) EXPECT_FALSE(log.anyContains(value)) << value;
}
