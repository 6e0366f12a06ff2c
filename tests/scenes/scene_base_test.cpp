/*
 * Checks what a screen gets from the common screen base: joining the controllers, the hidden
 * helper nodes, and the reaction to server notices, money, account and room-list codes. Most tests
 * feed a server message, host message or controller code in at one end and look for tagged
 * children or scene changes at the other. Screens, layers and listeners share process-wide state,
 * so several tests also check that a screen that goes away is taken out of it. Removal is followed
 * by a step, because the last reference may lie in the frame's pool.
 */
#include <gtest/gtest.h>

#include "Controller/LanguageObj.h"
#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewGameCoreController/PlayerLeaveRoomObj.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Utils/PhoneHelper.h"
#include "common.pb.h"
#include "engine/BoxedBool.h"
#include "engine/Label.h"
#include "games/NewBoardListScene.h"
#include "host/MessageChannel.h"
#include "player.pb.h"
#include "scenes/SceneTestBed.h"
#include "scenes/rewards/FreeCoinScene.h"
#include "shop/ShopScene.h"
#include "ui/DialogWaiting.h"
#include "ui/LayerPushMess.h"
#include "ui/LayoutWebView.h"
#include "ui/NewDialogOK.h"
#include "ui/NewDialogYesNo.h"
#include "ui/PanelAccountActive.h"
#include "ui/PanelOTP.h"
#include "ui/PanelReceiveDailyReward.h"
#include "ui/PanelReconnect.h"
#include "ui/UIPanelPushMessage.h"

namespace {

// The controllers a screen joins by itself. The room controller is not among them, which is why
// the room-list tests add the screen to it by hand and remove it again.
std::vector<Controller*> everyScreensControllers() {
    return {NewTaiXiuController::getInstance(), NewChatController::getInstance(), NewGameController::getInstance(),
            NewPaymentController::getInstance(), NewPlayerController::getInstance()};
}

// A screen that shows server messages its own way.
class OwnToastScreen : public SceneBase {
public:
    // Follows the engine's usual ownership: the new screen belongs to the frame's pool, so it has
    // to be added to a parent or retained before the next step.
    static OwnToastScreen* create() {
        auto* screen = new OwnToastScreen();
        screen->init();
        screen->autorelease();
        return screen;
    }
    // Takes one code for itself and passes the others on. Without the call to the base, the screen
    // would lose its common reactions to them.
    void notification(int code, engine::Ref* payload) override {
        if (code == kNewNotify_ServerMessage) {
            ++ownServerMessages;
            return;
        }
        SceneBase::notification(code, payload);
    }
    int ownServerMessages = 0;
};

class ScreenBaseTest : public SceneTestBed {
protected:
    // Toasts are children of the message layer, so its child count is the number of toasts shown.
    size_t toastsOn(SceneBase* target) const { return target->getLayerMessage()->getChildrenCount(); }
    // Leaves a record of a player leaving with the room controller. Its time is the delay in
    // seconds that a later postBoardList(false) waits before the room list opens. The local
    // reference is given back once the controller has the record.
    static void leaveRecord(int seconds) {
        PlayerLeaveRoomResponse record;
        record.set_userid(1);
        record.set_newowner(1);
        record.set_time(seconds);
        PlayerLeaveRoomObj* leave = PlayerLeaveRoomObj::create(&record);
        NewGameCoreController::getInstance()->setPlayerLeaveRoomObj(leave);
        leave->release();
    }
    // With true the room list opens at once and slides in from the right. With false it is a
    // return from a table: it slides in from the left after the delay set by leaveRecord.
    static void postBoardList(bool atOnce) {
        NewGameCoreController::getInstance()->notification(kNewNotify_BoardList, engine::BoxedBool::create(atOnce));
    }
};

TEST_F(ScreenBaseTest, ScreensJoinTheFiveControllersInOrderAndLeaveThemWhenDestroyed) {
    // Taken before the second screen exists. Controllers are shared, so a further screen must join
    // them without adding message listeners.
    const size_t listeners = GlobalMessageHanlder::shareInstance()->getListeners().size();
    for (Controller* controller : everyScreensControllers()) {
        EXPECT_EQ(controller->getScreens(), std::vector<SceneBase*>{screen});
    }

    ProbeScreen* second = ProbeScreen::create();
    // The extra reference keeps the screen alive until the release below. After that the pool
    // holds the last one, so it is the step that destroys the screen and makes it leave the
    // controllers.
    second->retain();
    EXPECT_EQ(GlobalMessageHanlder::shareInstance()->getListeners().size(), listeners) << "no controller is made again";
    for (Controller* controller : everyScreensControllers()) {
        EXPECT_EQ(controller->getScreens(), (std::vector<SceneBase*>{screen, second}));
    }
    // There is one listener slot and the newest screen takes it. The cast makes the comparison use
    // the listener part of the object, whose address can differ from that of the screen.
    EXPECT_EQ(social::FacebookPlugin::shared().getListener(), static_cast<social::FacebookListener*>(second));
    EXPECT_EQ(Utility::sharedUtility()->getCurrentScene(), second);

    second->release();
    step();  // the pool lets the screen go
    for (Controller* controller : everyScreensControllers()) {
        EXPECT_EQ(controller->getScreens(), std::vector<SceneBase*>{screen});
    }
    // This second screen was not layered over the first, so the slot is left empty. A layer such
    // as the shop hands it back to the screen beneath.
    EXPECT_EQ(social::FacebookPlugin::shared().getListener(), nullptr);
    EXPECT_EQ(Utility::sharedUtility()->getCurrentScene(), nullptr) << "the Tài Xỉu ticker must not find a gone screen";
}

TEST_F(ScreenBaseTest, InitialisationBuildsTheHiddenChildrenEveryScreenHas) {
    LayoutWebView* web = screen->getLayoutWebView();
    ASSERT_NE(web, nullptr);
    EXPECT_FALSE(web->isVisible());
    EXPECT_EQ(web->getLocalZOrder(), SceneBase::kZOrderDialog);

    DialogWaiting* spinner = screen->getWaitingDialog();
    // Comparing the full list of tagged children also shows that there is exactly one spinner.
    ASSERT_EQ(childrenTagged(SceneBase::kTagWaiting), std::vector<engine::Node*>{spinner});
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_EQ(spinner->getLocalZOrder(), SceneBase::kZOrderDialog);
    EXPECT_EQ(spinner->getPosition(), engine::Vec2(480.0f, 320.0f));

    LayerPushMess* toasts = screen->getLayerMessage();
    EXPECT_EQ(toasts->getLocalZOrder(), SceneBase::kZOrderToast);
    // The toasts sit 50 above the spinner's centre: 320 + 50 = 370.
    EXPECT_EQ(toasts->getPosition(), engine::Vec2(480.0f, 370.0f));

    auto* panel = dynamic_cast<PanelReconnect*>(screen->getChildByTag(SceneBase::kTagPanelReconnect));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->isUpdating());
    EXPECT_EQ(panel->getLocalZOrder(), SceneBase::kZOrderPanel);

