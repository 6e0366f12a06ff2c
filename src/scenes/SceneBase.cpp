#include "scenes/SceneBase.h"

#include <algorithm>
#include <cstdint>

#include "Controller/InfoMessageObj.h"
#include "Controller/LanguageObj.h"
#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewGameCoreController/PlayerLeaveRoomObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPaymentController/UpdateMoneyModel.h"
#include "Controller/NewPlayerController/ActiveAccountObj.h"
#include "Controller/NewPlayerController/InviteGameObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewPlayerController/RoomInfoObj.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/GAMsg.h"
#include "Utils/LanguageHelper.h"
#include "Utils/LocalNotification.h"
#include "Utils/PhoneHelper.h"
#include "Utils/ReconnectManager.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/BoxedBool.h"
#include "engine/BoxedString.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sequence.h"
#include "engine/Settings.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"
#include "engine/ui/ControlButton.h"
#include "games/GameTable.h"
#include "games/NewBoardListScene.h"
#include "host/MessageChannel.h"
#include "minigames/taixiu/TaiXiuRelay.h"
#include "scenes/ReconnectWatch.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/lobby/NewSplashScene.h"
#include "scenes/rewards/NewDialogDailyReward.h"
#include "shop/DialogQrCode.h"
#include "shop/ShopScene.h"
#include "social/FacebookPlugin.h"
#include "ui/DialogFeedBack.h"
#include "ui/DialogWaiting.h"
#include "ui/LayerPushMess.h"
#include "ui/LayoutWebView.h"
#include "ui/NewDialogOK.h"
#include "ui/NewDialogYesNo.h"
#include "ui/PanelAccountActive.h"
#include "ui/PanelGiftCode.h"
#include "ui/PanelInvite.h"
#include "ui/PanelOTP.h"
#include "ui/PanelReceiveDailyReward.h"
#include "ui/PanelReconnect.h"
#include "ui/PopupFeedBack.h"
#include "ui/UIDialogCustom.h"
#include "ui/UIPanelPushMessage.h"

namespace {

// Server-message kinds of 11121.
constexpr int kServerMsgNotice = 0;
constexpr int kServerMsgToast = 1;
constexpr int kServerMsgBanner = 2;
constexpr int kServerMsgQuestion = 3;

// Message-box kinds and buttons.
constexpr int kBoxError = 0;
constexpr int kBoxSupport = 1;
constexpr int kBoxButtonRight = 1;
constexpr int kBoxButtonLeft = 2;
constexpr int kNoErrorCode = -1;

// The local-notification tags of the log-in reminders, and the default one.
constexpr int kReminderTagFirst = 4;
constexpr int kReminderTagSecond = 5;
constexpr int kNotificationTagDefault = 2;

constexpr const char* kDefaultShareTitle = "Mavru";
constexpr const char* kDefaultShareText =
    "Mavru là trò chơi đánh bài trực tuyến và cài đặt hoàn toàn MIỄN PHÍ trên thiết bị di động.";

constexpr const char* kStopHearingLoginKey = "SceneBase::stopHearingLogin";

const char* const kScreenTextures[] = {"Image/General.png", "BaiCao/BaiCao.png", "TLMN/tlmn.png", "Invite/Invite.png"};

std::string settingText(const char* key) { return engine::Settings::getInstance()->getString(key, ""); }

engine::Vec2 visibleCentre() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    return engine::Vec2(visible.width / 2.0f, visible.height / 2.0f);
}

// The models come from the controllers; a payload of another kind is the poster's fault
// and is dropped with a line in the log.
template <class Model>
Model* payloadAs(engine::Ref* payload, int code) {
    auto* model = dynamic_cast<Model*>(payload);
    if (model == nullptr) engine::Log::format("SceneBase::notification %d: unexpected payload; ignored", code);
    return model;
}

}  // namespace

SceneBase* SceneBase::hostMessageHolder = nullptr;

// ---- construction, initialisation, entry, exit, destruction ----

NotificationListener* NotificationListener::of(SceneBase* screen) { return screen; }

