/*
 * Shows the splash pictures, starts ads and push messaging, sets the game server's address and
 * moves on to the log-in screen when a timer fires. The constructor sets the address and arms the
 * timer, which leads to moveLoginScene(). A lookup answer handed to onHttpRequestCompleted()
 * switches to the second host, stores three flags and arms the same timer again; an unusable
 * answer opens a retry dialog, whose button goes back to the constructor's step. The address and
 * flags live in GlobalService, so they outlast this screen.
 */
#include "scenes/lobby/NewSplashScene.h"

#include <cjson/cJSON.h>

#include <memory>
#include <vector>

#include "Network/SocketAdapter/GlobalService.h"
#include "ads/AdsHelper.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "firebase/App.h"
#include "firebase/Messaging.h"
#include "host/HttpResponse.h"
#include "scenes/ScreenChange.h"
#include "scenes/lobby/FirebaseMessagingSceneListener.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/lobby/Splash_res.h"

namespace {

constexpr const char* kMoveTimerKey = "moveLoginScene";
constexpr int kAnalyticsDispatchSeconds = 1;
constexpr int kRetryButton = 2;

std::string setting(const char* key) { return engine::Settings::getInstance()->getString(key); }

// Every listener handed to the messaging library stays alive, and reachable, until the process ends.
std::vector<std::unique_ptr<FirebaseMessagingSceneListener>>& messagingListeners() {
    // Allocated once and never deleted: a plain static vector would destroy the listeners during
    // exit, while the library may still hold pointers to them.
    static auto* listeners = new std::vector<std::unique_ptr<FirebaseMessagingSceneListener>>();
    return *listeners;
}

// The answer is a JSON object sent as a quoted string: drop the quotes, then take the character
// after each backslash literally.
std::string unquote(const std::string& body) {
    // The body must have at least two characters, which applyLookupAnswer() checks first. The
    // outer two are dropped whatever they are, so "{\"a\":\"b\"}" in its quotes becomes {"a":"b"}.
    const std::string inner = body.substr(1, body.size() - 2);
    std::string text;
    for (size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '\\') {
            // Steps over the backslash to the character it protects; a lone backslash at the very
            // end is dropped.
            if (++i == inner.size()) break;
        }
        text += inner[i];
    }
    return text;
}

// A flag that is missing or not a JSON string counts as false.
bool readFlag(const cJSON* object, const char* name) {
    // A missing name gives null, which cJSON_IsString() answers with false. A bare JSON true also
    // fails that test, so only a quoted value can switch a flag on.
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(item) && item->valuestring != nullptr && NewSplashScene::strToBool(item->valuestring);
}

}  // namespace

engine::Scene* NewSplashScene::scene() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("Buttons/Buttton.plist");
    cache->addSpriteFramesWithFile("Invite/Invite.plist");
    // The splash's own frames must be loaded before create(), because init() makes its two
    // pictures from them.
    TexturePacker::Splash_res::addSpriteFramesToCache();
    engine::Scene* scene = engine::Scene::create();
    scene->setName(kSceneName);
    if (NewSplashScene* splash = create()) scene->addChild(splash);
    return scene;
}

NewSplashScene* NewSplashScene::create() {
    auto* splash = new NewSplashScene();
    return engine::finishCreate(splash, splash->init());
}

// The host setting is read here, before init(), so the settings must be in place before a splash
// is constructed.
NewSplashScene::NewSplashScene() { getIpAndPortFromLink(); }

// The sheets of the other screens stay loaded.
NewSplashScene::~NewSplashScene() { TexturePacker::Splash_res::removeSpriteFramesFromCache(); }

// Only the layer's own initialisation: the splash has none of the base's overlays.
bool NewSplashScene::init() {
    if (!engine::Layer::init()) return false;
    addFadingPicture(TexturePacker::Splash_res::createBgSprite(), true, 0);
    addFadingPicture(TexturePacker::Splash_res::createLogoSprite(), false, 1);
    ads::AdsHelper& ads = ads::AdsHelper::shared();
    ads.setDispatchInterval(kAnalyticsDispatchSeconds);
    ads.preloadVideoAd();
    startPushMessaging();
    return true;
}

// The layer's entry alone: no host messages and no sounds of the base's entry.
void NewSplashScene::onEnter() { engine::Layer::onEnter(); }

void NewSplashScene::addFadingPicture(engine::Sprite* picture, bool fillScreen, int z) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Starting from zero keeps the picture from flashing at full strength before the fade's first
    // step.
    picture->setOpacity(0);
    picture->runAction(engine::FadeIn::create(kFadeInSeconds));
    picture->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    const engine::Size size = picture->getContentSize();
    // The size test prevents a division by zero. Each axis scales separately, so the picture fills
    // the screen without keeping its proportions: 1024x768 on a 1280x720 view scales by 1.25 and
    // 0.9375.
    if (fillScreen && size.width > 0 && size.height > 0) {
        picture->setScaleX(visible.width / size.width);
        picture->setScaleY(visible.height / size.height);
    }
    addChild(picture, z);
}

