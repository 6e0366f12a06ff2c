/*
 * Carries a screen from construction to destruction and turns controller notifications into
 * dialogs, toasts and scene changes. Construction subscribes the screen before init builds its
 * children, so handlers look a child up or test its pointer before using it. A notification passes
 * the Tài Xỉu relay first, then a switch that picks a dialog, a refresh hook or a way to the room
 * list. Scene changes go through ScreenChange with a builder that captures plain values, not the
 * screen. The Facebook listener and Utility's current screen are single shared places: the newest
 * screen takes them, and a departing one gives up just what it still holds.
 */
#include "scenes/SceneBase.h"
#include "games/NewGameBoardScene.h"

#include <algorithm>
#include <string>

#include "Controller/InfoMessageObj.h"
#include "Controller/LanguageObj.h"
#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/PlayerLeaveRoomObj.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPaymentController/UpdateMoneyModel.h"
#include "Controller/NewPlayerController/ActiveAccountObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Controller/NotificationCodes.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/BoxedBool.h"
#include "engine/BoxedString.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/TextureCache.h"
#include "games/GameTable.h"
#include "games/NewBoardListScene.h"
#include "minigames/taixiu/TaiXiuRelay.h"
#include "scenes/ScreenChange.h"
#include "scenes/SessionOwner.h"
#include "scenes/lobby/NewLoginScene.h"
#include "social/FacebookPlugin.h"
#include "ui/LayerPushMess.h"
#include "ui/PanelReconnect.h"

namespace {

// Server-message kinds of 11121.
constexpr int kServerMsgNotice = 0;
constexpr int kServerMsgToast = 1;
constexpr int kServerMsgBanner = 2;
constexpr int kServerMsgQuestion = 3;

// Cache keys, not nodes: removeTexture drops these from the texture cache when a screen calls it.
const char* const kScreenTextures[] = {"Image/General.png", "BaiCao/BaiCao.png", "TLMN/tlmn.png", "Invite/Invite.png"};

// The models come from the controllers; a payload of another kind is the poster's fault
// and is dropped with a line in the log.
template <class Model>
Model* payloadAs(engine::Ref* payload, int code) {
    // dynamic_cast of a null pointer gives null, so a missing payload is logged and dropped in the
    // same way as one of the wrong kind.
    auto* model = dynamic_cast<Model*>(payload);
    if (model == nullptr) engine::Log::format("SceneBase::notification %d: unexpected payload; ignored", code);
    return model;
}

}  // namespace

// ---- construction, initialisation, entry, exit, destruction ----

NotificationListener* NotificationListener::of(SceneBase* screen) { return screen; }

bool SceneBase::isLeaving() const {
    // This screen may be a layer on another screen, so the scene is found by climbing to the
    // topmost ancestor. A root that is no Scene, such as a screen not attached to anything, turns
    // into a null pointer in the cast below.
    const engine::Node* root = this;
    while (root->getParent() != nullptr) root = root->getParent();
    return engine::Director::getInstance()->isBeingReplaced(dynamic_cast<const engine::Scene*>(root));
}

SceneBase::SceneBase() : visibleSize(engine::Director::getInstance()->getVisibleSize()) {
    // The result is dropped: the call is made just to have the owner in place before the screen
    // starts to listen.
    SessionOwner::getInstance();
    // Replaces whichever screen was listening before; that is why the destructor and
    // handBackToScreenBeneath compare before they change the listener.
    social::FacebookPlugin::shared().setListener(this);
    NewTaiXiuController::getInstance()->addNotification(this);
    NewChatController::getInstance()->addNotification(this);
    NewGameController::getInstance()->addNotification(this);
    NewPaymentController::getInstance()->addNotification(this);
    NewPlayerController::getInstance()->addNotification(this);
}

// A failed base init returns before this screen becomes Utility's current one. Each create call
// comes before the call that hides its child, since hiding works on the child just built.
bool SceneBase::init() {
    if (!engine::Layer::init()) return false;
    Utility::sharedUtility()->setCurrentScene(this);
    createLayoutWebView();
    inviWebView();
    createWaitingDialog();
    disableWaitingDialog();
    createLayerMessage();
    createPushWarp();
    createPanelReconnect(0);
    disablePanelReconnect();

    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) { keyReleased(key, event); };
    // The listener's priority follows this node's place in the scene graph, so a layer on top
    // hears a key before the screen under it. The stopPropagation calls in keyReleased rely on
    // that order.
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, this);

    setAllowRemoveNotification(false);
    return true;
}