SceneBase::SceneBase() : visibleSize(engine::Director::getInstance()->getVisibleSize()) {
    social::FacebookPlugin::shared().setListener(this);
    NewTaiXiuController::getInstance()->addNotification(this);
    NewChatController::getInstance()->addNotification(this);
    NewGameController::getInstance()->addNotification(this);
    NewPaymentController::getInstance()->addNotification(this);
    NewPlayerController::getInstance()->addNotification(this);
}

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
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, this);

    setAllowRemoveNotification(false);
    return true;
}

void SceneBase::onEnter() {
    engine::Layer::onEnter();
    onLoadSound();
    registerHostMessages();
}

void SceneBase::onExit() {
    engine::Layer::onExit();
    onUnloadSound();
    handBackToScreenBeneath();
}

SceneBase::~SceneBase() {
    layerMessage = nullptr;
    waitingDialog = nullptr;
    NewTaiXiuController::getInstance()->removeNotification(this);
    NewChatController::getInstance()->removeNotification(this);
    NewGameController::getInstance()->removeNotification(this);
    NewPaymentController::getInstance()->removeNotification(this);
    NewPlayerController::getInstance()->removeNotification(this);
    stopHearingLogin();
    host::MessageChannel::shared().removeTarget(this);
    if (hostMessageHolder == this) hostMessageHolder = nullptr;
    social::FacebookPlugin& facebook = social::FacebookPlugin::shared();
    if (facebook.getListener() == static_cast<social::FacebookListener*>(this)) facebook.setListener(nullptr);
    // The Tài Xỉu ticker reads the current screen every frame; it must not find a gone one.
    Utility* utility = Utility::sharedUtility();
    if (utility->getCurrentScene() == this) utility->setCurrentScene(nullptr);
}

void SceneBase::registerHostMessages() {
    host::MessageChannel& channel = host::MessageChannel::shared();
    channel.removeGroup(kPurchaseGroup);
    channel.removeGroup(kConnectionGroup);
    channel.addSelector(kPurchaseGroup, "receivetransaction", this,
                        [this](engine::Node* node, const engine::Value& value) { receivetransaction(node, value); });
    channel.addSelector(kConnectionGroup, "onConnectOK", this,
                        [this](engine::Node* node, const engine::Value& value) { onConnectOK(node, value); });
    channel.addSelector(kConnectionGroup, "onConnectionFail", this,
                        [this](engine::Node* node, const engine::Value& value) { onConnectionFail(node, value); });
    channel.addSelector(kConnectionGroup, "onDisconnect", this,
                        [this](engine::Node* node, const engine::Value& value) { onDisconnect(node, value); });
    hostMessageHolder = this;
}

void SceneBase::handBackToScreenBeneath() {
    SceneBase* beneath = nullptr;
    for (engine::Node* node = getParent(); node != nullptr && node->isRunning(); node = node->getParent()) {
        beneath = dynamic_cast<SceneBase*>(node);
        if (beneath != nullptr) break;
    }
    if (beneath == nullptr) return;
    if (hostMessageHolder == this) {
        host::MessageChannel::shared().removeTarget(this);
        beneath->registerHostMessages();
    }
    social::FacebookPlugin& facebook = social::FacebookPlugin::shared();
    if (facebook.getListener() == static_cast<social::FacebookListener*>(this)) facebook.setListener(beneath);
    Utility* utility = Utility::sharedUtility();
    if (utility->getCurrentScene() == this) utility->setCurrentScene(beneath);
}

// ---- notifications ----

