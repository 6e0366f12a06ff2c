/*
 * Builds the dialogs, panels, banners and toasts a scene shows over its own content, and carries
 * out what their buttons ask for. Where a creator method uses a tag, it first removes the child
 * already under that tag, so a newer node replaces the older one. The button callbacks choose
 * their action by tag, which makes the tag given at creation decide what a tap does. The waiting
 * spinner works differently: it is built once, kept in waitingDialog, and switched on and off
 * around requests. Transfers and lottery bets keep their values in scene fields while the
 * confirming question is on show.
 */
#include "scenes/SceneBase.h"

#include <cstdint>
#include <string>
#include <utility>

#include "Controller/Controller.h"
#include "Controller/LanguageObj.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPlayerController/InviteGameObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewPlayerController/RoomInfoObj.h"
#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Utils/ActionLock.h"
#include "Utils/GAMsg.h"
#include "Utils/PhoneHelper.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Settings.h"
#include "minigames/taixiu/TaiXiuRelay.h"
#include "scenes/ScreenChange.h"
#include "scenes/SessionOwner.h"
#include "scenes/lobby/NewSplashScene.h"
#include "scenes/rewards/NewDialogDailyReward.h"
#include "shop/DialogQrCode.h"
#include "shop/ShopScene.h"
#include "ui/DialogFeedBack.h"
#include "ui/DialogWaiting.h"
#include "ui/LayerPushMess.h"
#include "ui/NewDialogOK.h"
#include "ui/NewDialogYesNo.h"
#include "ui/PanelAccountActive.h"
#include "ui/PanelGiftCode.h"
#include "ui/PanelInvite.h"
#include "ui/PanelOTP.h"
#include "ui/PanelReceiveDailyReward.h"
#include "ui/PopupFeedBack.h"
#include "ui/UIDialogCustom.h"
#include "ui/UIPanelPushMessage.h"

namespace {

// Message-box kinds and buttons.
constexpr int kBoxError = 0;
// The button handler compares with >= against this value, so a kind numbered higher would be
// handled as a support box too.
constexpr int kBoxSupport = 1;
constexpr int kBoxButtonRight = 1;
constexpr int kBoxButtonLeft = 2;
// Stands for "no code" in boxes raised without one: the one-argument createDialogError and the
// support box.
constexpr int kNoErrorCode = -1;

// Reads the size from the director at each call; a visible area of 1280 by 720 gives (640, 360).
engine::Vec2 visibleCentre() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    return engine::Vec2(visible.width / 2.0f, visible.height / 2.0f);
}

}  // namespace

// A repeated notice replaces the earlier one with the same tag instead of stacking on it. If
// create returns null, the old dialog is already gone and nothing takes its place. OK does more
// than write a log line just for the tags onOkBtnAction handles.
void SceneBase::createNewDialogOK(std::string text, int tag) {
    removeChildByTag(tag);
    NewDialogOK* dialog = NewDialogOK::create(getTextWithLanguageKey("Thông Báo"), text);
    if (dialog == nullptr) return;
    dialog->setNewDialogDelegate(this);
    addChild(dialog, kZOrderDialog, tag);
    dialog->showDialog();
}

// Follows the same steps as createNewDialogOK, but the answer arrives in onYesBtnAction. A notice
// and a question given the same tag replace each other, because both are looked up among the same
// children.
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

// The box is added without a tag and nothing is removed first, so a second error appears along
// with the first rather than replacing it.
void SceneBase::createDialogError(std::string text, int code) {
    auto* box = new UIDialogCustom();
    box->createDialogCustom(kBoxError, getTextWithLanguageKey("Thông Báo"), getTextWithLanguageKey("Không"),
                            getTextWithLanguageKey("Gởi Email"), text, false, code);
    box->setDelegate(this);
    addChild(box, kZOrderPanel);
    // Gives up the reference that came from new, now that addChild has made the scene a holder.
    // Releasing before addChild would leave the box with no holder.
    box->release();
}

// Uses the same box kind as createDialogError, so the right-hand button takes the same route to
// the error mail, with this code.
void SceneBase::createDialogRetry(std::string text, int code) {
    auto* box = new UIDialogCustom();
    box->createDialogCustom(kBoxError, getTextWithLanguageKey("Thông Báo"), getTextWithLanguageKey("Thử lại"),
                            getTextWithLanguageKey("Gởi Email"), text, false, code);
    box->setDelegate(this);
    addChild(box, kZOrderPanel);
    box->release();
}

// The first label belongs to the left button and the second to the right: in
// afterTouchDialogCustomeButton, left opens the mail helper and right opens the social page.
void SceneBase::showDialogSupport() {
    auto* box = new UIDialogCustom();
    box->createDialogCustom(kBoxSupport, getTextWithLanguageKey("Thông Báo"), "Mail", "Facebook",
                            getTextWithLanguageKey("Bạn muốn gởi thắc mắc, góp ý bằng kênh nào ?"), true, kNoErrorCode);
    box->setDelegate(this);
    addChild(box, kZOrderPanel);
    box->release();
}

