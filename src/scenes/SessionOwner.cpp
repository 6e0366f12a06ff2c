#include "scenes/SessionOwner.h"

#include <cmath>

#include "Controller/Controller.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/ActionLock.h"
#include "Utils/LanguageHelper.h"
#include "Utils/ReconnectManager.h"
#include "engine/BoxedString.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneTransition.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"
#include "games/NewGameBoardScene.h"
#include "host/MessageChannel.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/ReconnectWatch.h"
#include "scenes/SceneBase.h"
#include "scenes/ScreenChange.h"
#include "scenes/lobby/NewLoginScene.h"
#include "ui/PanelReconnect.h"

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

constexpr const char* kFailureShownTimer = "SessionOwner::failureShown";

std::string failedConnectionText() {
    return LanguageHelper::getInstance()->getString(Controller::kConnectionFailedKey);
}

std::string textOf(engine::Ref* payload) {
    auto* text = dynamic_cast<engine::BoxedString*>(payload);
    return text != nullptr ? text->getValue() : std::string();
}

}  // namespace

SessionOwner* SessionOwner::s_instance = nullptr;

SessionOwner* SessionOwner::getInstance() {
    if (s_instance == nullptr) s_instance = new SessionOwner();
    return s_instance;
}

void SessionOwner::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

SessionOwner::SessionOwner() {
    registerHostMessages();
    SessionObserver::install(this);
}

SessionOwner::~SessionOwner() {
    SessionObserver::uninstall(this);
    host::MessageChannel& channel = host::MessageChannel::shared();
    channel.removeGroup(kPurchaseGroup);
    channel.removeGroup(kConnectionGroup);
    scheduler()->unscheduleAllForTarget(this);
}

// ---- the host's messages ----

void SessionOwner::registerHostMessages() {
    host::MessageChannel& channel = host::MessageChannel::shared();
    channel.addSelector(kPurchaseGroup, "receivetransaction",
                        [this](const engine::Value& value) { receiveTransaction(value); });
    channel.addSelector(kConnectionGroup, "onConnectOK", [](const engine::Value&) {
        engine::Log::write("SessionOwner::onConnectOK");
        NetworkController::sharedNetworkController()->onConnectOk();
    });
    channel.addSelector(kConnectionGroup, "onConnectionFail",
                        [this](const engine::Value&) { hostReportsConnectionFail(); });
    channel.addSelector(kConnectionGroup, "onDisconnect", [](const engine::Value&) {
        engine::Log::write("SessionOwner::onDisconnect");
        NetworkController::sharedNetworkController()->onDisconnect();
    });
}

void SessionOwner::receiveTransaction(const engine::Value& value) {
    if (value.getType() != engine::Value::Type::Map) {
        engine::Log::write("SessionOwner::receivetransaction: no parameters; dropped");
        return;
    }
    const engine::ValueMap& entries = value.asValueMap();
    const auto found = entries.find(kReceiptKey);
    const std::string receipt = found != entries.end() ? found->second.asString() : std::string();
    // The payment controller keeps the receipt in the protected store until its verification is answered.
    NewPaymentController::getInstance()->requestVerifyPurchase_InApp(receipt);
}

void SessionOwner::hostReportsConnectionFail() {
    engine::Log::write("SessionOwner::onConnectionFail");
    if (SceneBase* screen = screenUp()) screen->disableWaitingDialog();
    engine::TextureCache::getInstance()->removeTextureForKey("Invite/Invite.png");
    NetworkController::sharedNetworkController()->onErrorConectSocket();
}

// ---- the controllers' codes ----

bool SessionOwner::hear(const Controller& poster, int code, engine::Ref* payload) {
    const bool fromLogIn = dynamic_cast<const NewLoginController*>(&poster) != nullptr;
    const bool followsEndedWait = waitJustEnded_;
    if (fromLogIn) waitJustEnded_ = false;
    switch (code) {
        case kNewNotify_Disconnected:
            gameListAsker_.lineLost();
            lostConnection(textOf(payload));
            // The screens still hear it: their own locks and automatic spins stop on it.
            return false;
        case kNewNotify_Login_Success:
            if (fromLogIn) gameListAsker_.askUnlessAnswered();
            return false;
        case kNewNotify_Player_ListGame:
            gameListAsker_.answered();
            return false;
        case kNewNotify_HideWaiting:
            // A failed connection ends a wait whatever controller reports it.
            ReconnectWatch::onWaitingEnded();
            if (fromLogIn && isReconnecting()) {
                waitEnded();
                // A table's reconnect is accepted without the log-in success code.
                gameListAsker_.askUnlessAnswered();
            }
            return false;
        case kNewNotify_ShowError:
            if (fromLogIn && followsEndedWait) return reconnectFailed(textOf(payload));
            // The other controllers' failed-connection text of the same failure would cover the
            // notice, whose OK is the way on.
            return failureShown_ && textOf(payload) == failedConnectionText();
        case kNewNotify_Login_DisplayName:
            // A reconnect's log-in answered with a request for a display name has logged nobody in.
            if (fromLogIn && followsEndedWait) return reconnectFailed(failedConnectionText());
            return false;
        case kNewNotify_Logout:
            if (fromLogIn) logOutAnswered();
            return false;
        default:
            return false;
    }
}