void SceneBase::notification(int code, engine::Ref* payload) {
    if (TaiXiuRelay::relay(code, payload, *this)) return;
    switch (code) {
        case kNewNotify_Disconnected: {
            auto* text = dynamic_cast<engine::BoxedString*>(payload);
            executeDisconnect(text != nullptr ? text->getValue() : std::string());
            break;
        }
        case kNewNotify_HideWaiting:
            disableWaitingDialog();
            stopHearingLoginNextFrame();
            ReconnectWatch::onWaitingEnded();
            break;
        case kNewNotify_ShowError: {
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
            auto* atOnce = dynamic_cast<engine::BoxedBool*>(payload);
            if (atOnce != nullptr && atOnce->getValue()) {
                showBoardList(true);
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
            if (layerMessage != nullptr) layerMessage->addMessage(text);
            break;
        case kServerMsgBanner:
            createLayerPushMSS(text);
            break;
        case kServerMsgQuestion:
            createNewDialogYesNo(text, kTagServerQuestion);
            break;
        case kServerMsgNotice:
        default:
            createNoticeDialog(text, kTagError);
            break;
    }
}

void SceneBase::showBoardList(bool slideFromRight) {
    const engine::SceneTransition transition = slideFromRight
                                                   ? engine::SceneTransition::slideInFromRight(kBoardListSlideSeconds)
                                                   : engine::SceneTransition::slideInFromLeft(kBoardListSlideSeconds);
    // Asking for the game must not make a room controller where there is none.
    const GameRow* game = NewGameCoreController::hasInstance()
                              ? GameTable::find(NewGameCoreController::getInstance()->getGameID())
                              : nullptr;
    engine::Scene* roomList =
        game != nullptr && game->roomListScene != nullptr ? game->roomListScene() : NewBoardListScene::scene();
    engine::Director::getInstance()->replaceScene(roomList, transition);
}

void SceneBase::returnToBoardListAfterLeave() {
    const PlayerLeaveRoomObj* leave = NewGameCoreController::getInstance()->getPlayerLeaveRoomObj();
    const int seconds = leave != nullptr ? leave->getTime() : 0;
    runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(seconds)),
                                       engine::CallFunc::create([this]() { showBoardList(false); })));
}

void SceneBase::showAccountActivation(engine::Ref* payload) {
    auto* activation = payloadAs<ActiveAccountObj>(payload, kNewNotify_Player_ActiveAccount);
    if (activation == nullptr) return;
    if (activation->getIsShowDialogOTP()) {
        createOtpPanel();
    } else if (activation->getIsShowDialogActive()) {
        createAccountActivePanel();
    }
}

void SceneBase::removeTexture() {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const char* texture : kScreenTextures) cache->removeTextureForKey(texture);
    engine::Log::write(cache->getCachedTextureInfo());
}

void SceneBase::onUpdateUserMoney(long long /*amount*/, std::string /*text*/, int /*first*/, int /*second*/) {}

void SceneBase::onUpdateGold() {}

void SceneBase::onKeyReleased(engine::EventKeyboard::KeyCode /*key*/, engine::Event* /*event*/) {}