    EXPECT_FALSE(screen->getAllowRemoveNotification());
}

TEST_F(ScreenBaseTest, TheHostMessagesAreRegisteredOnceForTheRunAndALayerHandsTheListenerBackWhenItGoes) {
    host::MessageChannel& channel = host::MessageChannel::shared();
    PhoneHelper::sharedInstace();  // its own answers are registered on first use
    // Counted after PhoneHelper's first use. Taken earlier, the number would rise later for a
    // reason that has nothing to do with the shop.
    const size_t registrations = channel.size();

    screen->eventShop();
    auto* shop = dynamic_cast<ShopScene*>(screen->getChildByTag(SceneBase::kTagShop));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(channel.size(), registrations) << "the shop's entry registers nothing";
    EXPECT_EQ(social::FacebookPlugin::shared().getListener(), static_cast<social::FacebookListener*>(shop));

    shop->removeFromParent();
    step();  // the shop is released with the frame's pool
    EXPECT_EQ(channel.size(), registrations);
    EXPECT_EQ(social::FacebookPlugin::shared().getListener(), static_cast<social::FacebookListener*>(screen));
    for (Controller* controller : everyScreensControllers()) {
        EXPECT_EQ(controller->getScreens(), std::vector<SceneBase*>{screen});
    }

    // The failure handler hides the spinner of the screen up.
    screen->enableWaitingDialog(15);
    // Delivered after the shop has come and gone, so this also shows that the handler still
    // reaches the screen that is left.
    client.host().deliverChannelMessage("onConnectionFail", host::ChannelParams());
    step();
    EXPECT_FALSE(screen->getWaitingDialog()->isVisible());
}

