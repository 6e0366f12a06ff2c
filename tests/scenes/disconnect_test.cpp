/*
 * Cuts the connection under a test screen and checks which of three answers follows: a notice
 * whose OK leads to the log-in, a countdown panel with a reconnect running behind it, or a silent
 * reconnect under the spinner. The choice depends on what was set up before the cut: a seated
 * player, the mark that the app was in the background, the kind of screen and the network status.
 * A test sets these, reports the disconnect through the host, steps, and may then deliver a
 * connection, a failure or a log-in answer. The reconnect state is shared through ReconnectManager
 * and has to be ended each time, which is why several tests finish with a second disconnect that
 * must be handled again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Controller/LoginFixtures.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "engine/Label.h"
#include "engine/TouchInjector.h"
#include "host/HostLink.h"
#include "scenes/ReconnectWatch.h"
#include "scenes/SceneTestBed.h"
#include "scenes/SessionOwner.h"
#include "scenes/lobby/NewLoginScene.h"
#include "ui/DialogWaiting.h"
#include "ui/LayoutWebView.h"
#include "ui/NewDialogOK.h"
#include "ui/PanelReconnect.h"
#include "ui/kTagNewDialog_Button.h"

namespace {

class DisconnectTest : public SceneTestBed {
protected:
    DisconnectTest() {
        // The client information is in place before the client connects, and the clear afterwards
        // keeps that first connect out of reconnectRequests().
        login_fixtures::giveClientInfo();
        client.connect();
        client.host().clear();
    }

    // Includes the step that carries the report to the controllers and on to the screen, so
    // callers can check the outcome at once.
    void hostReportsDisconnect() {
        client.host().deliverDisconnected();
        step();
    }
    // Every request to connect that reached the host since the last clear counts, so 0 means that
    // no reconnect was tried.
    size_t reconnectRequests() { return client.host().channelMessages(host::HostLink::kConnectMessage).size(); }

    PanelReconnect* panel() const {
        // The panel is a child of the screen even while hidden, so tests can ask it for
        // isVisible() without a null check.
        return dynamic_cast<PanelReconnect*>(screen->getChildByTag(SceneBase::kTagPanelReconnect));
    }
    std::string countdownShown() const { return panel()->getLabelContent()->getString(); }
    static std::string countdownText(int seconds) {
        return "Your network connection is unstable, please wait: " + std::to_string(seconds) + " seconds";
    }

    engine::Node* loginNotice() const { return screen->getChildByTag(SceneBase::kTagNoticeToLogin); }

    // isReconnected() is true while a reconnect is still running, not once it has succeeded. It
    // turns true on the disconnect and false when the connection is back or has failed.
    static bool isReconnecting() { return ReconnectManager::gI()->isReconnected(); }
    // The mark is false while the panel counts down and becomes true when the connection returns
    // during a game.
    static bool isDisconnectMark() {
        return engine::Settings::getInstance()->getBool(PanelReconnect::kIsDisconnectKey);
    }
};

TEST_F(DisconnectTest, OutsideAGameTheNoticesOfEveryControllerLeaveOneWhoseOkLeadsToTheLogIn) {
    hostReportsDisconnect();

    const std::vector<engine::Node*> notices = childrenTagged(SceneBase::kTagNoticeToLogin);
    // Every controller passes on the same disconnect, yet the screen must end up with one notice,
    // not a stack of them.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(dynamic_cast<NewDialogOK*>(notices[0]), nullptr);
    EXPECT_TRUE(shows(notices[0], text("Không có tín hiệu mạng,bấm OK để đăng nhập lại.")));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(reconnectRequests(), 0u);

    advance(0.5f);  // the dialog has slid in
    engine::Node* ok = engine::NodeQuery::findByTag(notices[0], static_cast<int>(kTagNewDialog_Button::Ok));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(engine::TouchInjector::tap(ok));
    step();
    ASSERT_EQ(sceneChanges().size(), 2u);
    // The log-in scene replaces the old one directly, without a transition effect.
    EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::None);
    EXPECT_TRUE(runningSceneShows<NewLoginScene>());
}

TEST_F(DisconnectTest, DuringAGameThePanelCountsDownWhileOneReconnectRunsAndHidesWhenTheConnectionIsBack) {
    seatPlayer(true);
    // The web view is opened only so that its closing can be seen after the disconnect.
    screen->visibleWebView("https://example.com/event");
    hostReportsDisconnect();

    EXPECT_FALSE(screen->getLayoutWebView()->isVisible()) << "a disconnect closes the web view";
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(countdownShown(), countdownText(30));
    EXPECT_EQ(reconnectRequests(), 1u) << "the later notices of the same frame find the reconnect running";
    EXPECT_TRUE(isReconnecting());
    EXPECT_FALSE(isDisconnectMark());
    EXPECT_EQ(loginNotice(), nullptr);

    // The countdown drops by one each second, so 5.5 seconds take it from 30 to 25. The extra half
    // second keeps the check away from the moment of a tick.
    advance(5.5f);
    EXPECT_EQ(panel()->getCountdown(), 25);
    EXPECT_EQ(countdownShown(), countdownText(25));

    client.host().deliverConnected();
    step();
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(panel()->isUpdating());
    EXPECT_TRUE(isDisconnectMark());
    EXPECT_FALSE(isReconnecting());

    hostReportsDisconnect();
    EXPECT_TRUE(panel()->isVisible()) << "the next disconnect is handled again";
    // The second countdown starts from 30 again and does not go on from the 25 where the first one
    // stopped.
    EXPECT_EQ(panel()->getCountdown(), 30);
    EXPECT_EQ(countdownShown(), countdownText(30));
    EXPECT_EQ(reconnectRequests(), 2u);
}

TEST_F(DisconnectTest, DuringAGameWithoutConnectionTheGameIsGivenUpAfter30Seconds) {
    seatPlayer(true);
    hostReportsDisconnect();
    PanelReconnect* countdown = panel();
    // The panel belongs to the screen, which goes when the scene is replaced. The retain keeps it
    // readable for the checks after the change.
    countdown->retain();

    // After 29.5 seconds 29 ticks have passed and 1 is left, with the scene still unchanged. One
    // more second passes the last tick and gives the game up.
    advance(29.5f);
    EXPECT_EQ(countdown->getCountdown(), 1);
    EXPECT_EQ(sceneChanges().size(), 1u);
    advance(1.0f);

    EXPECT_FALSE(NewGameCoreController::hasInstance()) << "the game given up is not left behind";
    EXPECT_EQ(countdown->getCountdown(), 30);
    EXPECT_FALSE(countdown->isUpdating());
    ASSERT_EQ(sceneChanges().size(), 2u);
    EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::None);
    EXPECT_TRUE(runningSceneShows<NewLoginScene>());
    countdown->release();
}

TEST_F(DisconnectTest, APlayerWhoOnlyWatchesIsHandledLikeNoGame) {
    // The argument false seats the player as a watcher. There is no game of their own to save, so
    // neither the panel nor a reconnect starts.
    seatPlayer(false);
    hostReportsDisconnect();
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_NE(loginNotice(), nullptr);
    EXPECT_EQ(reconnectRequests(), 0u);
}

TEST_F(DisconnectTest, AfterTheBackgroundMostScreensReconnectSilentlyAndTheSlotMachineShowsTheNotice) {
    struct Case {
        TypeScene kind;
        bool silent;
    };
    for (const Case& c : {Case{SceneBase::kSceneNone, true}, Case{SceneBase::kSceneLogin, true},
                          Case{SceneBase::kSceneSlotMachine, false}}) {
        SCOPED_TRACE(c.kind);
        SessionOwner::destroyInstance();  // each case starts as a fresh run
        screen = replaceScreen(ProbeScreen::create(c.kind));
        // The flag is shared between the cases, and a silent case leaves its reconnect running.
        // Without the reset the next disconnect would count as part of it and go unhandled.
        ReconnectManager::gI()->setReconnected(false);
        ReconnectManager::gI()->setAppInActive(true);
        // The case before ended disconnected, so each one needs a new connection to lose. Clearing
        // the host afterwards lets the expected number of requests be 1 or 0 for each case.
        client.connect();
        client.host().clear();

        hostReportsDisconnect();
        EXPECT_EQ(screen->getWaitingDialog()->isVisible(), c.silent);
        EXPECT_EQ(reconnectRequests(), c.silent ? 1u : 0u);
        EXPECT_EQ(loginNotice() != nullptr, !c.silent);
        EXPECT_FALSE(ReconnectManager::gI()->isAppInActive()) << "the background mark is read once";
    }
}

TEST_F(DisconnectTest, ASilentReconnectEndsOnceConnectedSoTheNextDisconnectIsHandledAgain) {
    // The background mark set before the disconnect is what selects the silent reconnect in place
    // of the notice.
    ReconnectManager::gI()->setAppInActive(true);
    hostReportsDisconnect();
    ASSERT_TRUE(isReconnecting());
    EXPECT_TRUE(ReconnectWatch::isWatching());

    client.host().deliverConnected();
    step();
    EXPECT_FALSE(isReconnecting());
    EXPECT_FALSE(ReconnectWatch::isWatching());
    EXPECT_EQ(client.sent().last().msgtype(), LOGIN_CMD) << "the log-in controller logs in again";

    // The background mark was used up by the first disconnect, so this one takes the ordinary way
    // and shows the notice.
    hostReportsDisconnect();
    EXPECT_NE(loginNotice(), nullptr);
}

TEST_F(DisconnectTest, ASilentReconnectThatFailsHidesTheSpinnerAndEnds) {
    ReconnectManager::gI()->setAppInActive(true);
    hostReportsDisconnect();
    ASSERT_TRUE(screen->getWaitingDialog()->isVisible());

    // A failed connection has to clear the reconnect flag just as a successful one does, or later
    // disconnects would be taken for part of a reconnect still running.
    client.host().deliverConnectionFailed();
    step();
    EXPECT_FALSE(screen->getWaitingDialog()->isVisible());
    EXPECT_FALSE(isReconnecting());
    EXPECT_NE(screen->getChildByTag(SceneBase::kTagError), nullptr);

    hostReportsDisconnect();
    EXPECT_NE(loginNotice(), nullptr) << "the next disconnect is handled again";
}

// Getting the connection back is only half of a silent reconnect: the spinner stays until the
// server has answered the log-in that follows. Three answers are tried, and each has to free the
// screen for the next disconnect.
TEST_F(DisconnectTest, OnAPlainScreenTheLogInAnswerOfASilentReconnectEndsItsWait) {
    const struct {
        const char* name;
        LoginCommand answer;
        bool accepted;
    } cases[] = {{"accepted", LOGIN_RESPONSE, true},
                 {"refused", LOGIN_RESPONSE, false},
                 {"back to a table", RECONNECT_GAME, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool accepted = c.accepted;
        SessionOwner::destroyInstance();  // each case starts as a fresh run
        screen = replaceScreen(ProbeScreen::create());
        ReconnectManager::gI()->setAppInActive(true);
        hostReportsDisconnect();
        ASSERT_TRUE(screen->getWaitingDialog()->isVisible());
        // The counter goes up when a touch reaches what lies under the dialogs. An unchanged value
        // shows that the spinner swallowed the tap.
        const int touchesBefore = touchesBeneath;
        engine::TouchInjector::tap(engine::Vec2(50.0f, 50.0f));
        EXPECT_EQ(touchesBeneath, touchesBefore) << "the spinner covers the screen";

        client.host().deliverConnected();
        step();
        ASSERT_EQ(client.sent().last().msgtype(), LOGIN_CMD);
        serverAnswersLogIn(accepted, "Wrong password", c.answer);

        EXPECT_FALSE(screen->getWaitingDialog()->isVisible());
        if (accepted) {
            engine::TouchInjector::tap(engine::Vec2(50.0f, 50.0f));
            EXPECT_EQ(touchesBeneath, touchesBefore + 1) << "touches reach the screen again";
            EXPECT_EQ(screen->getChildByTag(SceneBase::kTagError), nullptr);
        } else {
            // The refusal is shown in the notice that leads to the log-in, and no separate error
            // dialog may appear beside it.
            ASSERT_NE(loginNotice(), nullptr) << "a refused reconnect leads to the log-in screen";
            EXPECT_TRUE(shows(loginNotice(), "Wrong password"));
            EXPECT_EQ(screen->getChildByTag(SceneBase::kTagError), nullptr);
        }
        // One more step gives the screen time to leave the log-in controller's list, which need
        // not have happened while the answer was still being handed out.
        step();
        const std::vector<SceneBase*> hearing = NewLoginController::getInstance()->getScreens();
        EXPECT_EQ(std::count(hearing.begin(), hearing.end(), screen), 0) << "the screen hears the log-in no longer";
        hostReportsDisconnect();
        EXPECT_NE(loginNotice(), nullptr) << "the next disconnect is handled again";
        // The disconnect just above left the client offline, so it is connected again for the next
        // case.
        client.connect();
    }
}

TEST_F(DisconnectTest, AScreenThatListensToTheLogInKeepsItsOneRegistrationThroughASilentReconnect) {
    NewLoginController* login = NewLoginController::getInstance();
    // The screen registers by itself before the disconnect. The silent reconnect, which needs to
    // hear the log-in too, may neither add a second entry nor take this one away at its end.
    login->addNotification(screen);
    ReconnectManager::gI()->setAppInActive(true);
    hostReportsDisconnect();
    EXPECT_EQ(login->getScreens(), std::vector<SceneBase*>{screen});

    client.host().deliverConnected();
    step();
    serverAnswersLogIn(true);
    step();
    EXPECT_FALSE(screen->getWaitingDialog()->isVisible());
    EXPECT_EQ(login->getScreens(), std::vector<SceneBase*>{screen});
    // The registration was made by the test, so the test takes it back.
    login->removeNotification(screen);
}

TEST_F(DisconnectTest, WithoutNetworkTheNoticeAsksForOne) {
    // The missing network outweighs the background mark: with both set there is no silent
    // reconnect, since a request to connect could not succeed.
    client.host().deliverNetworkStatus(false);
    ReconnectManager::gI()->setAppInActive(true);
    hostReportsDisconnect();
    ASSERT_NE(loginNotice(), nullptr);
    EXPECT_TRUE(shows(loginNotice(), text("Thiết bị của bạn chưa kết nối mạng ?")));
    EXPECT_FALSE(screen->getWaitingDialog()->isVisible());
    EXPECT_EQ(reconnectRequests(), 0u);
}

// Here the host reports by channel messages with names, not by the direct deliver calls of the
// other tests. Both must have the same effect on the connection state, the notice and the new
// log-in.
TEST_F(DisconnectTest, TheHostsNamedConnectionMessagesEndInTheNetworkController) {
    NetworkController* network = NetworkController::sharedNetworkController();
    client.host().deliverChannelMessage("onDisconnect", host::ChannelParams());
    step(2);  // the handler runs as an action, then the event is delivered
    EXPECT_FALSE(network->isConnected());
    EXPECT_NE(loginNotice(), nullptr);

    client.host().deliverChannelMessage("onConnectOK", host::ChannelParams());
    step(2);
    EXPECT_TRUE(network->isConnected());
    EXPECT_EQ(client.sent().last().msgtype(), LOGIN_CMD);
}

TEST_F(DisconnectTest, AReloadNoticeStopsTheCountdownAndTheScreenLeavesTheControllersAfterTheBroadcast) {
    seatPlayer(true);
    hostReportsDisconnect();
    screen->receiveReloadLogin();
    EXPECT_NE(screen->getChildByTag(SceneBase::kTagReloadLogin), nullptr);
    EXPECT_FALSE(panel()->isUpdating());
    EXPECT_TRUE(screen->getAllowRemoveNotification());

    // The reload notice only marks the screen for removal. The next broadcast, here one with a
    // null payload, still runs over the list, and the screen is gone from it afterwards.
    NewGameController::getInstance()->notification(kNewNotify_Player_Money, nullptr);
    EXPECT_TRUE(NewGameController::getInstance()->getScreens().empty());
}

}  // namespace