void SceneBase::showToast(LanguageObj* text) {
    if (text != nullptr) text->retain();  // the message takes over one reference
    InfoMessageObj* message = InfoMessageObj::create(kServerMsgToast, text);
    notification(kNewNotify_ServerMessage, message);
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

// ---- disconnect and reconnect ----

void SceneBase::executeDisconnect(const std::string& text) {
    inviWebView();
    NewGameCoreController* room = NewGameCoreController::getInstance();
    const PlayerInfoObj* me = room->getMyPlayerInfoObj();
    ReconnectManager* reconnect = ReconnectManager::gI();

    const bool playing =
        room->getStatusGame() == NewGameCoreController::kStatusPlaying && me != nullptr && me->getIsInGame();
    if (playing) {
        if (reconnect->isReconnected()) return;
        enablePanelReconnect();
        engine::Settings::getInstance()->setBool(PanelReconnect::kIsDisconnectKey, false);
        GlobalService::ReconnectServer();
        reconnect->setReconnected(true);
        ReconnectWatch::start();
        return;
    }
    if (!NetworkController::sharedNetworkController()->isNetworkDevice()) {
        createNoticeDialog(getTextWithLanguageKey("Thiết bị của bạn chưa kết nối mạng ?"), kTagNoticeToLogin);
        return;
    }
    if (reconnect->isReconnected()) return;
    if (reconnect->isAppInActive() && sceneType != kSceneSlotMachine) {
        enableWaitingDialog(15);
        hearLoginUntilWaitEnds();
        GlobalService::ReconnectServer();
        reconnect->setReconnected(true);
        ReconnectWatch::start();
    } else {
        createNoticeDialog(text, kTagNoticeToLogin);
    }
    reconnect->setAppInActive(false);
}

void SceneBase::createPanelReconnect(int /*unused*/) {
    removeChildByTag(kTagPanelReconnect);
    auto* panel = new PanelReconnect();
    panel->init(0);
    panel->setDelegate(this);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    panel->setPosition(window.width / 2.0f, window.height / 2.0f);
    addChild(panel, kZOrderPanel, kTagPanelReconnect);
    panel->release();
}

void SceneBase::enablePanelReconnect() {
    if (auto* panel = dynamic_cast<PanelReconnect*>(getChildByTag(kTagPanelReconnect))) panel->enableDialog();
}

void SceneBase::disablePanelReconnect() {
    if (auto* panel = dynamic_cast<PanelReconnect*>(getChildByTag(kTagPanelReconnect))) panel->disableDialog();
}

void SceneBase::hearLoginUntilWaitEnds() {
    unschedule(kStopHearingLoginKey);
    if (hearsLoginForReconnect) return;
    NewLoginController* login = NewLoginController::getInstance();
    const std::vector<SceneBase*> listening = login->getScreens();
    // The log-in and main screens listen already.
    if (std::find(listening.begin(), listening.end(), this) != listening.end()) return;
    login->addNotification(this);
    hearsLoginForReconnect = true;
}

void SceneBase::stopHearingLoginNextFrame() {
    // A refused log-in or a failed connection posts its error text right after 11115.
    if (hearsLoginForReconnect) scheduleOnce([this](float) { stopHearingLogin(); }, 0.0f, kStopHearingLoginKey);
}

void SceneBase::stopHearingLogin() {
    if (!hearsLoginForReconnect) return;
    hearsLoginForReconnect = false;
    NewLoginController::getInstance()->removeNotification(this);
}

void SceneBase::afterCancleReconnect() { goToLogin(); }

void SceneBase::onConnectOK(engine::Node* /*node*/, const engine::Value& /*value*/) {
    engine::Log::write("SceneBase::onConnectOK");
    NetworkController::sharedNetworkController()->onConnectOk();
}

void SceneBase::onConnectionFail(engine::Node* /*node*/, const engine::Value& /*value*/) {
    engine::Log::write("SceneBase::onConnectionFail");
    disableWaitingDialog();
    engine::TextureCache::getInstance()->removeTextureForKey("Invite/Invite.png");
    NetworkController::sharedNetworkController()->onErrorConectSocket();
}

void SceneBase::onDisconnect(engine::Node* /*node*/, const engine::Value& /*value*/) {
    engine::Log::write("SceneBase::onDisconnect");
    NetworkController::sharedNetworkController()->onDisconnect();
}

void SceneBase::receiveReloadLogin() {
    createNoticeDialog(
        getTextWithLanguageKey("Mất kết nối do không tương tác với game quá thời gian quy định. Vui lòng tải lại."),
        kTagReloadLogin);
    if (auto* panel = dynamic_cast<PanelReconnect*>(getChildByTag(kTagPanelReconnect))) panel->disableUpdate();
    setAllowRemoveNotification(true);
}

void SceneBase::goToLogin() { engine::Director::getInstance()->replaceScene(NewLoginScene::scene()); }

// ---- dialog factories ----

void SceneBase::createNewDialogOK(std::string text, int tag) {
    removeChildByTag(tag);
    NewDialogOK* dialog = NewDialogOK::create(getTextWithLanguageKey("Thông Báo"), text);
    if (dialog == nullptr) return;
    dialog->setNewDialogDelegate(this);
    addChild(dialog, kZOrderDialog, tag);
    dialog->showDialog();
}

void SceneBase::createNewDialogYesNo(std::string text, int tag) {
    removeChildByTag(tag);
    NewDialogYesNo* dialog = NewDialogYesNo::create(getTextWithLanguageKey("Thông Báo"), text);
    if (dialog == nullptr) return;
    dialog->setNewDialogDelegate(this);
    addChild(dialog, kZOrderDialog, tag);
    dialog->showDialog();
}

void SceneBase::createNoticeDialog(std::string text, int tag) { createNewDialogOK(std::move(text), tag); }

void SceneBase::createYesNoDialog(std::string text, int tag) { createNewDialogYesNo(std::move(text), tag); }

void SceneBase::createVideoNoticeDialog(std::string /*text*/, int /*tag*/) {}

void SceneBase::createDialogError(std::string text) { createDialogError(std::move(text), kNoErrorCode); }

void SceneBase::createDialogError(std::string text, int code) {
    auto* box = new UIDialogCustom();
    box->createDialogCustom(kBoxError, getTextWithLanguageKey("Thông Báo"), getTextWithLanguageKey("Không"),
                            getTextWithLanguageKey("Gởi Email"), text, false, code);
    box->setDelegate(this);
    addChild(box, kZOrderPanel);
    box->release();
}

void SceneBase::createDialogRetry(std::string text, int code) {
    auto* box = new UIDialogCustom();
    box->createDialogCustom(kBoxError, getTextWithLanguageKey("Thông Báo"), getTextWithLanguageKey("Thử lại"),
                            getTextWithLanguageKey("Gởi Email"), text, false, code);
    box->setDelegate(this);
    addChild(box, kZOrderPanel);
    box->release();
}

void SceneBase::showDialogSupport() {
    auto* box = new UIDialogCustom();
    box->createDialogCustom(kBoxSupport, getTextWithLanguageKey("Thông Báo"), "Mail", "Facebook",
                            getTextWithLanguageKey("Bạn muốn gởi thắc mắc, góp ý bằng kênh nào ?"), true, kNoErrorCode);
    box->setDelegate(this);
    addChild(box, kZOrderPanel);
    box->release();
}

void SceneBase::createWaitingDialog() {
    if (waitingDialog != nullptr) return;
    auto* spinner = new DialogWaiting();
    spinner->init(getTextWithLanguageKey("Xin chờ ..."));
    spinner->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(spinner, kZOrderDialog, kTagWaiting);
    spinner->release();
    waitingDialog = spinner;
}

void SceneBase::enableWaitingDialog(int seconds) {
    if (waitingDialog != nullptr) waitingDialog->enableWaitting(seconds);
}

void SceneBase::disableWaitingDialog() {
    if (waitingDialog != nullptr) waitingDialog->disableWaitting();
}

void SceneBase::createLayerMessage() {
    auto* toasts = new LayerPushMess();
    toasts->init();
    toasts->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f + 50.0f * Utility::getHeightRatio());
    addChild(toasts, kZOrderToast);
    toasts->release();
    layerMessage = toasts;
}