// Each pass puts a layer on top, sees it become the current screen, and removes it. The step
// releases it, and the screen must be current again before the next pass starts.
TEST_F(ScreenBaseTest, ALayeredScreenThatGoesHandsTheCurrentScreenBack) {
    struct Case {
        const char* layer;
        // A plain function pointer is enough because the lambdas capture nothing. Their stated
        // return type turns the different layer classes into one common type.
        SceneBase* (*create)();
    };
    const std::vector<Case> cases = {
        {"shop", []() -> SceneBase* { return ShopScene::create(); }},
        {"free coins", []() -> SceneBase* { return FreeCoinScene::create(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        SceneBase* layer = c.create();
        screen->addChild(layer, SceneBase::kZOrderShop);
        EXPECT_EQ(Utility::sharedUtility()->getCurrentScene(), layer);
        layer->removeFromParent();
        step();
        EXPECT_EQ(Utility::sharedUtility()->getCurrentScene(), screen) << "the Tài Xỉu clock finds the screen beneath";
    }
}

// Type 1 becomes a toast, 2 a banner, 3 a yes/no question, and both 0 and 7 an OK dialog. Banners,
// questions and OK dialogs are each sent twice, and one must remain.
TEST_F(ScreenBaseTest, ServerNoticesShowByTheirKind) {
    client.connect();
    serverSends(SYSTEM_CMD, serverNotice(1, "first toast"));
    ASSERT_EQ(toastsOn(screen), 1u);
    EXPECT_EQ(engine::NodeQuery::findByType<engine::Label>(screen->getLayerMessage())->getString(), "first toast");

    serverSends(SYSTEM_CMD, serverNotice(2, "banner one"));
    serverSends(SYSTEM_CMD, serverNotice(2, "banner two"));
    EXPECT_EQ(childrenTagged(SceneBase::kTagPushMessage).size(), 1u) << "a new banner replaces the one shown";
    EXPECT_NE(dynamic_cast<UIPanelPushMessage*>(screen->getChildByTag(SceneBase::kTagPushMessage)), nullptr);

    serverSends(SYSTEM_CMD, serverNotice(3, "buy?"));
    serverSends(SYSTEM_CMD, serverNotice(3, "buy now?"));
    const std::vector<engine::Node*> questions = childrenTagged(SceneBase::kTagServerQuestion);
    ASSERT_EQ(questions.size(), 1u) << "a new question replaces the one shown";
    EXPECT_NE(dynamic_cast<NewDialogYesNo*>(questions[0]), nullptr);

    // Type 7 arrives while the dialog of type 0 is still up, so the count of 1 in the second pass
    // shows that the notice was replaced and not stacked.
    for (int type : {0, 7}) {
        serverSends(SYSTEM_CMD, serverNotice(type, "notice " + std::to_string(type)));
        EXPECT_EQ(childrenTagged(SceneBase::kTagError).size(), 1u) << "type " << type;
        EXPECT_NE(dynamic_cast<NewDialogOK*>(screen->getChildByTag(SceneBase::kTagError)), nullptr);
    }
}

TEST_F(ScreenBaseTest, AFailedConnectionHidesTheSpinnerAndLeavesOneErrorNotice) {
    screen->enableWaitingDialog(15);
    // A connection attempt has to be under way before the host can report that it failed.
    GlobalService::ConnectServer(ClientHarness::kServerHost, ClientHarness::kServerPort);
    client.host().deliverConnectionFailed();
    step();

    EXPECT_FALSE(screen->getWaitingDialog()->isVisible());
    EXPECT_EQ(childrenTagged(SceneBase::kTagError).size(), 1u) << "every controller posts 11116; one notice stays";
}

// Counts balance refreshes across two kinds of answer: one after a silent update, two after the
// profile answer, and four after two updates that ask for a pop-up.
TEST_F(ScreenBaseTest, MoneyAnswersRefreshTheBalance) {
    logIn();
    SystemMessage update;
    update.set_command(UPDATE_MONEY);
    update.mutable_moneyresponse()->set_type(FREE_MONEY);
    update.mutable_moneyresponse()->set_totalmoney(900);
    update.mutable_moneyresponse()->set_money(100);
    // With the flag off the balance still refreshes, but no reward pop-up may appear.
    update.mutable_moneyresponse()->set_isshowdialog(false);
    serverSends(SYSTEM_CMD, update);
    EXPECT_EQ(screen->goldUpdates, 1);
    EXPECT_EQ(screen->getChildByTag(SceneBase::kTagGoldReward), nullptr);

    PlayerMessage money;
    money.set_command(GET_MONEY_PLAYER);
    PlayerInfo* info = money.mutable_playerprofileresponse()->mutable_playerinfo();
    info->set_userid(kMyUserId);
    info->set_username("Lan");
    serverSends(PLAYER_CMD, money);
    EXPECT_EQ(screen->goldUpdates, 2);

    update.mutable_moneyresponse()->set_isshowdialog(true);
    // Five billion does not fit into 32 bits, whose unsigned limit is 4294967295, so the amount
    // has to stay 64 bits wide on its way to the pop-up.
    update.mutable_moneyresponse()->set_money(5000000000LL);
    for (int i = 0; i < 2; ++i) serverSends(SYSTEM_CMD, update);
    EXPECT_EQ(screen->goldUpdates, 4);
    const std::vector<engine::Node*> rewards = childrenTagged(SceneBase::kTagGoldReward);
    ASSERT_EQ(rewards.size(), 1u) << "a new reward pop-up replaces the one shown";
    EXPECT_NE(dynamic_cast<PanelReceiveDailyReward*>(rewards[0]), nullptr);
    EXPECT_EQ(rewards[0]->getLocalZOrder(), SceneBase::kZOrderPanel);
    EXPECT_TRUE(engine::NodeQuery::findByType<engine::Label>(rewards[0]) != nullptr);
}

// The success flag decides first: with both flags set the OTP panel opens, with the second alone
// the activation panel, and with neither nothing does.
TEST_F(ScreenBaseTest, AccountActivationOpensThePanelTheAnswerAsksFor) {
    struct Case {
        bool otp;
        bool active;
        bool expectOtp;
        bool expectActive;
    };
    client.connect();
    for (const Case& c :
         {Case{true, true, true, false}, Case{false, true, false, true}, Case{false, false, false, false}}) {
        // The panel of the case before is taken away, as the last case expects none and would
        // otherwise find the old one.
        screen->removeChildByTag(SceneBase::kTagAccountActive);
        PlayerMessage answer;
        answer.set_command(ACTIVE_ACCOUNT);
        answer.mutable_activeaccount()->set_success(c.otp);
        answer.mutable_activeaccount()->set_isshowactivedlg(c.active);
        serverSends(PLAYER_CMD, answer);
        engine::Node* panel = screen->getChildByTag(SceneBase::kTagAccountActive);
        EXPECT_EQ(dynamic_cast<PanelOTP*>(panel) != nullptr, c.expectOtp) << c.otp << c.active;
        EXPECT_EQ(dynamic_cast<PanelAccountActive*>(panel) != nullptr, c.expectActive) << c.otp << c.active;
        if (panel != nullptr) {
            EXPECT_EQ(panel->getLocalZOrder(), SceneBase::kZOrderPanel);
        }
    }
}

TEST_F(ScreenBaseTest, ARoomListAnswerSlidesTheRoomListInFromTheRightAtOnce) {
    NewGameCoreController::getInstance()->addNotification(screen);
    postBoardList(true);
    step();

    // The list of scene changes already holds the start of the test's own scene, so 2 means that
    // one change was made.
    ASSERT_EQ(sceneChanges().size(), 2u);
    EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::SlideInFromRight);
    EXPECT_FLOAT_EQ(sceneChanges().back().transition.duration, 0.3f);
    EXPECT_TRUE(runningSceneShows<NewBoardListScene>());
    NewGameCoreController::getInstance()->removeNotification(screen);
}

// The table slides out while the room list slides in; both hear the room controller until the slide
// ends, and only the room list, which stays, acts on the answer.
TEST_F(ScreenBaseTest, ARoomListAnswerDuringTheSlideToTheRoomListBuildsNoSecondList) {
    NewGameCoreController::getInstance()->addNotification(screen);
    postBoardList(true);
    step();
    ASSERT_EQ(sceneChanges().size(), 2u);
    // Makes sure the slide is still running. Otherwise the second answer would come after the old
    // screen had gone and the test would prove nothing.
    ASSERT_TRUE(director()->isInTransition());

    postBoardList(true);
    step();
    NewGameCoreController::getInstance()->removeNotification(screen);
    // Half a second outlasts the 0.3 s slide, so a second list put off until its end would be seen
    // as well.
    advance(0.5f);

    EXPECT_EQ(sceneChanges().size(), 2u) << "the leaving screen built a second room list";
    EXPECT_TRUE(runningSceneShows<NewBoardListScene>());
}

TEST_F(ScreenBaseTest, LeavingATableWithoutDelayReturnsToTheRoomListOnTheNextFrameFromTheLeft) {
    NewGameCoreController::getInstance()->addNotification(screen);
    leaveRecord(0);
    postBoardList(false);
    // Even with a delay of 0 the change does not happen inside the notification, and it takes the
    // following step to carry it out.
    EXPECT_EQ(sceneChanges().size(), 1u);
    step();

    ASSERT_EQ(sceneChanges().size(), 2u);
    EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::SlideInFromLeft);
    EXPECT_FLOAT_EQ(sceneChanges().back().transition.duration, 0.3f);
    NewGameCoreController::getInstance()->removeNotification(screen);
}

TEST_F(ScreenBaseTest, LeavingATableReturnsToTheRoomListAfterTheLeaveDelay) {
    NewGameCoreController::getInstance()->addNotification(screen);
    leaveRecord(2);
    postBoardList(false);
    // Stops 0.1 s before the 2 s delay is over. The next advance brings the total to 2.1 s, just
    // past it.
    advance(1.9f);
    EXPECT_EQ(sceneChanges().size(), 1u) << "still waiting";
    advance(0.2f);

    ASSERT_EQ(sceneChanges().size(), 2u);
    EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::SlideInFromLeft);
    NewGameCoreController::getInstance()->removeNotification(screen);
}