// Calling this again is harmless, since an existing spinner is kept. It has to run before the
// enable methods, which do nothing while waitingDialog is null.
void SceneBase::createWaitingDialog() {
    if (waitingDialog != nullptr) return;
    auto* spinner = new DialogWaiting();
    spinner->init(getTextWithLanguageKey("Xin chờ ..."));
    spinner->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(spinner, kZOrderDialog, kTagWaiting);
    spinner->release();
    // The spinner is still used after its release because the scene holds it as a child. The
    // callback captures this scene, so the spinner must not report to it once the scene is gone.
    spinner->setOnWaitEnded([this](int endedBy) { onWaitingEnded(endedBy); });
    waitingDialog = spinner;
}

void SceneBase::enableWaitingDialog(int seconds, std::vector<int> answerCodes, DialogWaiting::Awaited awaited) {
    if (waitingDialog != nullptr) waitingDialog->enableWaitting(seconds, std::move(answerCodes), awaited);
}

void SceneBase::enableReconnectWaitingDialog(int seconds) {
    if (waitingDialog != nullptr) waitingDialog->enableWaittingForReconnect(seconds, NewLoginController::getInstance());
}

// Runs whenever a wait ends, whatever the cause. Just a timeout or a dropped answer counts as
// unanswered; any other code returns without a toast.
void SceneBase::onWaitingEnded(int endedBy) {
    // A refusal shows its own notice and a lost connection its own; a leaving screen builds nothing.
    const bool unanswered = endedBy == ActionLock::kTimedOut || endedBy == kNewNotify_AnswerDropped;
    if (!unanswered) return;
    // A reconnect's wait ends in the session's notice to the log-in screen, wherever it is shown.
    if (SessionOwner::getInstance()->reconnectUnanswered()) return;
    if (isLeaving()) return;
    engine::Log::format("SceneBase: the spinner's wait ended without its answer (%d)", endedBy);
    // A toast covers nothing: the screen takes the next tap.
    LanguageObj* text = LanguageObj::create(Controller::kConnectionFailedKey);
    showToast(text);
    text->release();
}

// Ends the wait but keeps the spinner and its pointer, so the next enableWaitingDialog reuses the
// same node.
void SceneBase::disableWaitingDialog() {
    if (waitingDialog != nullptr) waitingDialog->disableWaitting();
}

// The layer has no tag, so later code reaches it through layerMessage. It sits slightly above the
// centre: with a visible height of 720 and a height ratio of 1, y is 360 + 50 = 410.
void SceneBase::createLayerMessage() {
    auto* toasts = new LayerPushMess();
    toasts->init();
    toasts->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f + 50.0f * Utility::getHeightRatio());
    addChild(toasts, kZOrderToast);
    toasts->release();
    layerMessage = toasts;
}

// One banner is on show at a time, and disablePushMMS takes it away through the same tag.
void SceneBase::createLayerPushMSS(std::string text) {
    removeChildByTag(kTagPushMessage);
    auto* banner = new UIPanelPushMessage();
    banner->init();
    banner->setContent(text);
    addChild(banner, kZOrderBanner, kTagPushMessage);
    banner->release();
}

void SceneBase::disablePushMMS() { removeChildByTag(kTagPushMessage); }

// desc must point to a terminated string, because it is logged with %s before the panel receives
// it.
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
    // A failed init leaves the banner without a parent, so the reference from new is released
    // here, before the return. The previous banner under this tag has been removed by then.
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
    // The anchor is the popup's top-left corner, placed at the top-left of the visible area, so
    // the strip hangs down from the upper edge. At a visible height of 720 it covers y from 630 to
    // 720.
    popup->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    popup->setPosition(0.0f, visibleSize.height);
    addChild(popup, kZOrderFeedBackPopup, kTagPopupFeedBack);
}

// Works as a toggle: a call while the dialog is open closes it and ignores the model, and the next
// call builds a new one.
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

// Shares its tag with createAccountActivePanel, so the two confirmation panels replace each other
// and are not shown together.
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
            SessionOwner::getInstance()->answerNotice();
            break;
        case kTagAutoPostFB:
            PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_AutoPostFB(), GAMsg::Action_AutoPostFB(),
                                                        GAMsg::Text_AutoPostFB());
            break;
        case kTagDailyReward:
            engine::Log::write("SceneBase::onOkBtnAction , get - daily - reward ");
            // The reward is requested from the server here, on OK; building the dialog does not
            // ask for it.
            NewPlayerController::getInstance()->request_GetDailyReward();
            break;
        default:
            break;
    }
}

// The server's question is taken out before routeYes so that a yes goes through eventShop, which
// records the shop event. kTagOpenShop in routeYes opens the shop without recording it.
void SceneBase::onYesBtnAction(int tag) {
    engine::Log::format("SceneBase::onYesBtnAction , tag : %d", tag);
    if (tag == kTagServerQuestion) {
        eventShop();
        return;
    }
    routeYes(tag);
}

void SceneBase::afterTouchYesNoticeDialog(int tag) { routeYes(tag); }