void SceneBase::createLayerPushMSS(std::string text) {
    removeChildByTag(kTagPushMessage);
    auto* banner = new UIPanelPushMessage();
    banner->init();
    banner->setContent(text);
    addChild(banner, kZOrderBanner, kTagPushMessage);
    banner->release();
}

void SceneBase::disablePushMMS() { removeChildByTag(kTagPushMessage); }

void SceneBase::createGoldReward(long long gold, const char* desc, MoneyType type) {
    engine::Log::format("SceneBase::createGoldReward , gold : %lld , desc : %s ", gold, desc);
    removeChildByTag(kTagGoldReward);
    auto* reward = new PanelReceiveDailyReward(desc, type);
    reward->init();
    reward->setPosition(visibleCentre());
    reward->setContent(gold, desc);
    addChild(reward, kZOrderPanel, kTagGoldReward);
    reward->release();
}

void SceneBase::disableGoldReward() { removeChildByTag(kTagGoldReward); }

void SceneBase::createDialogInvite(int tag) {
    removeChildByTag(tag);
    auto* banner = new PanelInvite();
    if (!banner->init()) {
        banner->release();
        return;
    }
    banner->show();
    banner->setDelegate(this);
    addChild(banner, kZOrderToast, tag);
    banner->release();
}

void SceneBase::createPopupFeedBack(FeedBackModel* model) {
    removeChildByTag(kTagPopupFeedBack);
    PopupFeedBack* popup = PopupFeedBack::create(engine::Size(visibleSize.width, 90.0f), model);
    if (popup == nullptr) return;
    popup->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    popup->setPosition(0.0f, visibleSize.height);
    addChild(popup, kZOrderFeedBackPopup, kTagPopupFeedBack);
}

void SceneBase::createDialogFeedBack(FeedBackModel* model) {
    if (getChildByTag(kTagDialogFeedBack) != nullptr) {
        removeChildByTag(kTagDialogFeedBack);
        return;
    }
    DialogFeedBack* dialog = DialogFeedBack::create(model);
    if (dialog == nullptr) return;
    dialog->setPosition(visibleCentre());
    addChild(dialog, kZOrderFeedBackDialog, kTagDialogFeedBack);
}

void SceneBase::createGiftCodePanel() {
    removeChildByTag(kTagGiftCode);
    auto* panel = new PanelGiftCode();
    panel->init("Gift Code");
    panel->setDelegate(this);
    panel->setPosition(visibleCentre());
    addChild(panel, kZOrderGiftCode, kTagGiftCode);
    panel->release();
}