// The owner is told last, after the base has entered and the screen's own sound hook has run,
// because it may at once show something on this screen.
void SceneBase::onEnter() {
    engine::Layer::onEnter();
    onLoadSound();
    SessionOwner::getInstance()->screenEntered(this);
}

// The hand-back needs the parent chain, which is still linked here; the destructor has no such
// step and merely clears what is left.
void SceneBase::onExit() {
    engine::Layer::onExit();
    onUnloadSound();
    handBackToScreenBeneath();
}

SceneBase::~SceneBase() {
    layerMessage = nullptr;
    waitingDialog = nullptr;
    // Mirrors the five registrations of the constructor. A controller added there needs its
    // removal here, or it would keep a pointer to a destroyed screen.
    NewTaiXiuController::getInstance()->removeNotification(this);
    NewChatController::getInstance()->removeNotification(this);
    NewGameController::getInstance()->removeNotification(this);
    NewPaymentController::getInstance()->removeNotification(this);
    NewPlayerController::getInstance()->removeNotification(this);
    social::FacebookPlugin& facebook = social::FacebookPlugin::shared();
    // A following screen is often constructed while this one still exists. If B has made itself
    // the listener before A is destroyed, A finds B here and leaves it alone; an unconditional
    // reset would cut B off.
    if (facebook.getListener() == static_cast<social::FacebookListener*>(this)) facebook.setListener(nullptr);
    // The Tài Xỉu ticker reads the current screen every frame; it must not find a gone one.
    Utility* utility = Utility::sharedUtility();
    if (utility->getCurrentScene() == this) utility->setCurrentScene(nullptr);
}

void SceneBase::handBackToScreenBeneath() {
    SceneBase* beneath = nullptr;
    // The climb stops at the first ancestor that is no longer running, so a screen that is itself
    // going away is not given anything. The nearest running SceneBase wins, even with plain nodes
    // in between.
    for (engine::Node* node = getParent(); node != nullptr && node->isRunning(); node = node->getParent()) {
        beneath = dynamic_cast<SceneBase*>(node);
        if (beneath != nullptr) break;
    }
    if (beneath == nullptr) return;
    social::FacebookPlugin& facebook = social::FacebookPlugin::shared();
    if (facebook.getListener() == static_cast<social::FacebookListener*>(this)) facebook.setListener(beneath);
    Utility* utility = Utility::sharedUtility();
    if (utility->getCurrentScene() == this) utility->setCurrentScene(beneath);
}

// ---- notifications ----

void SceneBase::notification(int code, engine::Ref* payload) {
    // The relay sees each code first; when it returns true the code is used up and the switch is
    // skipped.
    if (TaiXiuRelay::relay(code, payload, *this)) return;
    switch (code) {
        case kNewNotify_HideWaiting:
            disableWaitingDialog();
            break;
        case kNewNotify_ShowError: {
            // Unlike the model payloads, a wrong or missing text does not drop the notification:
            // the error dialog opens with an empty text.
            auto* text = dynamic_cast<engine::BoxedString*>(payload);
            createNoticeDialog(text != nullptr ? text->getValue() : std::string(), kTagError);
            break;
        }
        case kNewNotify_DialogUpdateMoney:
            showMoneyUpdate(payload);
            break;
        case kNewNotify_ServerMessage:
            showServerMessage(payload);
            break;
        case kNewNotify_BoardList: {
            // Only a boxed true leads to the list at once. A boxed false, a null or another type
            // takes the path that waits out the leave time first.
            auto* atOnce = dynamic_cast<engine::BoxedBool*>(payload);
            if (atOnce != nullptr && atOnce->getValue()) {
                showBoardList();
            } else {
                returnToBoardListAfterLeave();
            }
            break;
        }
        case kNewNotify_Player_Invite:
            createDialogInvite(kTagInvite);
            break;
        case kNewNotify_Player_ActiveAccount:
            showAccountActivation(payload);
            break;
        case kNewNotify_Player_Money:
            onUpdateGold();
            break;
        default:
            break;
    }
}

void SceneBase::showMoneyUpdate(engine::Ref* payload) {
    // Runs before the payload is checked, so a screen refreshes its gold even when there is no
    // model or the model asks for no dialog.
    onUpdateGold();
    auto* update = dynamic_cast<UpdateMoneyModel*>(payload);
    if (update == nullptr || !update->getIsShowDialog()) return;
    createGoldReward(update->getGold(), update->getDest().c_str(), update->getMoneyType());
}

