/*
 * Brings the client up and carries it through background and foreground. onLaunched runs the steps
 * in a fixed order: the design resolution first, then sprites, sound and scale factors, then
 * Firebase, and the first scene last. The steps share no members; each one reads or sets the
 * engine's and the game's singletons, so their order is the only link between them.
 * loadSpriteFrame and loadSound are free functions, callable without the delegate.
 */
#include "AppDelegate.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Utils/Configure.h"
#include "Utils/ReconnectManager.h"
#include "Utils/ScreenLog.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureArchiveKey.h"
#include "firebase/Analytics.h"
#include "firebase/App.h"
#include "minigames/taixiu/AnimatedCoin.h"
#include "minigames/taixiu/AnimatedCursor.h"
#include "minigames/taixiu/Clock.h"
#include "minigames/taixiu/TaiXiuBoard.h"
#include "minigames/taixiu/XiNgau.h"
#include "scenes/SessionOwner.h"
#include "scenes/lobby/NewSplashScene.h"
#include "social/FacebookPlugin.h"
#include "ui/Dialog_res.h"

namespace {

constexpr float kFrameInterval = 1.0f / 60.0f;
constexpr int kScreenLogLevelMask = 63;
constexpr const char* kScreenLogFont = "fonts/Roboto-Regular.ttf";
constexpr float kScreenLogLineSeconds = 15.0f;
constexpr int kFullPercent = 100;
constexpr int64_t kMinimumSessionMs = 1000;
constexpr int64_t kSessionTimeoutMs = 5000;

// A 32-bit part of the texture key from its settings text; false for a missing or malformed text.
bool parseKeyPart(const std::string& text, uint32_t* part) {
    // strtoull accepts a sign and negates the value, so "-18446744073709551615" would come back as
    // 1 and pass the range check.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    // strtoull sets errno on overflow but does not clear it on success, so an older error would
    // look like a failure here.
    errno = 0;
    char* end = nullptr;
    // Base 0 reads the prefix: "16" and "0x10" both give 16, while a leading zero means octal, so
    // "010" gives 8.
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    // Three refusals: a number beyond 64 bits (errno), characters left over as in "12ab", and a
    // value beyond 32 bits such as 4294967296. The output is written only after all three have
    // passed.
    if (errno != 0 || *end != '\0' || value > UINT32_MAX) return false;
    *part = static_cast<uint32_t>(value);
    return true;
}

}  // namespace

AppDelegate::AppDelegate() {
    // One screen log per process; it is never destroyed.
    if (g_screenLog != nullptr) return;
    g_screenLog = new ScreenLog();
    g_screenLog->setLevelMask(kScreenLogLevelMask);
    g_screenLog->setFontFile(kScreenLogFont);
    g_screenLog->setTimeoutSeconds(kScreenLogLineSeconds);
}

bool AppDelegate::onLaunched() {
    social::FacebookPlugin::shared().init();
    // The host has created the view and set its frame size on the director already.
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(kFrameInterval);
    // Must come before storeScaleFactors(), which measures the visible size that results from this
    // resolution.
    setDesignResolution();
    // Before the sprite loading: the Tài Xỉu window it creates reads the language tables.
    engine::FileUtils::getInstance()->addSearchPath("res");
    loadSpriteFrame();
    loadSound();
    storeScaleFactors();
    engine::Log::write("Initializing Firebase for Android.");
    firebase::App* app = firebase::App::create();
    setTextureArchiveKey();
    // Needs the Firebase app created above.
    startAnalytics(*app);
    // Before any screen: the session's events and the host's messages have one owner for the run.
    SessionOwner::getInstance();
    director->runWithScene(NewSplashScene::scene());
    return true;
}

void AppDelegate::onEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    // The clock is told on both ways, so that it can account for the time in between.
    Clock::getInstance()->enterBackground();
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    // onEnterForeground() does not take this mark back.
    ReconnectManager::gI()->setAppInActive(true);
}