void SceneBase::createAccountActivePanel() {
    removeChildByTag(kTagAccountActive);
    auto* panel = new PanelAccountActive();
    panel->init(getTextWithLanguageKey("Xác nhận tài khoản"));
    panel->setPosition(visibleCentre());
    addChild(panel, kZOrderPanel, kTagAccountActive);
    panel->release();
}

void SceneBase::createOtpPanel() {
    removeChildByTag(kTagAccountActive);
    auto* panel = new PanelOTP();
    panel->init(getTextWithLanguageKey("Xác nhận tài khoản"));
    panel->setPosition(visibleCentre());
    addChild(panel, kZOrderPanel, kTagAccountActive);
    panel->release();
}

void SceneBase::createDialogChartTaiXiu() { TaiXiuRelay::openChart(*this); }

void SceneBase::createDialogQrCode(std::string text) {
    removeChildByTag(kTagQrCode);
    DialogQrCode* qr = DialogQrCode::create(getTextWithLanguageKey("Thông Báo"), text);
    if (qr == nullptr) return;
    addChild(qr, kZOrderDialog, kTagQrCode);
    qr->showDialog();
}

void SceneBase::createNewDialogDailyReward() {
    // Before the new cells are built: the old cells remove the reward sheet as they go.
    removeChildByTag(kTagDailyReward);
    NewDialogDailyReward* reward = NewDialogDailyReward::create(getTextWithLanguageKey("Nhận thưởng hàng ngày"));
    if (reward == nullptr) return;
    reward->setNewDialogDelegate(this);
    addChild(reward, kZOrderDialog, kTagDailyReward);
    reward->showDialog();
}

void SceneBase::showDialogFreeCoin() { removeChildByTag(kTagFreeCoin); }

// ---- button routing ----

void SceneBase::onOkBtnAction(int tag) {
    engine::Log::format("SceneBase::onOkBtnAction , tag : %d", tag);
    switch (tag) {
        case kTagNoticeToLogin:
            goToLogin();
            break;
        case kTagAutoPostFB:
            PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_AutoPostFB(), GAMsg::Action_AutoPostFB(),
                                                        GAMsg::Text_AutoPostFB());
            break;
        case kTagDailyReward:
            engine::Log::write("SceneBase::onOkBtnAction , get - daily - reward ");
            NewPlayerController::getInstance()->request_GetDailyReward();
            break;
        default:
            break;
    }
}

void SceneBase::onYesBtnAction(int tag) {
    engine::Log::format("SceneBase::onYesBtnAction , tag : %d", tag);
    if (tag == kTagServerQuestion) {
        eventShop();
        return;
    }
    routeYes(tag);
}

void SceneBase::afterTouchYesNoticeDialog(int tag) { routeYes(tag); }

void SceneBase::routeYes(int tag) {
    switch (tag) {
        case kTagNoticeToLogin:
            goToLogin();
            break;
        case kTagAutoPostFB:
            receiveAutoPostMSS();
            break;
        case kTagReloadLogin:
            GlobalMessageHanlder::shareInstance()->RemoveAllMessageListener();
            goToLogin();
            break;
        case kTagOpenShop:
            openShop(kTagShopFromQuestion);
            break;
        case kTagRestartSplash:
            engine::Director::getInstance()->replaceScene(NewSplashScene::scene());
            break;
        case kTagChangeMxu:
            engine::Log::write("SceneBase , kTagRequestChangeMxu");
            break;
        default:
            break;
    }
}

void SceneBase::afterTouchCLoseNoticeDialog(int tag) {
    if (tag == kTagNoticeToLogin) {
        goToLogin();
    } else if (tag == kTagAutoPostFB) {
        PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_AutoPostFB(), GAMsg::Action_AutoPostFB(),
                                                    GAMsg::Text_AutoPostFB());
    }
}

void SceneBase::eventShop() {
    sendShopEvent();
    openShop(kTagShop);
}

void SceneBase::openShop(int tag) {
    removeChildByTag(tag);
    ShopScene* shop = ShopScene::create();
    if (shop == nullptr) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    shop->setPosition(window.width, 0.0f);
    shop->runAction(engine::MoveTo::create(kShopSlideSeconds, engine::Vec2(0.0f, 0.0f)));
    addChild(shop, kZOrderShop, tag);
}