TEST_F(ScreenBaseTest, ALayeredShopHearsTheSameCodesButLeavesTheCommonOnesToTheScreenBeneath) {
    screen->eventShop();
    auto* shop = dynamic_cast<ShopScene*>(screen->getChildByTag(SceneBase::kTagShop));
    ASSERT_NE(shop, nullptr);
    for (Controller* controller : everyScreensControllers()) {
        // The shop stands behind the screen in each controller's list, so it does hear the codes.
        // That it shows nothing below is its own choice and not a missing registration.
        EXPECT_EQ(controller->getScreens(), (std::vector<SceneBase*>{screen, shop}));
    }
    client.connect();

    serverSends(SYSTEM_CMD, serverNotice(1, "toast"));
    serverSends(SYSTEM_CMD, serverNotice(0, "notice"));
    GlobalService::ConnectServer(ClientHarness::kServerHost, ClientHarness::kServerPort);
    client.host().deliverConnectionFailed();
    step();

    // Both the toast and the error dialog are checked on either side, as each must appear once, on
    // the screen beneath.
    EXPECT_EQ(toastsOn(screen), 1u);
    EXPECT_EQ(toastsOn(shop), 0u);
    EXPECT_NE(screen->getChildByTag(SceneBase::kTagError), nullptr);
    EXPECT_EQ(shop->getChildByTag(SceneBase::kTagError), nullptr);
}