void SceneBase::showServerMessage(engine::Ref* payload) {
    auto* message = payloadAs<InfoMessageObj>(payload, kNewNotify_ServerMessage);
    if (message == nullptr) return;
    const std::string text = message->getInfo() != nullptr ? message->getInfo()->getString() : std::string();
    switch (message->getServerMsgType()) {
        case kServerMsgToast:
            // The pointer is null before init has built the toast stack; a toast arriving then is
            // dropped.
            if (layerMessage != nullptr) layerMessage->addMessage(text);
            break;
        case kServerMsgBanner:
            createLayerPushMSS(text);
            break;
        case kServerMsgQuestion:
            createNewDialogYesNo(text, kTagServerQuestion);
            break;
        // Shares the default branch, so a kind this client does not know is still shown, as a
        // notice.
        case kServerMsgNotice:
        default:
            createNoticeDialog(text, kTagError);
            break;
    }
}

int SceneBase::boardListGame() const {
    // The list of the game whose table this is; asking must not make a room controller where there is none.
    const NewGameCoreController* room = NewGameBoardScene::roomControllerOf(this);
    return room != nullptr ? room->getGameID() : 0;  // no game id is 0: the plain room list
}

engine::Scene* SceneBase::buildBoardList(int gameId) {
    // Falls back to the plain room list in two cases: the id is not in the table, as with 0 from
    // boardListGame, or its row has no room list of its own.
    const GameRow* game = GameTable::find(gameId);
    return game != nullptr && game->roomListScene != nullptr ? game->roomListScene() : NewBoardListScene::scene();
}

void SceneBase::showBoardList() {
    // Read now and captured by value, so the builder does not depend on this screen when it is
    // called.
    const int gameId = boardListGame();
    ScreenChange::ask(
        ScreenChange::Kind::Answer, "the room list answered", [gameId] { return buildBoardList(gameId); },
        engine::SceneTransition::slideInFromRight(kBoardListSlideSeconds));
}

void SceneBase::returnToBoardListAfterLeave() {
    const NewGameCoreController* room = NewGameBoardScene::roomControllerOf(this);
    const PlayerLeaveRoomObj* leave = room != nullptr ? room->getPlayerLeaveRoomObj() : nullptr;
    // Without a room controller or a leave answer the wait is 0 seconds.
    const float asked = leave != nullptr ? static_cast<float>(leave->getTime()) : 0.0f;
    // The leave button and the back key are shut by now: an endless wait would hold the player here.
    if (asked > kLongestLeaveWaitSeconds) {
        engine::Log::format("SceneBase: a leave wait of %.0f s; %.0f s waited", static_cast<double>(asked),
                            static_cast<double>(kLongestLeaveWaitSeconds));
    }
    // An asked time of 40 is logged and cut to 15, 6 stays 6, and a negative one becomes 0.
    const float seconds = std::clamp(asked, 0.0f, kLongestLeaveWaitSeconds);
    // A join's table or the log-in screen asked for during the wait is where the player goes.
    const unsigned long since = ScreenChange::mark();
    // The game id is fixed when the action is created, before the delay, and the callback calls a
    // static function with two captured numbers, so it reads nothing from this screen or its room
    // after the wait.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([since, gameId = boardListGame()]() {
                                           returnToBoardListUnlessChangedSince(since, gameId);
                                       })));
}

void SceneBase::returnToBoardListUnlessChangedSince(unsigned long since, int gameId) {
    // The mark taken before the wait travels along, so ScreenChange can tell whether another
    // change came in between. The list slides in from the left here, from the right in
    // showBoardList.
    ScreenChange::askUnlessChangedSince(
        since, ScreenChange::Kind::ReturnAfterLeave, "the room list after the own leave",
        [gameId] { return buildBoardList(gameId); }, engine::SceneTransition::slideInFromLeft(kBoardListSlideSeconds));
}

void SceneBase::showAccountActivation(engine::Ref* payload) {
    auto* activation = payloadAs<ActiveAccountObj>(payload, kNewNotify_Player_ActiveAccount);
    if (activation == nullptr) return;
    // The OTP panel wins when both flags are set; with neither set nothing opens.
    if (activation->getIsShowDialogOTP()) {
        createOtpPanel();
    } else if (activation->getIsShowDialogActive()) {
        createAccountActivePanel();
    }
}

void SceneBase::removeTexture() {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const char* texture : kScreenTextures) cache->removeTextureForKey(texture);
    // Logged after the removals, so the line shows what the cache still holds.
    engine::Log::write(cache->getCachedTextureInfo());
}

void SceneBase::onUpdateUserMoney(long long /*amount*/, std::string /*text*/, int /*first*/, int /*second*/) {}