void SceneBase::sendShopEvent() {
    PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_ShopBtn(), GAMsg::Action_ShopBtn(),
                                                GAMsg::Text_ShopBtn());
}

void SceneBase::sendSupportEvent() {
    PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_SupportBtn(), GAMsg::Action_SupportBtn(),
                                                GAMsg::Text_SupportBtn());
}

void SceneBase::afterTouchDialogCustomeButton(int errorCode, int dialogTag, int button) {
    engine::Log::format("click = %d", button);
    if (button != kBoxButtonRight && button != kBoxButtonLeft) return;
    PhoneHelper* phone = PhoneHelper::sharedInstace();
    if (dialogTag >= kBoxSupport) {
        if (button == kBoxButtonRight) {
            phone->openBrowser(settingText(kSocialPageKey));
        } else {
            sendSupportEvent();
            phone->showMailHelper();
        }
    } else if (button == kBoxButtonRight) {
        sendSupportEvent();
        phone->showMailError(errorCode);
    }
}

void SceneBase::afterTouchConfirmInviteOk() {
    const InviteGameObj* invitation = NewPlayerController::getInstance()->getInviteGameObj();
    const RoomInfoObj* room = invitation != nullptr ? invitation->getRoomInfoObj() : nullptr;
    if (room == nullptr) {
        engine::Log::write("SceneBase::afterTouchConfirmInviteOk: no invitation kept; nothing to join");
        return;
    }
    const long long bet = room->getMoney();
    if (bet < INT32_MIN || bet > INT32_MAX) {
        engine::Log::format("SceneBase::afterTouchConfirmInviteOk: bet %lld does not fit the join request; refused",
                            bet);
        return;
    }
    const int game = room->getGameID();
    const bool hasRoomController = GameTable::createRoomController(game) != nullptr;
    NewGameCoreController* controller = NewGameCoreController::getInstance();
    controller->setGameType(game);
    controller->setRoomID(room->getRoomID());
    // Only a card game's join goes out; for any other game no answer would end the wait.
    if (hasRoomController) enableWaitingDialog(15);
    controller->request_JoinRoom(room->getMoneyType(), static_cast<int>(bet));
}

void SceneBase::afterGiftCodeYes(std::string code) { GlobalService::sentGiftCode(code); }

void SceneBase::afterSendMoneyYes(std::string receiver, long long amount) {
    sendMoneyReceiver = receiver;
    sendMoneyAmount = amount;
    const std::string text = TextFormat::format("Bạn có chắc chắn muốn tặng \"%s Mcoins\" cho \"%s\" không?",
                                                {Utility::convertGold(amount, true), receiver});
    createYesNoDialog(text, kTagConfirmSendMoney);
}

void SceneBase::afterConfirmBuyLottery(std::string number, long long amount) {
    lotteryNumber = number;
    lotteryAmount = amount;
    const std::string text = TextFormat::format("Bạn có chắc chắn muốn đặt cược \"%s\" Mcoin cho số \"%s\" không ?",
                                                {Utility::convertGold(amount, true), number});
    createYesNoDialog(text, kTagConfirmLottery);
}

void SceneBase::afterDialogError(std::string text) { createNoticeDialog(std::move(text), kTagNotice); }

// ---- platform hooks ----

void SceneBase::onLoginClick() {
    engine::Log::write("SceneBase::onLoginClick");
    social::FacebookPlugin& facebook = social::FacebookPlugin::shared();
    if (facebook.isLoggedIn()) {
        engine::Log::write("Auto login facebook");
        onGetMyInfo();
        return;
    }
    facebook.login();
    engine::Log::write("SceneBase::onLoginClick, LOGIN");
}

void SceneBase::onGetMyInfo() {
    social::FacebookPlugin::shared().api("/me", "GET", {{"fields", "id,name,email,first_name,last_name,gender"}}, "me");
}

void SceneBase::onGetMyFriends() { social::FacebookPlugin::shared().fetchFriends(); }

