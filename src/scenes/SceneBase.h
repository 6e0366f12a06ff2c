#pragma once

#include <string>
#include <vector>

#include "Controller/NotificationListener.h"
#include "data.pb.h"
#include "engine/EventKeyboard.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "social/FacebookListener.h"
#include "ui/ConfirmBuyLotteryDelegate.h"
#include "ui/DialogWaiting.h"
#include "ui/GiftCodeDelegate.h"
#include "ui/InviteDelegate.h"
#include "ui/NewDialogDelegate.h"
#include "ui/NoticeDelegate.h"
#include "ui/PanelReconnectDelegate.h"
#include "ui/SendMoneyDelegate.h"
#include "ui/UIDialogCustomDelegate.h"

namespace engine {
class Event;
class Scene;
class Value;
}  // namespace engine

class FeedBackModel;
class LanguageObj;
class LayerPushMess;
class LayoutWebView;

// Which kind of screen this is; only the disconnect handling reads it.
using TypeScene = int;

// The base of every screen and the receiver of the controllers' notifications. Constructing a
// screen registers it with the controllers every screen listens to (Tài Xỉu, chat, game-wide,
// payment, player) and makes it the Facebook plugin's listener; destroying it undoes both.
// Initialising it builds the children every screen has: the hidden web view, the hidden waiting
// spinner, the toast stack and the hidden reconnect panel. The session's events (a lost connection,
// a reconnect, the log-out answer, the host's receipt and connection messages) belong to the
// SessionOwner, not to a screen; entering a screen tells the owner, which shows on it what the
// session still asks of the player.
//
// A screen is also used as a layer over another screen (the shop, free coins): when such a layer
// leaves a screen that stays, the screen beneath takes back the Facebook listener and its place as
// Utility's current screen.
//
// Engine's thread only.
class SceneBase : public engine::Layer,
                  public NoticeDelegate,
                  public GiftCodeDelegate,
                  public PanelReconnectDelegate,
                  public SendMoneyDelegate,
                  public InviteDelegate,
                  public ConfirmBuyLotteryDelegate,
                  public social::FacebookListener,
                  public UIDialogCustomDelegate,
                  public NewDialogDelegate,
                  public NotificationListener {
public:
    // Screen kinds (sceneType). 2 and 7 exist in the enumeration, but no screen sets them.
    static constexpr TypeScene kSceneNone = 0;
    static constexpr TypeScene kSceneLogin = 1;
    static constexpr TypeScene kSceneMainMenu = 2;
    static constexpr TypeScene kSceneInfo = 3;
    static constexpr TypeScene kSceneShop = 4;
    static constexpr TypeScene kSceneFriend = 6;
    static constexpr TypeScene kSceneBoardList = 7;
    static constexpr TypeScene kSceneGameBoard = 8;
    static constexpr TypeScene kSceneSlotMachine = 10;
    static constexpr TypeScene kSceneMiniPoker = 11;

    // The longest the own leave answer's time keeps the player at the table: the server asks for a
    // wait so that the hand's result is seen, and the longest result any table shows is Mậu Binh's:
    // three row comparisons of 1.65 s, the aces step of 1.0 s, the summary's 2.25 s and the money
    // step's 1.75 s (9.95 s), after which the money changes fade for 3.0 s. Rounded up with room.
    static constexpr float kLongestLeaveWaitSeconds = 15.0f;

    // Dialog tags and z-orders.
    static constexpr int kTagNotice = 888;
    static constexpr int kTagNoticeToLogin = 889;
    static constexpr int kTagInvite = 894;
    static constexpr int kTagGiftCode = 895;
    static constexpr int kTagGoldReward = 896;
    static constexpr int kTagPushMessage = 897;
    static constexpr int kTagPanelReconnect = 898;
    static constexpr int kTagAutoPostFB = 901;
    static constexpr int kTagReloadLogin = 907;
    static constexpr int kTagConfirmLottery = 908;
    static constexpr int kTagConfirmSendMoney = 913;
    static constexpr int kTagOpenShop = 917;
    static constexpr int kTagShopFromQuestion = 919;
    static constexpr int kTagPopupFeedBack = 921;
    static constexpr int kTagDialogFeedBack = 922;
    static constexpr int kTagFreeCoin = 923;
    static constexpr int kTagRestartSplash = 924;
    static constexpr int kTagChangeMxu = 925;
    static constexpr int kTagDailyReward = 926;
    static constexpr int kTagAccountActive = 927;
    static constexpr int kTagWaiting = 999;
    static constexpr int kTagError = 9999;
    static constexpr int kTagServerQuestion = 11228;
    static constexpr int kTagShop = 12341;
    static constexpr int kTagChartTaiXiu = 911111;
    static constexpr int kTagQrCode = 921111;

    static constexpr int kZOrderGiftCode = 1;
    static constexpr int kZOrderFeedBackDialog = 1000;
    static constexpr int kZOrderFeedBackPopup = 1002;
    static constexpr int kZOrderToast = 1003;
    static constexpr int kZOrderShop = 1004;
    static constexpr int kZOrderPanel = 1009;
    static constexpr int kZOrderDialog = 1010;
    static constexpr int kZOrderBanner = 1011;

    // Settings of the maker's pages and the Facebook invitation and share images.
    static constexpr const char* kSocialPageKey = "SocialPageUrl";
    static constexpr const char* kFacebookInviteLinkKey = "FacebookInviteLink";
    static constexpr const char* kFacebookInviteImageKey = "FacebookInviteImage";
    static constexpr const char* kFacebookShareImageKey = "FacebookShareImage";
    // The seconds of the room-list slide.
    static constexpr float kBoardListSlideSeconds = 0.3f;
    static constexpr float kShopSlideSeconds = 0.3f;

    ~SceneBase() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The screen's reaction to a notification code; the payload is only lent for the call.
    void notification(int code, engine::Ref* payload) override;
    virtual void removeTexture();
    void afterTouchDialogCustomeButton(int errorCode, int dialogTag, int button) override;
    void afterGiftCodeYes(std::string code) override;
    void afterTouchConfirmInviteOk() override;
    void afterDialogError(std::string text) override;
    void afterConfirmBuyLottery(std::string number, long long amount) override;
    virtual void onUpdateUserMoney(long long amount, std::string text, int first, int second);
    void afterTouchYesNoticeDialog(int tag) override;
    void afterTouchCLoseNoticeDialog(int tag) override;
    void afterCancleReconnect() override;
    virtual void onLoadSound();
    virtual void onUnloadSound();
    virtual float getScreenScaleX();
    virtual float getScreenScaleY();
    void afterSendMoneyYes(std::string receiver, long long amount) override;
    void onLogin(bool isLogin, const std::string& error) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override;
    void onAPI(const std::string& tag, const std::string& json) override;
    void onPermission(bool isLogin, const std::string& error) override;
    void onFetchFriends(bool ok, const std::string& message) override;
    void onRequestInvitableFriends(const std::vector<social::InvitableFriend>& friends) override;
    void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) override;
    void onInviteFriendsResult(bool ok, const std::string& message) override;
    void onGetUserInfo(const social::FacebookUser& user) override;
    void onOkBtnAction(int tag) override;
    void onYesBtnAction(int tag) override;
    virtual void onUpdateGold();
    virtual void eventShop();
    bool getAllowRemoveNotification() const override { return allowRemoveNotification; }
    // True once the scene this screen is on is being replaced.
    bool isLeaving() const override;
    virtual void setAllowRemoveNotification(bool allow) { allowRemoveNotification = allow; }
    // The spinner hid itself: `endedBy` is the code that ended its wait or ActionLock::kTimedOut.
    // The base tells the player once when the server gave no usable answer (during a reconnect the
    // session's owner does); a screen whose lock guards the same wait frees it here.
    virtual void onWaitingEnded(int endedBy);
    // The device's back key and the other keys; nothing in the base. While the notice to the log-in
    // screen is up, the back key is its OK and reaches no screen; while a silent reconnect's spinner
    // is up it reaches none but the log-in screen.
    virtual void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);

    // Common notifications and texts.
    void showToast(LanguageObj* text);
    std::string getTextWithLanguageKey(const char* key) const;
    void receiveInfo_WhatNews();
    void receivePushLocal(engine::Ref* payload);
    void receiveInfoLuckyMoney();
    void receiveAutoPostMSS();
    void receiveListBadReport();
    void createReportPanel();
    void createPushWarp();

    // The reconnect panel; the SessionOwner decides when it shows.
    void createPanelReconnect(int unused);
    // Counting down from the seconds the session's countdown has left.
    void enablePanelReconnect(int secondsLeft);
    void disablePanelReconnect();
    void receiveReloadLogin();

    // Dialog factories.
    void createNewDialogOK(std::string text, int tag);
    void createNewDialogYesNo(std::string text, int tag);
    void createNoticeDialog(std::string text, int tag);
    void createYesNoDialog(std::string text, int tag);
    void createVideoNoticeDialog(std::string text, int tag);
    void createDialogError(std::string text);
    void createDialogError(std::string text, int code);
    void createDialogRetry(std::string text, int code);
    void showDialogSupport();
    void createWaitingDialog();
    // Shows the spinner for at most `seconds` (DialogWaiting::kDefaultSeconds when not positive);
    // an `answerCodes` code ends it as the answer does, and so do the refusals `awaited` names.
    // Ended any other way, it calls onWaitingEnded.
    void enableWaitingDialog(int seconds, std::vector<int> answerCodes = {}, DialogWaiting::Awaited awaited = {});
    // The silent reconnect's spinner: it waits for the log-in's answer or refusal, and a lost
    // connection does not end it.
    void enableReconnectWaitingDialog(int seconds);
    void disableWaitingDialog();
    void createLayerMessage();
    void createLayerPushMSS(std::string text);
    void disablePushMMS();
    void createGoldReward(long long gold, const char* desc, MoneyType type);
    void disableGoldReward();
    void createGiftCodePanel();
    void createAccountActivePanel();
    void createOtpPanel();
    void createDialogInvite(int tag);
    void createDialogChartTaiXiu();
    void createDialogQrCode(std::string text);
    void createPopupFeedBack(FeedBackModel* model);
    // Opens the feedback dialog, or closes it when it is open.
    void createDialogFeedBack(FeedBackModel* model);
    // Replaces an open one, so the day is claimed once.
    void createNewDialogDailyReward();
    void showDialogFreeCoin();

    // Platform hooks.
    void onLoginClick();
    void onGetMyInfo();
    void onGetMyFriends();
    void onInviteFriends();
    void onDialogLink(std::string link, std::string title, std::string third, std::string fourth, std::string text,
                      std::string image);
    void onCheckStatus();
    void onCaptureScreen();
    void onShareLink();
    void onSharePhoto();
    void onDialogPhoto();
    void onRequestReadPermission();
    void onRequestPublishPermission();
    void pushLocalNotification(std::string message, long long delay, int tag);
    void pushLocalNotification(std::string message, long long delay);
    void cancelPushLocalNotification();
    void createLayoutWebView();
    // The web view refuses any address that is not http or https.
    void visibleWebView(std::string url);
    void inviWebView();

    TypeScene getSceneType() const { return sceneType; }
    LayerPushMess* getLayerMessage() const { return layerMessage; }
    DialogWaiting* getWaitingDialog() const { return waitingDialog; }
    LayoutWebView* getLayoutWebView() const { return layoutWebView; }