void AppDelegate::onEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    // The Tài Xỉu round went on while no frame ran.
    Clock::getInstance()->enterForeground();
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
}

void AppDelegate::setDesignResolution() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size frame = director->getFrameSize();
    // The width is fixed at 960 and the height follows the frame's shape. A 1920 x 1080 frame
    // gives 1080 * 960 / 1920 = 540, and a height ratio of 540 / 640 = 0.84375. The frame width
    // must not be zero, so the host has to set the frame size first.
    const float designHeight = frame.height * kDesignWidth / frame.width;
    Utility::setHeightRatio(designHeight / kReferenceHeight);
    // The design size has the frame's own proportions, so NoBorder scales both axes alike and
    // crops nothing.
    director->setDesignResolutionSize(kDesignWidth, designHeight, engine::ResolutionPolicy::NoBorder);
}

void AppDelegate::storeScaleFactors() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    Utility::sharedUtility()->setScaleX(visible.width / kDesignWidth);
    // With a visible size of 960 x 540 the factors are 1 across and 0.84375 down.
    Utility::sharedUtility()->setScaleY(visible.height / kReferenceHeight);
}

void AppDelegate::startAnalytics(const firebase::App& app) {
    firebase::Analytics& analytics = firebase::Analytics::shared();
    // Comes first: the settings below are made on an initialised Analytics.
    analytics.initialize(app);
    analytics.setAnalyticsCollectionEnabled(true);
    analytics.setMinimumSessionDuration(kMinimumSessionMs);
    analytics.setSessionTimeoutDuration(kSessionTimeoutMs);
}

// The parts are set in order; a part that is not configured is left unset and logged, never its value.
void AppDelegate::setTextureArchiveKey() {
    engine::Settings* settings = engine::Settings::getInstance();
    // A bad part does not end the loop, so the log names each part that needs attention in one
    // run.
    for (int index = 0; index < engine::TextureArchiveKey::PART_COUNT; ++index) {
        uint32_t part = 0;
        if (parseKeyPart(settings->getString(kTextureKeyPartKeys[index]), &part)) {
            engine::TextureArchiveKey::setPart(index, part);
        } else {
            engine::Log::format("AppDelegate: the texture-archive key part %d (%s) is missing or malformed", index,
                                kTextureKeyPartKeys[index]);
        }
    }
}

void loadSpriteFrame() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"Buttons/Buttton.plist", "Image/General.plist", "BaiCao/BaiCao.plist", "TLMN/tlmn.plist",
                              "Image/dialog.plist"}) {
        cache->addSpriteFramesWithFile(sheet);
    }
    AnimatedCoin::loadResource();
    // Called only so that the instance exists from here on; the result is not needed.
    Clock::getInstance();
    AnimatedCoin::loadResource();
    TaiXiuBoard::loadResource();
    XiNgau::loadResource();
    AnimatedCursor::getInstance();
    TexturePacker::Dialog_res::addSpriteFramesToCache();
}

void loadSound() {
    engine::Settings* settings = engine::Settings::getInstance();
    // Without a stored percentage the volume is full.
    const int musicPercent = settings->getInteger(Configure::kMusicPercentKey, kFullPercent);
    const int effectPercent = settings->getInteger(Configure::kEffectPercentKey, kFullPercent);
    // The cast comes before the division: 45 gives 0.45, where whole-number division would give 0
    // for everything below 100.
    float musicVolume = static_cast<float>(musicPercent) / kFullPercent;
    float effectsVolume = static_cast<float>(effectPercent) / kFullPercent;
    // Sound off overrides the volumes but leaves the stored percentages alone, so they apply again
    // when this runs with sound on.
    if (!Configure::shareInstance()->getSound()) {
        musicVolume = 0.0f;
        effectsVolume = 0.0f;
    }
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->setEffectsVolume(effectsVolume);
    audio->setBackgroundMusicVolume(musicVolume);
}