void SceneBase::onInviteFriends() {
    social::FacebookPlugin& facebook = social::FacebookPlugin::shared();
    facebook.inviteFriends(settingText(kFacebookInviteLinkKey), settingText(kFacebookInviteImageKey));
    facebook.api("me/friends", "GET", {}, "me/friends");
}

void SceneBase::onDialogLink(std::string link, std::string title, std::string /*third*/, std::string /*fourth*/,
                             std::string text, std::string image) {
    if (title.empty()) {
        title = kDefaultShareTitle;
        text = kDefaultShareText;
        image = settingText(kFacebookShareImageKey);
    }
    social::FacebookPlugin::shared().shareLink(link, title, text, image);
}

void SceneBase::onCheckStatus() {
    social::FacebookPlugin& facebook = social::FacebookPlugin::shared();
    for (const std::string& permission : facebook.getPermissionList()) {
        engine::Log::format("SceneBase::onCheckStatus permission %s", permission.c_str());
    }
    engine::Log::format("SceneBase::onCheckStatus user id: %s", facebook.getUserID().c_str());
    engine::Log::format("SceneBase::onCheckStatus FBSDK version: %s", facebook.getSDKVersion().c_str());
}

void SceneBase::onCaptureScreen() {}
void SceneBase::onShareLink() {}
void SceneBase::onSharePhoto() {}
void SceneBase::onDialogPhoto() {}
void SceneBase::onRequestReadPermission() {}
void SceneBase::onRequestPublishPermission() {}

void SceneBase::onLogin(bool /*isLogin*/, const std::string& /*error*/) {}
void SceneBase::onSharedSuccess(const std::string& /*message*/) {}
void SceneBase::onSharedFailed(const std::string& /*message*/) {}
void SceneBase::onSharedCancel() {}
void SceneBase::onAPI(const std::string& /*tag*/, const std::string& /*json*/) {}
void SceneBase::onPermission(bool /*isLogin*/, const std::string& /*error*/) {}
void SceneBase::onFetchFriends(bool /*ok*/, const std::string& /*message*/) {}
void SceneBase::onRequestInvitableFriends(const std::vector<social::InvitableFriend>& /*friends*/) {}
void SceneBase::onInviteFriendsWithInviteIdsResult(bool /*ok*/, const std::string& /*message*/) {}
void SceneBase::onInviteFriendsResult(bool /*ok*/, const std::string& /*message*/) {}
void SceneBase::onGetUserInfo(const social::FacebookUser& /*user*/) {}

void SceneBase::receivetransaction(engine::Node* /*node*/, const engine::Value& value) {
    if (value.getType() != engine::Value::Type::Map) return;
    const engine::ValueMap& entries = value.asValueMap();
    const auto found = entries.find(kReceiptKey);
    const std::string receipt = found != entries.end() ? found->second.asString() : std::string();
    // The payment controller keeps the receipt in the protected store until its verification is answered.
    NewPaymentController::getInstance()->requestVerifyPurchase_InApp(receipt);
}

void SceneBase::pushLocalNotification(std::string message, long long delay, int tag) {
    LocalNotification::show(message, static_cast<int>(delay), tag);
    engine::Log::format("SceneBase::pushLocalNotification , time delay : %lld , message_push : %s", delay,
                        message.c_str());
}

void SceneBase::pushLocalNotification(std::string message, long long delay) {
    pushLocalNotification(std::move(message), delay, kNotificationTagDefault);
}

void SceneBase::cancelPushLocalNotification() {
    engine::Log::write("SceneBase::cancelPushLocalNotificaiton");
    LocalNotification::cancel(kReminderTagFirst);
    LocalNotification::cancel(kReminderTagSecond);
}

float SceneBase::getScreenScaleX() { return Utility::sharedUtility()->getScaleX(); }

float SceneBase::getScreenScaleY() { return Utility::sharedUtility()->getScaleY(); }

void SceneBase::createLayoutWebView() {
    LayoutWebView* web = LayoutWebView::create();
    if (web == nullptr) return;
    web->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(web, kZOrderDialog);
    layoutWebView = web;
}

void SceneBase::visibleWebView(std::string url) {
    if (layoutWebView != nullptr) layoutWebView->visible(url);
}

void SceneBase::inviWebView() {
    if (layoutWebView != nullptr) layoutWebView->invi();
}

void SceneBase::onLoadSound() {}

void SceneBase::onUnloadSound() {}