void NewSplashScene::startPushMessaging() {
    const firebase::App* app = firebase::App::getInstance();
    if (app == nullptr) {
        engine::Log::write("NewSplashScene::init: no Firebase app; push messaging not started");
        return;
    }
    // Stored before its raw pointer is handed over. Each splash adds another listener; when the
    // vector grows, only the owning pointers move, so addresses given out earlier stay valid.
    messagingListeners().push_back(std::make_unique<FirebaseMessagingSceneListener>());
    firebase::Messaging::shared().initialize(*app, messagingListeners().back().get());
}

// The lookup service's address is only logged: nothing asks it.
void NewSplashScene::getIpAndPortFromLink() {
    const std::string lookup = "http://" + setting(kLookupHostKey) + ":" + std::to_string(kLookupPort) + kLookupPath;
    engine::Log::format("NewSplashScene::getIpAndPortFromLink LINKSEVER : %s", lookup.c_str());
    GlobalService::setIP(setting(kGameServerHostKey));
    GlobalService::setPort(kGameServerPort);
    armMoveToLogin(kMoveToLoginSeconds);
}

// A timer armed before the screen runs starts counting when it is entered.
void NewSplashScene::armMoveToLogin(float seconds) {
    // Dropping the pending timer first lets the latest call decide the delay, so a lookup answer
    // restarts the wait with its own, and one move at most is pending.
    unschedule(kMoveTimerKey);
    scheduleOnce([this](float dt) { moveLoginScene(dt); }, seconds, kMoveTimerKey);
}

void NewSplashScene::moveLoginScene(float) {
    // Cancels a timer still waiting when this is called by other means, which would otherwise ask
    // for the change again.
    unschedule(kMoveTimerKey);
    ScreenChange::ask(ScreenChange::Kind::ToLogIn, "the log-in screen after the splash", &NewLoginScene::scene);
}

void NewSplashScene::onHttpRequestCompleted(const host::HttpResponse& response) {
    if (response.statusCode == -1) {
        createNoticeDialog(getTextWithLanguageKey("Thiết bị của bạn chưa kết nối mạng ?"), kTagRestartSplash);
        return;
    }
    // An empty body skips the parsing. Both failures use the error code by which
    // afterTouchDialogCustomeButton() recognises this dialog.
    if (response.body.empty() || !applyLookupAnswer(response.body)) {
        engine::Log::format("Error code : %d", kLookupErrorCode);
        createDialogRetry("Bạn không thể lấy thông tin Ip và port.", kLookupErrorCode);
        return;
    }
    armMoveToLogin(kMoveAfterLookupSeconds);
}

// The answer's "ip" and "port" are not applied: the configured second host is.
bool NewSplashScene::applyLookupAnswer(const std::string& body) {
    if (body.size() < 2) {
        engine::Log::write("NewSplashScene::onHttpRequestCompleted: the answer is too short");
        return false;
    }
    // A body of just two quotes unquotes to nothing and parses to null, which the object test
    // below rejects and cJSON_Delete() accepts.
    cJSON* answer = cJSON_Parse(unquote(body).c_str());
    if (!cJSON_IsObject(answer)) {
        engine::Log::write("NewSplashScene::onHttpRequestCompleted: the answer is not a JSON object");
        cJSON_Delete(answer);
        return false;
    }
    // GlobalService is changed only once the answer has proved to be an object, so a rejected one
    // leaves the earlier host and flags in force.
    GlobalService::setIP(setting(kSecondGameServerHostKey));
    GlobalService::setPort(kGameServerPort);
    GlobalService::setHideGameCenter(readFlag(answer, "hide_login_gamecenter"));
    GlobalService::setHideGooglePlus(readFlag(answer, "hide_login_google"));
    GlobalService::setUpdatePayment(readFlag(answer, "is_update_payment"));
    cJSON_Delete(answer);
    engine::Log::format("NewSplashScene::onHttpRequestCompleted , isUpdatePayment  : %d",
                        GlobalService::getUpdatePayment() ? 1 : 0);
    return true;
}

// Only the exact lower-case word is false: "False" and "0" both count as true.
bool NewSplashScene::strToBool(const std::string& text) { return text != "false"; }

void NewSplashScene::afterTouchDialogCustomeButton(int errorCode, int /*dialogTag*/, int button) {
    // The error code keeps the same button of other dialogs from acting here. A retry puts back
    // the first configured host and arms the timer with the initial delay.
    if (errorCode == kLookupErrorCode && button == kRetryButton) getIpAndPortFromLink();
}

void NewSplashScene::delayChangeSceneAndroid() {}