// Shared by both yes callbacks, onYesBtnAction and afterTouchYesNoticeDialog, so a case added here
// takes effect for either one.
void SceneBase::routeYes(int tag) {
    switch (tag) {
        case kTagNoticeToLogin:
            SessionOwner::getInstance()->answerNotice();
            break;
        case kTagAutoPostFB:
            receiveAutoPostMSS();
            break;
        case kTagReloadLogin:
            // The listeners are removed before the move to the log-in screen is requested, so
            // goToLogin starts with none of the earlier ones registered.
            GlobalMessageHanlder::shareInstance()->RemoveAllMessageListener();
            goToLogin();
            break;
        case kTagOpenShop:
            openShop(kTagShopFromQuestion);
            break;
        case kTagRestartSplash:
            // A change of the PlayersOwn kind outranks nothing, so ScreenChange refuses it while
            // another change is pending. The splash is then not built, and this tap leaves just a
            // log line.
            ScreenChange::ask(ScreenChange::Kind::PlayersOwn, "the splash screen again", &NewSplashScene::scene);
            break;
        case kTagChangeMxu:
            engine::Log::write("SceneBase , kTagRequestChangeMxu");
            break;
        default:
            break;
    }
}

// Closing the log-in notice counts as answering it, just as OK and yes do, so the session gets its
// answer whichever way the notice goes. Closing the auto-post question records the same event as
// OK and posts nothing.
void SceneBase::afterTouchCLoseNoticeDialog(int tag) {
    if (tag == kTagNoticeToLogin) {
        SessionOwner::getInstance()->answerNotice();
    } else if (tag == kTagAutoPostFB) {
        PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_AutoPostFB(), GAMsg::Action_AutoPostFB(),
                                                    GAMsg::Text_AutoPostFB());
    }
}

void SceneBase::eventShop() {
    sendShopEvent();
    openShop(kTagShop);
}

// Removes just a shop opened under the same tag. The tag differs by route: kTagShop for eventShop,
// kTagShopFromQuestion for a yes to a question.
void SceneBase::openShop(int tag) {
    removeChildByTag(tag);
    ShopScene* shop = ShopScene::create();
    if (shop == nullptr) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Starts one window width to the right and slides to x = 0; with a width of 1280 it travels
    // from 1280 to 0.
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

// Buttons other than left and right are logged and ignored. For example, kind 1 with button 2
// opens the mail helper, while kind 0 with button 1 opens the error mail carrying errorCode.
void SceneBase::afterTouchDialogCustomeButton(int errorCode, int dialogTag, int button) {
    engine::Log::format("click = %d", button);
    if (button != kBoxButtonRight && button != kBoxButtonLeft) return;
    PhoneHelper* phone = PhoneHelper::sharedInstace();
    if (dialogTag >= kBoxSupport) {
        if (button == kBoxButtonRight) {
            phone->openBrowser(engine::Settings::getInstance()->getString(kSocialPageKey, ""));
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
    // A missing invitation and an invitation without a room both end up as a null room, so one
    // check covers the two.
    const RoomInfoObj* room = invitation != nullptr ? invitation->getRoomInfoObj() : nullptr;
    if (room == nullptr) {
        engine::Log::write("SceneBase::afterTouchConfirmInviteOk: no invitation kept; nothing to join");
        return;
    }
    const long long bet = room->getMoney();
    // The join request takes an int, so a bet outside that range is refused before the cast. A bet
    // of 3000000000, for instance, would otherwise typically turn into -1294967296 and ask for a
    // different stake.
    if (bet < INT32_MIN || bet > INT32_MAX) {
        engine::Log::format("SceneBase::afterTouchConfirmInviteOk: bet %lld does not fit the join request; refused",
                            bet);
        return;
    }
    // The current room controller stays the one of the table or list on show until the join is
    // answered; only a card game's join goes out, and for any other game no answer would end the wait.
    NewGameCoreController* joining = NewGameCoreController::getInstance();
    const bool sent = joining->request_JoinInvitedRoom(room->getGameID(), room->getRoomID(), room->getMoneyType(),
                                                       static_cast<int>(bet));
    if (sent) enableWaitingDialog(DialogWaiting::kDefaultSeconds, {}, {joining, true});
}

void SceneBase::afterGiftCodeYes(std::string code) { GlobalService::sentGiftCode(code); }

// Sends nothing yet. The dialog carries just a text and a tag, so the receiver and the exact
// amount wait in fields for the code that acts on the yes. A second request overwrites the fields
// and replaces the dialog under the same tag, which keeps the question and the values in step.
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
    // The placeholders are filled in order, amount first and number second, the reverse of the
    // parameters. The formatted amount is for display; lotteryAmount keeps the raw value.
    const std::string text = TextFormat::format("Bạn có chắc chắn muốn đặt cược \"%s\" Mcoin cho số \"%s\" không ?",
                                                {Utility::convertGold(amount, true), number});
    createYesNoDialog(text, kTagConfirmLottery);
}

// Shows a plain notice under kTagNotice, without the mail button that createDialogError offers,
// and replaces an earlier notice with that tag.
void SceneBase::afterDialogError(std::string text) { createNoticeDialog(std::move(text), kTagNotice); }