protected:
    SceneBase();

    LayerPushMess* layerMessage = nullptr;
    DialogWaiting* waitingDialog = nullptr;
    LayoutWebView* layoutWebView = nullptr;
    TypeScene sceneType = kSceneNone;
    std::string sendMoneyReceiver;
    long long sendMoneyAmount = 0;
    std::string lotteryNumber;
    long long lotteryAmount = 0;
    bool allowRemoveNotification = false;
    engine::Size visibleSize;

private:
    // The back key answers the notice to the log-in screen while it is up and does nothing while a
    // reconnect's spinner is; a leaving screen takes no key.
    void keyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);
    // A layer leaving a screen that stays hands back what it had taken from that screen.
    void handBackToScreenBeneath();
    int boardListGame() const;
    static engine::Scene* buildBoardList(int gameId);
    void showBoardList();
    void returnToBoardListAfterLeave();
    static void returnToBoardListUnlessChangedSince(unsigned long since, int gameId);
    void showServerMessage(engine::Ref* payload);
    void showMoneyUpdate(engine::Ref* payload);
    void showAccountActivation(engine::Ref* payload);
    // The Yes routing shared by the layout dialogs and the notice dialog (the shop question aside).
    void routeYes(int tag);
    void openShop(int tag);
    void goToLogin();
    void sendSupportEvent();
    void sendShopEvent();
};