// ---- a lost connection ----

void SessionOwner::lostConnection(const std::string& text) {
    SceneBase* screen = screenUp();
    if (screen != nullptr) screen->inviWebView();
    // The table on show plays its own room's hand, whatever controller is current.
    const NewGameCoreController* room = NewGameBoardScene::roomControllerOf(screen);
    const PlayerInfoObj* me = room != nullptr ? room->getMyPlayerInfoObj() : nullptr;
    ReconnectManager* reconnect = ReconnectManager::gI();
    if (NewLoginController::getInstance()->isLogOutPressed()) {
        // The player asked to leave: a reconnect would log the account back in.
        engine::Log::write("SessionOwner: the line is lost after the log-out press; no reconnect");
        reconnect->setAppInActive(false);
        showNotice(text);
        return;
    }

    const bool playing =
        me != nullptr && room->getStatusGame() == NewGameCoreController::kStatusPlaying && me->getIsInGame();
    if (playing) {
        if (reconnect->isReconnected()) return;
        startReconnect(screen, Reconnect::Panel);
        return;
    }
    if (!NetworkController::sharedNetworkController()->isNetworkDevice()) {
        showNotice(LanguageHelper::getInstance()->getString(kNoNetworkKey));
        return;
    }
    if (reconnect->isReconnected()) return;
    const bool onSlotMachine = screen != nullptr && screen->getSceneType() == SceneBase::kSceneSlotMachine;
    if (reconnect->isAppInActive() && !onSlotMachine) {
        startReconnect(screen, Reconnect::Silent);
    } else {
        showNotice(text);
    }
    reconnect->setAppInActive(false);
}

void SessionOwner::startReconnect(SceneBase* screen, Reconnect kind) {
    reconnect_ = kind;
    if (kind == Reconnect::Panel) {
        countdownLeft_ = static_cast<float>(PanelReconnect::kCountdownSeconds);
        // With a replacement pending the arriving screen shows it.
        if (screen != nullptr) screen->enablePanelReconnect(PanelReconnect::kCountdownSeconds);
        engine::Settings::getInstance()->setBool(PanelReconnect::kIsDisconnectKey, false);
        scheduler()->scheduleUpdate(this, 0, false, [this](float dt) { tick(dt); });
    } else {
        startSilentWait(screen);
    }
    GlobalService::ReconnectServer();
    ReconnectManager::gI()->setReconnected(true);
    ReconnectWatch::start();
}

void SessionOwner::waitEnded() {
    endReconnect();
    waitJustEnded_ = true;
}

bool SessionOwner::reconnectFailed(const std::string& text) {
    engine::Log::write("SessionOwner: the reconnect ended without a log-in");
    SceneBase* screen = screenUp();
    // The log-in screen shows the text itself and the player tries again.
    if (screen != nullptr && isLogInScreen(screen)) return false;
    if (screen != nullptr) screen->disablePanelReconnect();
    showNotice(text);
    failureShown_ = true;
    scheduler()->schedule([this](float) { failureShown_ = false; }, this, 0.0f, 0, 0.0f, false, kFailureShownTimer);
    return true;
}

void SessionOwner::tick(float dt) {
    switch (reconnect_) {
        case Reconnect::Panel:
            watchPanelConnection(dt);
            break;
        case Reconnect::Silent:
            silentWaitLeft_ -= dt;
            if (silentWaitLeft_ <= 0.0f) silentWaitRanOut();
            break;
        case Reconnect::None:
            scheduler()->unscheduleUpdate(this);
            break;
    }
}

void SessionOwner::watchPanelConnection(float dt) {
    if (NetworkController::sharedNetworkController()->isConnected()) {
        // From here the log-in answer is awaited behind the spinner, on every screen that arrives.
        startSilentWait(screenUp());
        return;
    }
    countdownLeft_ -= dt;
    if (countdownLeft_ <= 0.0f) reconnectCountdownEnded();
}

// The wait is counted from its start whatever screens arrive meanwhile.
void SessionOwner::startSilentWait(SceneBase* screen) {
    reconnect_ = Reconnect::Silent;
    silentWaitLeft_ = static_cast<float>(kReconnectWaitSeconds);
    if (screen != nullptr) screen->enableReconnectWaitingDialog(kReconnectWaitSeconds);
    scheduler()->scheduleUpdate(this, 0, false, [this](float dt) { tick(dt); });
}