// A toast is passed through the screen's own notification method. The plain screen puts it on its
// message layer, while OwnToastScreen catches the code, counts it and shows nothing.
TEST_F(ScreenBaseTest, AToastTakesTheScreensOwnServerMessageRoad) {
    LanguageObj* words = LanguageObj::createWithTextGlobal("well done");
    screen->showToast(words);
    ASSERT_EQ(toastsOn(screen), 1u);
    EXPECT_EQ(engine::NodeQuery::findByType<engine::Label>(screen->getLayerMessage())->getString(), "well done");

    OwnToastScreen* own = replaceScreen(OwnToastScreen::create());
    own->showToast(words);
    EXPECT_EQ(own->ownServerMessages, 1);
    EXPECT_EQ(toastsOn(own), 0u);
    // The text object is used for both screens, so the reference from create is given back after
    // the second toast.
    words->release();
}

}  // namespace

TEST_F(ScreenBaseTest, ASecondReplacementTakesThePlaceOfTheFirst) {
    ProbeScreen* first = replaceScreen(ProbeScreen::create());
    ProbeScreen* second = replaceScreen(ProbeScreen::create());
    // No step runs between creating the first screen and reading it here, since the frame's pool
    // may hold its last reference.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), scene);
    // Searching the whole scene shows that the first screen has been taken out and not merely
    // covered by the second.
    EXPECT_EQ(engine::NodeQuery::findAllByType<ProbeScreen>(scene), std::vector<ProbeScreen*>{second});
}