void SceneBase::onUpdateGold() {}

void SceneBase::onKeyReleased(engine::EventKeyboard::KeyCode /*key*/, engine::Event* /*event*/) {}

void SceneBase::keyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    // The session's owner is asked before the leaving check, so its claim on the back key holds on
    // a leaving screen too.
    if (key == engine::EventKeyboard::KeyCode::Back && SessionOwner::getInstance()->takesBackKey(*this)) {
        // One answer: no other screen's back key acts on the same press.
        event->stopPropagation();
        return;
    }
    // A leaving screen returns before ScreenChange is asked at all. Keys other than back pass the
    // same test but keep propagating afterwards.
    if (isLeaving() || ScreenChange::refuses(ScreenChange::Kind::PlayersOwn, "a key")) return;
    // The topmost screen alone answers the back key: a shop over a table or a lobby screen closes,
    // and the screen under it does not also go back, whatever opened the shop.
    if (key == engine::EventKeyboard::KeyCode::Back) event->stopPropagation();
    onKeyReleased(key, event);
}

float SceneBase::getScreenScaleX() { return Utility::sharedUtility()->getScaleX(); }

float SceneBase::getScreenScaleY() { return Utility::sharedUtility()->getScaleY(); }

void SceneBase::onLoadSound() {}

void SceneBase::onUnloadSound() {}

void SceneBase::showToast(LanguageObj* text) {
    if (text != nullptr) text->retain();  // the message takes over one reference
    InfoMessageObj* message = InfoMessageObj::create(kServerMsgToast, text);
    // Goes through the virtual notification, so a local toast takes the same road as one from the
    // server, including a derived screen's override.
    notification(kNewNotify_ServerMessage, message);
    // Gives up this function's own reference; the notification merely borrowed the message.
    message->release();
}

std::string SceneBase::getTextWithLanguageKey(const char* key) const {
    return LanguageHelper::getInstance()->getString(key);
}

void SceneBase::receiveInfo_WhatNews() {}
void SceneBase::receivePushLocal(engine::Ref* /*payload*/) {}
void SceneBase::receiveInfoLuckyMoney() {}
void SceneBase::receiveAutoPostMSS() {}
void SceneBase::receiveListBadReport() { createReportPanel(); }
void SceneBase::createReportPanel() {}
void SceneBase::createPushWarp() {}

// ---- the reconnect panel ----

void SceneBase::createPanelReconnect(int /*unused*/) {
    // Removing an earlier panel first keeps the tag unique, which matters because the other
    // functions find the panel by tag rather than through a stored pointer.
    removeChildByTag(kTagPanelReconnect);
    auto* panel = new PanelReconnect();
    panel->init(0);
    panel->setDelegate(this);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    panel->setPosition(window.width / 2.0f, window.height / 2.0f);
    addChild(panel, kZOrderPanel, kTagPanelReconnect);
    // addChild holds its own reference, so the one from new is given up here and the panel lives
    // as long as its parent keeps it.
    panel->release();
}

void SceneBase::enablePanelReconnect(int secondsLeft) {
    // With no panel under the tag the lookup gives null and the call does nothing.
    if (auto* panel = dynamic_cast<PanelReconnect*>(getChildByTag(kTagPanelReconnect))) {
        panel->enableDialog(secondsLeft);
    }
}

void SceneBase::disablePanelReconnect() {
    if (auto* panel = dynamic_cast<PanelReconnect*>(getChildByTag(kTagPanelReconnect))) panel->disableDialog();
}

// The countdown belongs to the session, which gives the game up and leads to the log-in screen once.
void SceneBase::afterCancleReconnect() { SessionOwner::getInstance()->reconnectCountdownEnded(); }

void SceneBase::receiveReloadLogin() {
    createNoticeDialog(
        getTextWithLanguageKey("Mất kết nối do không tương tác với game quá thời gian quy định. Vui lòng tải lại."),
        kTagReloadLogin);
    if (auto* panel = dynamic_cast<PanelReconnect*>(getChildByTag(kTagPanelReconnect))) panel->disableUpdate();
    // Reverses the false set in init; whoever asks getAllowRemoveNotification gets true from here
    // on.
    setAllowRemoveNotification(true);
}

void SceneBase::goToLogin() {
    // Passes the factory itself rather than a finished scene, so the log-in screen is not built
    // just by asking.
    ScreenChange::ask(ScreenChange::Kind::ToLogIn, "the log-in screen after the reconnect", &NewLoginScene::scene);
}