void SessionOwner::silentWaitRanOut() {
    SceneBase* screen = screenUp();
    if (screen == nullptr) {
        // The arriving screen shows the notice.
        reconnectUnanswered();
        return;
    }
    // As the spinner's own time-out would: the screen's wait ends, then the session's.
    screen->disableWaitingDialog();
    screen->onWaitingEnded(ActionLock::kTimedOut);
}

int SessionOwner::secondsShown(float secondsLeft) { return static_cast<int>(std::ceil(secondsLeft)); }

void SessionOwner::reconnectCountdownEnded() {
    if (reconnect_ != Reconnect::Panel) return;
    engine::Log::write("SessionOwner: the connection did not come back in time; the game is given up");
    // Once: the rest of the session is forgotten when the log-in screen arrives.
    reconnect_ = Reconnect::None;
    scheduler()->unscheduleUpdate(this);
    SceneBase* screen = screenUp();
    if (screen != nullptr) screen->disablePanelReconnect();
    if (NewGameCoreController* room = NewGameBoardScene::roomControllerOf(screen)) {
        room->setStatusGame(NewGameCoreController::kStatusGivenUp);
    }
    // The notice's road to the log-in screen, whose arrival ends the session.
    answerNotice();
}

bool SessionOwner::reconnectUnanswered() {
    if (!isReconnecting()) return false;
    engine::Log::write("SessionOwner: the reconnect was not answered");
    endReconnect();
    // A later lost connection is handled again.
    ReconnectManager::gI()->setReconnected(false);
    SceneBase* screen = screenUp();
    if (screen != nullptr && isLogInScreen(screen)) return false;
    if (screen != nullptr) screen->disablePanelReconnect();
    showNotice(failedConnectionText());
    return true;
}

void SessionOwner::endReconnect() {
    reconnect_ = Reconnect::None;
    scheduler()->unscheduleUpdate(this);
    if (SceneBase* screen = screenUp()) screen->disableWaitingDialog();
}

// ---- the log-out answer ----

void SessionOwner::logOutAnswered() {
    engine::Log::write("SessionOwner: logged out; back to the log-in screen");
    forgetSession();
    ScreenChange::ask(ScreenChange::Kind::ToLogIn, "the log-out answer's log-in screen", &NewLoginScene::scene,
                      engine::SceneTransition::slideInFromLeft(NewMainScene::kSlideSeconds));
}

// ---- the notice to the log-in screen ----

void SessionOwner::showNotice(const std::string& text) {
    noticeText_ = text;
    if (SceneBase* screen = screenUp()) screen->createNoticeDialog(text, SceneBase::kTagNoticeToLogin);
}

// The notice stays until the log-in screen has arrived: a screen that arrives first shows it again.
void SessionOwner::answerNotice() {
    ScreenChange::ask(ScreenChange::Kind::ToLogIn, "the notice's log-in screen", &NewLoginScene::scene);
}

bool SessionOwner::takesBackKey(const SceneBase& screen) {
    if (isNoticeUp()) {
        answerNotice();
        return true;
    }
    if (reconnect_ != Reconnect::Silent || isLogInScreen(&screen)) return false;
    // Like a tap on the spinner: nothing is asked of a connection not logged in.
    engine::Log::write("SessionOwner: the back key waits with the reconnect's spinner");
    return true;
}

void SessionOwner::forgetSession() {
    noticeText_.reset();
    reconnect_ = Reconnect::None;
    waitJustEnded_ = false;
    scheduler()->unscheduleUpdate(this);
    // A mark left set would swallow the next session's lost connection.
    ReconnectManager::gI()->setReconnected(false);
    // Logging in starts afresh: a table left "playing" would take the next session's lost
    // connection for its own.
    NewGameCoreController::setInstance(nullptr);
    gameListAsker_.sessionEnded();
}

void SessionOwner::screenEntered(SceneBase* screen) {
    if (dynamic_cast<engine::Scene*>(screen->getParent()) == nullptr) return;
    if (isLogInScreen(screen)) {
        // Where the notice and the log-out press lead: nothing is left to ask.
        forgetSession();
        NewLoginController::getInstance()->forgetLogOutPress();
        return;
    }
    if (noticeText_) screen->createNoticeDialog(*noticeText_, SceneBase::kTagNoticeToLogin);
    if (reconnect_ == Reconnect::Silent) screen->enableReconnectWaitingDialog(secondsShown(silentWaitLeft_));
    if (reconnect_ == Reconnect::Panel) screen->enablePanelReconnect(secondsShown(countdownLeft_));
}

// ---- screens ----

SceneBase* SessionOwner::screenUp() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    if (running == nullptr || director->isBeingReplaced(running)) return nullptr;
    for (engine::Node* child : running->getChildren()) {
        if (auto* screen = dynamic_cast<SceneBase*>(child)) return screen;
    }
    return nullptr;
}

bool SessionOwner::isLogInScreen(const SceneBase* screen) { return screen->getSceneType() == SceneBase::kSceneLogin; }
