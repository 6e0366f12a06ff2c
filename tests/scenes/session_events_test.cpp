/*
 * Drives the client's screens with a scripted host and server and checks where the player ends up
 * after a lost connection, a failed reconnect, a log-out or a message from the host.
 * SessionTestBed supplies the steps, in the order open a screen, log in, enter a moment, fire an
 * event, answer the notice; the fixtures built on it add other endings and counts of what the
 * client has sent. Controllers reached through getInstance carry state from one step to the next,
 * so counts are taken, or the host's message log cleared, just before the act under test.
 * Parameter tables feed most tests, and the nameOf overloads turn their enums into test names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "Controller/LoginFixtures.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/PhoneHelper.h"
#include "Utils/ReconnectManager.h"
#include "dravo.pb.h"
#include "engine/BoxedBool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "freemoney.pb.h"
#include "games/NewBoardListScene.h"
#include "host/ChannelParams.h"
#include "host/HostLink.h"
#include "login.pb.h"
#include "minigames/minipoker/NewMiniPokerInfoScene.h"
#include "minigames/minipoker/NewMiniPokerScene.h"
#include "minigames/slotmachine/NewSlotMachineScene.h"
#include "payment.pb.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/ScreenTestBed.h"
#include "scenes/SessionOwner.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/rewards/FreeCoinScene.h"
#include "scenes/rewards/NewGameEventScene.h"
#include "scenes/social/MyFriendScene.h"
#include "scenes/social/NewInfoScene.h"
#include "scenes/social/NewRankingScene.h"
#include "shop/ShopScene.h"
#include "slotmachine.pb.h"
#include "support/AcceptedLogIn.h"
#include "support/BuildFolders.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"
#include "support/ServerMessages.h"
#include "support/TestGameBoardScene.h"
#include "system.pb.h"
#include "ui/DialogWaiting.h"
#include "ui/PanelReconnect.h"
#include "ui/kTagNewDialog_Button.h"

// The session's events on every kind of screen, at every moment of its life, through the real road:
// the host's entry points and channel, the back key and taps through the engine's input, stepped
// frames. Each row ends with a working connection or a notice whose OK or back key leads to the
// log-in screen, and a receipt handed over by the store is sent.

namespace {

// The value of a kind is used as an index in nameOf, so a new one must take the same place in that
// list. It also needs a case in sceneOf, which otherwise returns null, and an entry in the list in
// rows() before the large table covers it.
enum class Kind {
    LogIn,
    Lobby,
    RoomList,
    TableWatched,
    TablePlayed,
    Friends,
    Ranking,
    Profile,
    Events,
    SlotMachine,
    MiniPoker,
    // From here on the kinds are layers opened on top of a screen. The running scene under them is
    // the one sceneOf gives for the lobby, the table or mini poker, and openScreen adds the layer
    // afterwards.
    ShopOverLobby,
    ShopOverTable,
    FreeCoins,
    MiniPokerHelp,
};

// enterMoment prepares a moment before the event is fired, except for Steady, which needs nothing,
// and Arriving, which afterEvent carries out once the event is over.
enum class Moment {
    Steady,
    // The replacement is asked for in the pass that brings the event.
    LeavingInThePass,
    // The event arrives while the slide to the next screen runs.
    LeavingDuringTheSlide,
    // A screen arrives after the event.
    Arriving,
    CoveredByADialog,
    CoveredByTheSpinner,
};

// For a lost connection the way the notice is answered is part of the event. For the silent and
// table reconnects the test itself chooses: the back key after SilentReconnectUnanswered, the OK
// button after the others.
enum class Event {
    LostThenOk,
    LostThenBack,
    SilentReconnectFails,
    SilentReconnectRefused,
    SilentReconnectUnanswered,
    // Accepted, but without the player it logs in.
    SilentReconnectAnsweredBare,
    TableReconnectRefused,
    LogOutAnswer,
};

// The three names joined by underscores make the test's name, so a row must not occur twice in one
// table: googletest wants the names within a suite to be unique.
struct Row {
    Kind kind;
    Moment moment;
    Event event;
};

// The list must keep the order of the enum. RoomList, for instance, has the value 2 and so picks
// the third name. The names may hold only letters, digits and underscores, since googletest builds
// test names from them.
const char* nameOf(Kind kind) {
    static const char* const names[] = {"LogIn",     "Lobby",         "RoomList",      "TableWatched", "TablePlayed",
                                        "Friends",   "Ranking",       "Profile",       "Events",       "SlotMachine",
                                        "MiniPoker", "ShopOverLobby", "ShopOverTable", "FreeCoins",    "MiniPokerHelp"};
    return names[static_cast<int>(kind)];
}
const char* nameOf(Moment moment) {
    static const char* const names[] = {"Steady",   "LeavingInThePass", "LeavingDuringTheSlide",
                                        "Arriving", "CoveredByADialog", "CoveredByTheSpinner"};
    return names[static_cast<int>(moment)];
}
// Eight names for eight events, again in the order of the enum; an event inserted in the middle
// without its name here would shift the names of the events after it.
const char* nameOf(Event event) {
    static const char* const names[] = {"LostThenOk",
                                        "LostThenBack",
                                        "SilentReconnectFails",
                                        "SilentReconnectRefused",
                                        "SilentReconnectUnanswered",
                                        "SilentReconnectAnsweredBare",
                                        "TableReconnectRefused",
                                        "LogOutAnswer"};
    return names[static_cast<int>(event)];
}

// TableWatched is not counted. A watcher has no game to come back to, so rows() gives that kind
// the same events as a lobby and no refused table reconnect.
bool isTable(Kind kind) { return kind == Kind::TablePlayed || kind == Kind::ShopOverTable; }
// Used by rows() in two opposite ways: the log-in screen keeps only these four events, and the
// slot machine drops them.
bool isSilent(Event event) {
    return event == Event::SilentReconnectFails || event == Event::SilentReconnectRefused ||
           event == Event::SilentReconnectUnanswered || event == Event::SilentReconnectAnsweredBare;
}

// The combinations that can occur. A refused reconnect at a table needs a played table; at a played
// table a lost connection always goes through the countdown panel, never the silent road or the
// notice. The log-in screen has no session to lose or log out of before it logs in, and it is the
// screen a notice leads to: it is asked only about the silent reconnect, whose failure it shows as
// its own failed-connection text, while it stays. The slot machine never reconnects silently. A
// screen asked for after the log-out answer is no player's road: the answer that lands while a
// screen arrives is the slide's row.
std::vector<Row> rows() {
    // A list written out apart from the enum: a kind missing here gets no row in the large table,
    // and nothing else reports it.
    const std::vector<Kind> kinds = {Kind::LogIn,         Kind::Lobby,       Kind::RoomList,     Kind::TableWatched,
                                     Kind::TablePlayed,   Kind::Friends,     Kind::Ranking,      Kind::Profile,
                                     Kind::Events,        Kind::SlotMachine, Kind::MiniPoker,    Kind::ShopOverLobby,
                                     Kind::ShopOverTable, Kind::FreeCoins,   Kind::MiniPokerHelp};
    const std::vector<Moment> moments = {Moment::Steady,   Moment::LeavingInThePass, Moment::LeavingDuringTheSlide,
                                         Moment::Arriving, Moment::CoveredByADialog, Moment::CoveredByTheSpinner};
    const std::vector<Event> events = {Event::LostThenOk,
                                       Event::LostThenBack,
                                       Event::SilentReconnectFails,
                                       Event::SilentReconnectRefused,
                                       Event::SilentReconnectUnanswered,
                                       Event::SilentReconnectAnsweredBare,
                                       Event::TableReconnectRefused,
                                       Event::LogOutAnswer};
    std::vector<Row> table;
    // The loops visit 15 x 6 x 8 = 720 combinations and keep 492. The log-in screen has 4 events x
    // 3 moments = 12 rows, the slot machine 3 x 6 - 1 = 17, the two played tables 6 each, and the
    // other eleven kinds 7 x 6 - 1 = 41 each.
    for (Kind kind : kinds) {
        for (Moment moment : moments) {
            for (Event event : events) {
                // Comparing the two truths keeps a pair when both hold or neither does.
                // TablePlayed with TableReconnectRefused stays and with LostThenOk goes; Lobby
                // with LostThenOk stays and with TableReconnectRefused goes.
                if ((event == Event::TableReconnectRefused) != isTable(kind)) continue;
                // True for the moments in which no scene replacement is asked for, neither before
                // the event nor after it.
                const bool screenStays = moment == Moment::Steady || moment == Moment::CoveredByADialog ||
                                         moment == Moment::CoveredByTheSpinner;
                if (kind == Kind::LogIn && (!isSilent(event) || !screenStays)) continue;
                if (kind == Kind::SlotMachine && isSilent(event)) continue;
                // afterEvent would ask for the friends screen on top of the change to the log-in
                // screen, and the check that the log-out brings exactly one scene change could not
                // hold.
                if (event == Event::LogOutAnswer && moment == Moment::Arriving) continue;
                table.push_back(Row{kind, moment, event});
            }
        }
    }
    return table;
}

// A screen of each kind run from the build's placeholder art, the moments of its life, the events
// and the answers to the notice.
class SessionTestBed : public ScreenTestBed {
protected:
    // Drawn from the build's placeholder art, with the sheets start-up and the lobby leave in the cache.
    SessionTestBed() {
        // The folder has to be on the search path before the loop below asks for the sheets,
        // because their names are relative to it.
        engine::FileUtils::getInstance()->addSearchPath(BuildFolders::artFolder(), true);
        for (const char* sheet : {"Buttons/Buttton.plist", "Image/General.plist", "Image/dialog.plist",
                                  "New_Dialog/dialog.plist", "New_Main_Scene/main_scene.plist"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
        login_fixtures::giveClientInfo();
    }

    // Seats the player, runs the scene, and only then opens a layer, because a layer is opened by
    // a method of the screen already up. The half second at the end gives the screen or layer time
    // to settle before the test goes on.
    void openScreen(Kind kind) {
        // The seat is taken before the scene is made, so the table finds it when it is built. The
        // argument is true for a player in the game and false for a watcher; it decides later
        // between the countdown panel and the notice.
        if (isTable(kind) || kind == Kind::TableWatched) seatPlayer(kind != Kind::TableWatched);
        director()->runWithScene(sceneOf(kind));
        step();
        SceneBase* screen = screenUp();
        // A failed ASSERT returns from this method only, and googletest allows it only in
        // functions that return void; that is why the helpers using it give back nothing.
        ASSERT_NE(screen, nullptr);
        switch (kind) {
            case Kind::ShopOverLobby:
            case Kind::ShopOverTable:
                screen->eventShop();
                break;
            case Kind::FreeCoins:
                dynamic_cast<NewMainScene*>(screen)->showDialogFreeCoin();
                break;
            case Kind::MiniPokerHelp:
                dynamic_cast<NewMiniPokerScene*>(screen)->showInfoLayer();
                break;
            default:
                break;
        }
        advance(0.5f);
    }

    // A layer's kind gives the scene that lies beneath it. The switch has no default label, so a
    // compiler can warn about a kind without a case; the null at the end is reached only by such a
    // value.
    static engine::Scene* sceneOf(Kind kind) {
        switch (kind) {
            case Kind::LogIn:
                return NewLoginScene::scene();
            case Kind::Lobby:
            case Kind::ShopOverLobby:
            case Kind::FreeCoins:
                return NewMainScene::scene();
            case Kind::RoomList:
                return NewBoardListScene::scene();
            case Kind::TableWatched:
            case Kind::TablePlayed:
            case Kind::ShopOverTable:
                return TestGameBoardScene::scene();
            case Kind::Friends:
                return MyFriendScene::scene();
            case Kind::Ranking:
                return NewRankingScene::scene();
            case Kind::Profile:
                return NewInfoScene::scene();
            case Kind::Events:
                return NewGameEventScene::scene();
            case Kind::SlotMachine:
                return NewSlotMachineScene::scene();
            case Kind::MiniPoker:
            case Kind::MiniPokerHelp:
                return NewMiniPokerScene::scene();
        }
        return nullptr;
    }

    // The connection comes first, as the server's answer travels over it. With the log-in screen
    // up, the accepted answer also moves the player on to the lobby; PhoneHelperAnswersTest uses
    // that for its LogIn row.
    void logIn() {
        client.connect();
        serverSends(LOGIN_CMD, AcceptedLogIn(kMyUserId).message());
    }

    // Gives null when no scene runs, when no node carries the tag, and when the node is there but
    // hidden. The dialog that enterMoment puts up has the tag kTagNotice, not kTagNoticeToLogin,
    // so a covered screen is not mistaken for one that shows the way to the log-in screen.
    static engine::Node* shownNotice() {
        engine::Scene* running = director()->getRunningScene();
        engine::Node* notice =
            running != nullptr ? engine::NodeQuery::findByTag(running, SceneBase::kTagNoticeToLogin) : nullptr;
        return notice != nullptr && notice->isVisible() ? notice : nullptr;
    }

    // Puts the screen in the moment the row asks for; Arriving happens after the event.
    void enterMoment(Moment moment) {
        switch (moment) {
            // To the room list, as a card game's choice goes: it hears neither the log-in controller nor
            // the lobby's codes.
            case Moment::LeavingInThePass:
                // No step follows, so the request is still pending when the event is fired. A step
                // here would start the slide and turn the row into LeavingDuringTheSlide.
                director()->replaceScene(NewBoardListScene::scene(), engine::SceneTransition::slideInFromRight(0.3f));
                break;
            case Moment::LeavingDuringTheSlide:
                director()->replaceScene(NewBoardListScene::scene(), engine::SceneTransition::slideInFromRight(0.3f));
                // Three frames start the 0.3 s slide without finishing it. The assertion guards
                // that: if the slide had ended, the row would test a steady room list under the
                // wrong name.
                step(3);
                ASSERT_TRUE(director()->isInTransition());
                break;
            case Moment::CoveredByADialog:
                // An ordinary notice that does not lead to the log-in screen. The session's notice
                // must still appear and take the OK tap or the back key while this one is open.
                screenUp()->createNoticeDialog("Hello", SceneBase::kTagNotice);
                break;
            case Moment::CoveredByTheSpinner:
                // The spinner here belongs to no reconnect. It must not keep the session's notice
                // from being shown or answered.
                screenUp()->enableWaitingDialog(DialogWaiting::kDefaultSeconds);
                break;
            default:
                break;
        }
    }
    void afterEvent(Moment moment) {
        // The new screen is asked for only after the event has been dealt with, so it has to learn
        // from the session's state, not from the event itself, that the connection is gone.
        if (moment == Moment::Arriving) {
            director()->replaceScene(MyFriendScene::scene(), engine::SceneTransition::slideInFromRight(0.3f));
        }
        // A slide takes 0.3 s, which leaves about 0.7 s in which the screen that arrived can put
        // up the notice.
        advance(1.0f);  // every slide has ended
    }

    // The command is a parameter because the two roads are answered differently: LOGIN_RESPONSE
    // for the silent reconnect, RECONNECT_GAME for the one at a table. The refusal inside is the
    // same.
    void refuseTheLogIn(LoginCommand command) {
        LoginMessage answer;
        answer.set_command(command);
        LoginResponse* response = answer.mutable_msgloginresponse();
        // A negative result marks the refusal; the bare answers elsewhere use 0, which is success.
        response->set_result(-1);
        // One text for each language, in a fixed order. serverSendsProfile fills its list in the
        // same order, with the English text third.
        for (const char* text : {"vn", "kh", "Your account is locked"}) response->mutable_error()->add_lang(text);
        serverSends(LOGIN_CMD, answer);
    }
    // Plays the parts of the host and the server up to the point where the road has failed.
    // Showing the notice may take more frames, so callers run time on afterwards, as afterEvent
    // does.
    void happen(Event event) {
        switch (event) {
            case Event::LostThenOk:
            case Event::LostThenBack:
                loseTheConnection();
                break;
            case Event::SilentReconnectFails:
                // Must be set before the line is lost: it is what makes the client reconnect
                // silently behind the spinner. Without it the same loss brings the notice at once,
                // as in LostThenOk.
                ReconnectManager::gI()->setAppInActive(true);
                loseTheConnection();
                // The host reports that the new connection could not be made, so no log-in is sent
                // and the server has nothing to answer.
                client.host().deliverConnectionFailed();
                step();
                break;
            case Event::SilentReconnectRefused:
                reconnectSilently();
                refuseTheLogIn(LOGIN_RESPONSE);
                break;
            case Event::SilentReconnectUnanswered:
                reconnectSilently();
                // Runs half a second past the time-out: with a wait of 20 s, 20.5 s go by without
                // an answer from the server.
                advance(static_cast<float>(SessionOwner::kReconnectWaitSeconds) + 0.5f);
                break;
            case Event::SilentReconnectAnsweredBare: {
                reconnectSilently();
                LoginMessage bare;
                bare.set_command(LOGIN_RESPONSE);
                // A successful result with no player filled in. A client that looked at the result
                // alone would take this for a log-in.
                bare.mutable_msgloginresponse()->set_result(0);
                serverSends(LOGIN_CMD, bare);
                break;
            }
            case Event::TableReconnectRefused:
                loseTheConnection();
                // Two seconds into the countdown the host brings the connection back. The step
                // after it lets the client ask for its game again before the server refuses.
                advance(2.0f);
                client.host().deliverConnected();
                step();
                refuseTheLogIn(RECONNECT_GAME);
                break;
            case Event::LogOutAnswer: {
                LoginMessage logout;
                logout.set_command(LOGOUT);
                // The answer comes without a press of the log-out button first; LogOutPressTest
                // covers the road that starts with the press.
                serverSends(LOGIN_CMD, logout);
                break;
            }
        }
    }

    // The notice is up; its OK, or the back key, brings the log-in screen.
    void answerTheNotice(bool withTheBackKey) {
        // Looked up when the answer is given, so a notice that is hidden or was never shown fails
        // here with a message of its own, not later as a missing log-in screen.
        engine::Node* notice = shownNotice();
        ASSERT_NE(notice, nullptr) << "a notice to the log-in screen is up";
        if (withTheBackKey) {
            // The key goes in through the engine's input and not to the notice directly, so the
            // row also fails if something else on the screen takes it first.
            engine::TouchInjector::backKey();
        } else {
            engine::Node* ok = engine::NodeQuery::findByTag(notice, static_cast<int>(kTagNewDialog_Button::Ok));
            ASSERT_NE(ok, nullptr);
            // tap tells whether the touch was taken. A button that is visible but lies under a
            // dialog, a spinner or a running slide would be found by its tag and still fail this
            // check.
            EXPECT_TRUE(engine::TouchInjector::tap(ok)) << "the notice takes the tap";
        }
        step(2);
        EXPECT_TRUE(runningSceneShows<NewLoginScene>());
    }
};

// WithParamInterface adds only the parameter. The fixture is already a googletest test through
// SessionTestBed, and TestWithParam would bring in that base a second time.
class SessionEventsTest : public SessionTestBed, public ::testing::WithParamInterface<Row> {};

// The checks split three ways: a log-out answer must lead straight to the log-in screen, the
// log-in screen must show the failure itself, and the other rows must show a notice that can be
// answered.
TEST_P(SessionEventsTest, EveryScreenAtEveryMomentLeavesAWayOn) {
    const Row row = GetParam();
    openScreen(row.kind);
    if (row.kind == Kind::LogIn) {
        client.connect();  // an accepted log-in would leave the log-in screen
    } else {
        logIn();
    }
    enterMoment(row.moment);
    // Taken after enterMoment, so a replacement asked for there is not counted as the log-out's
    // own scene change.
    const size_t changesBefore = sceneChanges().size();
    happen(row.event);
    afterEvent(row.moment);

    if (row.event == Event::LogOutAnswer) {
        EXPECT_TRUE(runningSceneShows<NewLoginScene>());
        EXPECT_FALSE(NewGameCoreController::hasInstance()) << "the room controller is dropped";
        // More than one change would mean that two listeners both acted on the same answer; none
        // would mean that a leaving screen swallowed it.
        ASSERT_EQ(sceneChanges().size(), changesBefore + 1) << "once";
        // The kind and length of the slide are checked on the last recorded change, which the
        // count above has shown to be the log-out's.
        EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::SlideInFromLeft);
        EXPECT_FLOAT_EQ(sceneChanges().back().transition.duration, NewMainScene::kSlideSeconds);
        return;
    }
    if (row.kind == Kind::LogIn) {
        // The player tries again from here.
        SceneBase* screen = screenUp();
        ASSERT_NE(screen, nullptr);
        // A spinner left up would take the taps, and the player could not try again. The check
        // also covers the row in which enterMoment had put up a spinner before the event.
        EXPECT_FALSE(screen->getWaitingDialog()->isVisible());
        // A failure or a refusal says so in a notice; a wait that lapses, in a toast that covers nothing.
        const bool told = engine::NodeQuery::findByTag(screen, SceneBase::kTagError) != nullptr ||
                          toastSays(screen, text(Controller::kConnectionFailedKey));
        EXPECT_TRUE(told) << "the failed-connection text is shown";
        return;
    }
    // The back key answers two of the events and the OK button the rest, so both ways out are
    // tried after a silent reconnect as well as after a plain loss.
    answerTheNotice(row.event == Event::LostThenBack || row.event == Event::SilentReconnectUnanswered);
}

// The row Lobby, Steady, LostThenOk becomes Lobby_Steady_LostThenOk. The first name is made a
// std::string because + cannot join two character pointers.
INSTANTIATE_TEST_SUITE_P(Table, SessionEventsTest, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(nameOf(info.param.kind)) + "_" + nameOf(info.param.moment) + "_" +
                                    nameOf(info.param.event);
                         });

// ---- the session's roads ----

enum class NoticeRoad { TableReconnectRefused, TableReconnectAnsweredBare, TableReconnectUnanswered };

// The road says how the table's reconnect ends, the flag how the player then answers the notice.
struct NoticeRoadRow {
    NoticeRoad road;
    bool withTheBackKey;
};

const char* nameOf(NoticeRoad road) {
    static const char* const names[] = {"TableReconnectRefused", "TableReconnectAnsweredBare",
                                        "TableReconnectUnanswered"};
    return names[static_cast<int>(road)];
}

// Adds roads longer than one event: a table's reconnect that ends badly, a second player's log-in,
// and a look at the countdown. It serves as a base for parameterized fixtures and directly for one
// TEST_F.
class SessionRoadsTest : public SessionTestBed {
protected:
    // A player id for the second session, so that it belongs to another account than the first
    // log-in's kMyUserId.
    static constexpr int kOtherUserId = 5151;

    // The table's reconnect gets its connection, then the road's answer or none.
    void tableReconnectEnds(NoticeRoad road) {
        // The refusal is already played in full by happen, so only the two other roads are written
        // out below, with the same 2 s before the host connects.
        if (road == NoticeRoad::TableReconnectRefused) {
            happen(Event::TableReconnectRefused);
            return;
        }
        loseTheConnection();
        advance(2.0f);
        client.host().deliverConnected();
        step();
        if (road == NoticeRoad::TableReconnectAnsweredBare) {
            LoginMessage bare;
            bare.set_command(RECONNECT_GAME);
            bare.mutable_msgloginresponse()->set_result(0);
            serverSends(LOGIN_CMD, bare);
        }
        // Run on both remaining roads. Without an answer the time-out ends the wait; after the
        // bare answer these 20.5 s show that the notice is still there to be answered once the
        // time-out has passed.
        advance(static_cast<float>(SessionOwner::kReconnectWaitSeconds) + 0.5f);
    }
    // From the log-in screen to the lobby, as another player.
    void anotherAccountLogsIn() {
        // The caller must have answered the notice first. The checks at the start and end keep a
        // test from going on with the second session on the wrong screen.
        ASSERT_TRUE(runningSceneShows<NewLoginScene>());
        client.connect();
        serverSends(LOGIN_CMD, AcceptedLogIn(kOtherUserId).message());
        advance(1.0f);
        ASSERT_TRUE(runningSceneShows<NewMainScene>());
    }
    // Null stands for no screen, no panel, a child of another type under that tag, or a panel that
    // is hidden. Only the screen's direct children are searched.
    static PanelReconnect* countdownShown() {
        SceneBase* screen = screenUp();
        auto* panel = screen != nullptr
                          ? dynamic_cast<PanelReconnect*>(screen->getChildByTag(SceneBase::kTagPanelReconnect))
                          : nullptr;
        return panel != nullptr && panel->isVisible() ? panel : nullptr;
    }
};

class NoticeRoadsTest : public SessionRoadsTest, public ::testing::WithParamInterface<NoticeRoadRow> {};

// Two sessions in a row. The first ends at a played table; the second loses its line in the lobby.
// If the first one's game had survived, the second loss would be treated as a table's: a countdown
// and a new connection instead of the notice.
TEST_P(NoticeRoadsTest, LeaveNoPlayedGameForTheNextSessionsLostConnection) {
    const NoticeRoadRow row = GetParam();
    openScreen(Kind::TablePlayed);
    logIn();
    tableReconnectEnds(row.road);
    advance(1.0f);
    answerTheNotice(row.withTheBackKey);
    EXPECT_FALSE(NewGameCoreController::hasInstance()) << "the played game has gone with its session";

    anotherAccountLogsIn();
    // Counted after the second log-in, so only a connection asked for because of the loss could
    // raise it.
    const size_t reconnectsBefore = client.host().channelMessages(host::HostLink::kConnectMessage).size();
    loseTheConnection();
    advance(1.0f);
    EXPECT_NE(shownNotice(), nullptr) << "the lobby's lost connection brings the notice";
    EXPECT_EQ(countdownShown(), nullptr);
    // Together with the missing countdown this shows that the lobby's loss started no reconnect.
    EXPECT_EQ(client.host().channelMessages(host::HostLink::kConnectMessage).size(), reconnectsBefore);
    answerTheNotice(false);
}

// The unanswered road is run with both answers; the refused one is tried with OK and the bare one
// with the back key.
INSTANTIATE_TEST_SUITE_P(Table, NoticeRoadsTest,
                         ::testing::Values(NoticeRoadRow{NoticeRoad::TableReconnectRefused, false},
                                           NoticeRoadRow{NoticeRoad::TableReconnectAnsweredBare, true},
                                           NoticeRoadRow{NoticeRoad::TableReconnectUnanswered, false},
                                           NoticeRoadRow{NoticeRoad::TableReconnectUnanswered, true}),
                         [](const ::testing::TestParamInfo<NoticeRoadRow>& info) {
                             return std::string(nameOf(info.param.road)) +
                                    (info.param.withTheBackKey ? "_BackKey" : "_Ok");
                         });

// The line is lost as the played table's room list is asked for (the list not yet up), or the table
// leaves for its room list while the countdown runs; the host never answers.
enum class TableLeaves { AsTheLineIsLost, DuringTheCountdown };

// The parameter decides only when the table is left. From the room list's arrival on, both rows go
// through the same checks.
class CountdownFollowsThePlayerTest : public SessionRoadsTest, public ::testing::WithParamInterface<TableLeaves> {};

TEST_P(CountdownFollowsThePlayerTest, OntoTheRoomListAndToTheLogInScreenAt30Seconds) {
    openScreen(Kind::TablePlayed);
    logIn();
    // Seconds run since the loss, kept by hand beside the calls to advance. At the checks below it
    // is 1 when the line is lost as the table is left, and 11 when the countdown had already run
    // for 10.
    float sinceLost = 0.0f;
    if (GetParam() == TableLeaves::AsTheLineIsLost) {
        NewGameCoreController::getInstance()->notification(kNewNotify_BoardList, engine::BoxedBool::create(true));
        // Follows the request without a step between them, so the loss finds the table still up
        // and its room list only asked for.
        loseTheConnection();
    } else {
        loseTheConnection();
        ASSERT_NE(countdownShown(), nullptr);
        advance(10.0f);
        sinceLost += 10.0f;
        NewGameCoreController::getInstance()->notification(kNewNotify_BoardList, engine::BoxedBool::create(false));
    }
    advance(1.0f);
    sinceLost += 1.0f;
    ASSERT_TRUE(runningSceneShows<NewBoardListScene>());
    PanelReconnect* countdown = countdownShown();
    ASSERT_NE(countdown, nullptr) << "the room list shows the countdown";
    // With a countdown of 30 s the panel should show about 29 or 19. A panel that started afresh
    // on the room list would show nearly 30 in the second row and fail.
    EXPECT_NEAR(countdown->getCountdown(), PanelReconnect::kCountdownSeconds - sinceLost, 1.0);
    EXPECT_EQ(shownNotice(), nullptr);

    // Stops half a second short of the end: 1 + 28.5 or 11 + 18.5, both 29.5 s after the loss. The
    // next second carries it to 30.5, past the end, so the change is held to a window of one
    // second.
    advance(PanelReconnect::kCountdownSeconds - sinceLost - 0.5f);
    EXPECT_TRUE(runningSceneShows<NewBoardListScene>());
    advance(1.0f);
    EXPECT_TRUE(runningSceneShows<NewLoginScene>()) << "the countdown's end leads to the log-in screen";
    // The game goes with the session, so the next log-in does not start with a table that is no
    // longer played.
    EXPECT_FALSE(NewGameCoreController::hasInstance());
}

INSTANTIATE_TEST_SUITE_P(Table, CountdownFollowsThePlayerTest,
                         ::testing::Values(TableLeaves::AsTheLineIsLost, TableLeaves::DuringTheCountdown),
                         [](const ::testing::TestParamInfo<TableLeaves>& info) {
                             return info.param == TableLeaves::AsTheLineIsLost ? "AsTheLineIsLost"
                                                                               : "DuringTheCountdown";
                         });

// A silent reconnect's log-in answered with a profile answer: a display name asked for logs nobody in;
// a profile made leads to a second log-in, which keeps the wait and its time-out.
enum class ProfileAnswer { DisplayNameAsked, ProfileMadeThenSilence, ProfileMadeThenAccepted };

const char* nameOf(ProfileAnswer answer) {
    static const char* const names[] = {"DisplayNameAsked", "ProfileMadeThenSilence", "ProfileMadeThenAccepted"};
    return names[static_cast<int>(answer)];
}

// The wait under test is the silent reconnect's from the lobby; the profile answer takes the place
// of the log-in answer it is waiting for.
class ReconnectProfileAnswerTest : public SessionRoadsTest, public ::testing::WithParamInterface<ProfileAnswer> {
protected:
    // Counts over the host's whole log, earlier log-ins included, so callers compare it with a
    // count taken before. Each comparison is a bool and adds 0 or 1.
    size_t logInRequests() {
        size_t count = 0;
        for (const DravoMessage& sent : client.host().sentMessages()) {
            count += sent.has_loginmsg() && sent.loginmsg().command() == LOGIN_REQUEST;
        }
        return count;
    }
    // The user id carries the outcome: in the test below -2 asks for a display name and 17 is the
    // id of a profile that was made.
    void serverSendsProfile(int userId) {
        LoginMessage answer;
        answer.set_command(CREATE_PLAYER_PROFILE);
        answer.mutable_createprofileresponse()->set_userid(userId);
        for (const char* text : {"vn", "kh", "en"})
            answer.mutable_createprofileresponse()->mutable_info()->add_lang(text);
        serverSends(LOGIN_CMD, answer);
    }
};

TEST_P(ReconnectProfileAnswerTest, EndsInAnAcceptedLogInOrInTheNotice) {
    openScreen(Kind::Lobby);
    logIn();
    reconnectSilently();
    // Taken after reconnectSilently, whose own log-in request is then already in the log; only a
    // further one counts as the profile's.
    const size_t requestsBefore = logInRequests();
    switch (GetParam()) {
        case ProfileAnswer::DisplayNameAsked:
            serverSendsProfile(-2);
            advance(1.0f);
            // No profile was made, so there is nobody to log in: the count stays as it was, and
            // the wait ends in the notice.
            EXPECT_EQ(logInRequests(), requestsBefore);
            answerTheNotice(false);
            break;
        case ProfileAnswer::ProfileMadeThenSilence:
            // A profile made brings a second request at once, and the spinner stays, since this
            // answer is only a step on the way to the log-in.
            serverSendsProfile(17);
            EXPECT_EQ(logInRequests(), requestsBefore + 1) << "the profile's log-in";
            EXPECT_TRUE(screenUp()->getWaitingDialog()->isVisible()) << "the wait goes on";
            EXPECT_EQ(shownNotice(), nullptr);
            // The second log-in is never answered. The time-out must still be running, or the
            // spinner would stay up for good.
            advance(static_cast<float>(SessionOwner::kReconnectWaitSeconds) + 0.5f);
            answerTheNotice(true);
            break;
        case ProfileAnswer::ProfileMadeThenAccepted:
            serverSendsProfile(17);
            serverSends(LOGIN_CMD, AcceptedLogIn(17).message());
            // Running past the time-out is the point: a wait that had not been ended by the
            // accepted answer would put up the notice now.
            advance(static_cast<float>(SessionOwner::kReconnectWaitSeconds) + 0.5f);
            EXPECT_FALSE(screenUp()->getWaitingDialog()->isVisible());
            EXPECT_EQ(shownNotice(), nullptr);
            EXPECT_TRUE(runningSceneShows<NewMainScene>());
            // The player is the one named by the second log-in, not the one who was logged in
            // before the line was lost.
            EXPECT_EQ(NewLoginController::getInstance()->getMyPlayerInfoObj()->getUserID(), 17);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ReconnectProfileAnswerTest,
                         ::testing::Values(ProfileAnswer::DisplayNameAsked, ProfileAnswer::ProfileMadeThenSilence,
                                           ProfileAnswer::ProfileMadeThenAccepted),
                         [](const ::testing::TestParamInfo<ProfileAnswer>& info) { return nameOf(info.param); });

// ---- the player's log-out ----

enum class AfterThePress { LineLost, AppSentAwayThenLineLost, Answered };

// The account type matters because each type has its own way of logging in again; the second field
// says what follows the press.
struct LogOutRow {
    AccountType account;
    AfterThePress after;
};

const char* nameOf(AfterThePress after) {
    static const char* const names[] = {"LineLost", "AppSentAwayThenLineLost", "Answered"};
    return names[static_cast<int>(after)];
}

class LogOutPressTest : public SessionRoadsTest, public ::testing::WithParamInterface<LogOutRow> {
protected:
    // A running total. The test compares it with the count taken just after the press.
    size_t connectsAsked() { return client.host().channelMessages(host::HostLink::kConnectMessage).size(); }
};

// From the press on, no road to the log-in screen logs that account in again by itself.
TEST_P(LogOutPressTest, TheLogInScreenLogsNobodyInAndALostLineBringsTheNotice) {
    const LogOutRow row = GetParam();
    openScreen(Kind::Lobby);
    NewLoginController* login = NewLoginController::getInstance();
    // Stored for each row whatever its type, so that a log-in screen which stays idle later does
    // so because of the press and not for lack of details to log in with.
    login->setAccountType(row.account);
    login->setOpenID("fb-100200");
    login->saveLocalUserAndPassword("lan.nguyen", "Zq9-secret");
    logIn();
    ASSERT_TRUE(login->getIsLoginged());

    login->request_Logout();
    step();
    // Taken after the step that sends the log-out, so a later rise would mean that something asked
    // for a connection on its own.
    const size_t connectsBefore = connectsAsked();
    switch (row.after) {
        case AfterThePress::LineLost:
            loseTheConnection();
            break;
        case AfterThePress::AppSentAwayThenLineLost:
            // The same setting that elsewhere starts a silent reconnect. After the press it must
            // not: the loss has to bring the notice, with no spinner.
            ReconnectManager::gI()->setAppInActive(true);
            loseTheConnection();
            break;
        case AfterThePress::Answered: {
            LoginMessage answer;
            answer.set_command(LOGOUT);
            serverSends(LOGIN_CMD, answer);
            break;
        }
    }
    advance(1.0f);
    // An answered log-out goes to the log-in screen by itself and has no notice to answer; the two
    // lost lines reach it through the notice.
    if (row.after != AfterThePress::Answered) {
        EXPECT_FALSE(screenUp()->getWaitingDialog()->isVisible()) << "no silent reconnect";
        answerTheNotice(false);
    }
    // One more second with the log-in screen up, so that an automatic log-in has time to show
    // itself before the counts are compared.
    advance(1.0f);

    EXPECT_TRUE(runningSceneShows<NewLoginScene>());
    EXPECT_EQ(connectsAsked(), connectsBefore) << "no connection asked";
    // The press is remembered only until the log-in screen is there. Kept longer, it would also
    // stop the player's later sessions from reconnecting silently.
    EXPECT_FALSE(login->isLogOutPressed()) << "the log-in screen has arrived";
}

// The lost line is tried with three account types, while the two other endings use some of them
// only.
INSTANTIATE_TEST_SUITE_P(Lobby, LogOutPressTest,
                         ::testing::Values(LogOutRow{GUEST, AfterThePress::LineLost},
                                           LogOutRow{FACEBOOK, AfterThePress::LineLost},
                                           LogOutRow{USER_PASS, AfterThePress::LineLost},
                                           LogOutRow{GUEST, AfterThePress::AppSentAwayThenLineLost},
                                           LogOutRow{GUEST, AfterThePress::Answered},
                                           LogOutRow{USER_PASS, AfterThePress::Answered}),
                         [](const ::testing::TestParamInfo<LogOutRow>& info) {
                             return AccountType_Name(info.param.account) + "_" + nameOf(info.param.after);
                         });

// ---- the silent reconnect's wait ----

class BackKeyDuringTheReconnectTest : public SessionRoadsTest, public ::testing::WithParamInterface<Kind> {};

// The spinner swallows the back key as it does a tap: nothing is asked of a connection not logged in.
TEST_P(BackKeyDuringTheReconnectTest, ChangesNothingAndSendsNothing) {
    openScreen(GetParam());
    logIn();
    advance(1.0f);
    reconnectSilently();
    SceneBase* screen = screenUp();
    ASSERT_TRUE(screen->getWaitingDialog()->isVisible());
    // Drops the first log-in and the reconnect's own messages from the log, so that any message
    // found below was caused by the back key.
    client.host().clear();
    const size_t changesBefore = sceneChanges().size();
    LogCapture log;

    engine::TouchInjector::backKey();
    step(2);
    advance(1.0f);

    EXPECT_EQ(sceneChanges().size(), changesBefore);
    // Compares the pointers: a new screen of the same type would fail here, even if it looked no
    // different.
    ASSERT_EQ(screenUp(), screen);
    EXPECT_TRUE(client.host().sentMessages().empty());
    EXPECT_TRUE(screen->getWaitingDialog()->isVisible());
    // Shows that the key reached the client and was held back there; without this, a key lost on
    // the way would pass the other checks as well.
    EXPECT_TRUE(log.anyContains("the back key waits with the reconnect's spinner"));
}

// Screens that have the back key lead somewhere else when no reconnect is running, which is what
// makes an unchanged scene worth checking.
INSTANTIATE_TEST_SUITE_P(Screens, BackKeyDuringTheReconnectTest,
                         ::testing::Values(Kind::Friends, Kind::Ranking, Kind::Profile, Kind::Events,
                                           Kind::TableWatched),
                         [](const ::testing::TestParamInfo<Kind>& info) { return nameOf(info.param); });

// A screen that arrives during the wait shows the spinner for what is left: the notice comes 20 s
// after the lost line, once.
TEST_F(SessionRoadsTest, AScreenArrivingDuringTheReconnectsWaitKeepsItsTimeOut) {
    openScreen(Kind::Lobby);
    logIn();
    reconnectSilently();
    // Twelve of the 20 s are used up before the new lobby is asked for, so a wait started afresh
    // by its arrival would end far too late for the checks below.
    advance(12.0f);
    director()->replaceScene(NewMainScene::scene(), engine::SceneTransition::slideInFromRight(0.3f));
    advance(1.0f);
    SceneBase* arrived = screenUp();
    ASSERT_NE(dynamic_cast<NewMainScene*>(arrived), nullptr);
    EXPECT_TRUE(arrived->getWaitingDialog()->isVisible());

    // 12 + 1 + (20 - 13.5) = 19.5 s after the loss, just before the time-out. The next second
    // brings it to 20.5, so the notice has to come within that second.
    advance(static_cast<float>(SessionOwner::kReconnectWaitSeconds) - 13.5f);
    EXPECT_EQ(shownNotice(), nullptr);
    advance(1.0f);
    EXPECT_NE(shownNotice(), nullptr) << "20 s from the lost line";
    EXPECT_FALSE(arrived->getWaitingDialog()->isVisible());
    answerTheNotice(true);
}

enum class HostMessage { Receipt, OnDisconnect, OnConnectOK, OnConnectionFail, AdCompleted };

// One case is a layer, a message, and how many frames the close has run when the message arrives.
struct ClosingRow {
    Kind layer;
    HostMessage message;
    int frame;  // of the close, 0 being the pass that starts it
};

const char* nameOf(HostMessage message) {
    static const char* const names[] = {"Receipt", "OnDisconnect", "OnConnectOK", "OnConnectionFail", "AdCompleted"};
    return names[static_cast<int>(message)];
}

// Every frame of a layer's 0.3 s close, the one that removes it and the one after.
std::vector<ClosingRow> closingRows() {
    // The cast drops the fraction, and the 2 carries the rows past the frame that removes the
    // layer. A quotient of 18.5 would give 20, so frames 0 to 20, and 4 layers x 5 messages x 21
    // frames = 420 rows.
    const int closeFrames = static_cast<int>(ShopScene::kSlideSeconds / FrameStepper::FRAME_SECONDS) + 2;
    std::vector<ClosingRow> table;
    for (Kind layer : {Kind::ShopOverLobby, Kind::ShopOverTable, Kind::FreeCoins, Kind::MiniPokerHelp}) {
        for (HostMessage message : {HostMessage::Receipt, HostMessage::OnDisconnect, HostMessage::OnConnectOK,
                                    HostMessage::OnConnectionFail, HostMessage::AdCompleted}) {
            for (int frame = 0; frame <= closeFrames; ++frame) table.push_back(ClosingRow{layer, message, frame});
        }
    }
    return table;
}

// The host's messages and what the client sends on them.
class HostMessagesTestBed : public SessionTestBed {
protected:
    // Layers are SceneBase nodes like the screen, and the search may return the screen itself, so
    // that one is passed over. Null means that no layer is open, which is how the tests see that a
    // close has finished.
    SceneBase* layer() const {
        SceneBase* screen = screenUp();
        for (SceneBase* found : engine::NodeQuery::findAllByType<SceneBase>(screen)) {
            if (found != screen) return found;
        }
        return nullptr;
    }
    // A layer matches one of the three casts and starts its close; a node of another type is left
    // as it is. eventBack is called directly, so the close starts in a known frame.
    void startClosing(SceneBase* closing) {
        if (auto* shop = dynamic_cast<ShopScene*>(closing)) shop->eventBack();
        if (auto* coins = dynamic_cast<FreeCoinScene*>(closing)) coins->eventBack();
        if (auto* help = dynamic_cast<NewMiniPokerInfoScene*>(closing)) help->eventBack();
    }
    // Returns a count and not a yes or no, so that a receipt sent twice fails as surely as one not
    // sent at all.
    size_t receiptsSent(const std::string& receipt) {
        size_t count = 0;
        for (const DravoMessage& sent : client.host().sentMessages()) {
            if (sent.has_paymentmsg() && sent.paymentmsg().command() == VERIFY_PURCHASED &&
                sent.paymentmsg().verifypurchaserequest().code() == receipt) {
                ++count;
            }
        }
        return count;
    }
    // Tells something about the reconnect only when the host's log was cleared after the first
    // log-in, as the test below does.
    bool logInSent() {
        for (const DravoMessage& sent : client.host().sentMessages()) {
            if (sent.has_loginmsg() && sent.loginmsg().command() == LOGIN_REQUEST) return true;
        }
        return false;
    }
    // Counts requests for the reward of a watched video. The tests follow the total through two
    // reports, so one too many shows as well.
    size_t adRewardsAsked() {
        size_t count = 0;
        for (const DravoMessage& sent : client.host().sentMessages()) {
            count += sent.has_freecoinmsg() && sent.freecoinmsg().command() == VIDEO_ADS;
        }
        return count;
    }
    static bool isConnected() { return NetworkController::sharedNetworkController()->isConnected(); }
    static bool panelShown() {
        engine::Node* panel = screenUp()->getChildByTag(SceneBase::kTagPanelReconnect);
        return panel != nullptr && panel->isVisible();
    }
};

class HostMessagesWhileALayerClosesTest : public HostMessagesTestBed,
                                          public ::testing::WithParamInterface<ClosingRow> {};

TEST_P(HostMessagesWhileALayerClosesTest, EachIsHandledAsItArrives) {
    const ClosingRow row = GetParam();
    // At the table the player plays: a lost connection goes through the countdown panel.
    const bool atTable = row.layer == Kind::ShopOverTable;
    openScreen(row.layer);
    logIn();
    if (row.message == HostMessage::OnConnectOK || row.message == HostMessage::OnConnectionFail) {
        // A reconnect waits for the host's word, elsewhere silently behind the spinner.
        ReconnectManager::gI()->setAppInActive(!atTable);
        loseTheConnection();
        // Makes sure that a connection is really being waited for; without one the host's word
        // would have nothing to act on.
        ASSERT_TRUE(atTable ? panelShown() : screenUp()->getWaitingDialog()->isVisible());
    }
    // Cleared after the loss and before the close, so the log-in and the connection asked for
    // above do not count towards the checks below.
    client.host().clear();
    SceneBase* closing = layer();
    ASSERT_NE(closing, nullptr);
    startClosing(closing);
    // For frame 0 no frame runs, so the message is already waiting in the pass that starts the
    // close. The last rows arrive when the layer has gone.
    step(row.frame);

    switch (row.message) {
        case HostMessage::Receipt:
            client.host().deliverChannelMessage("receivetransaction",
                                                host::ChannelParams().add(SessionOwner::kReceiptKey, "R-77"));
            step();
            // Exactly once, whichever frame of the close the message meets: none would lose a
            // purchase already charged, two would verify it twice.
            EXPECT_EQ(receiptsSent("R-77"), 1u) << "the charged purchase is verified";
            break;
        case HostMessage::OnDisconnect:
            client.host().deliverChannelMessage("onDisconnect", host::ChannelParams());
            step(2);
            EXPECT_FALSE(isConnected());
            if (atTable) {
                EXPECT_TRUE(panelShown());
                // One request for a new connection, made by the panel's reconnect. The log was
                // cleared, so earlier requests are not in it.
                EXPECT_EQ(client.host().channelMessages(host::HostLink::kConnectMessage).size(), 1u);
                break;
            }
            advance(1.0f);
            answerTheNotice(true);
            break;
        case HostMessage::OnConnectOK:
            client.host().deliverChannelMessage("onConnectOK", host::ChannelParams());
            step(2);
            EXPECT_TRUE(isConnected());
            // The connection alone is not enough; the client has to send its log-in again for the
            // session to go on.
            EXPECT_TRUE(logInSent()) << "the reconnect logs in again";
            break;
        case HostMessage::OnConnectionFail:
            client.host().deliverChannelMessage("onConnectionFail", host::ChannelParams());
            step(2);
            // Both checks run for each layer, although only one of the two was up: the panel at
            // the table, the spinner elsewhere. The roads meet in the same notice.
            EXPECT_FALSE(screenUp()->getWaitingDialog()->isVisible());
            EXPECT_FALSE(panelShown());
            advance(1.0f);
            answerTheNotice(false);
            break;
        case HostMessage::AdCompleted: {
            // Channel messages are handled before the frame's actions: a layer still in the scene
            // as the frame starts is on screen for the report.
            const bool freeCoinLayerUp = dynamic_cast<FreeCoinScene*>(layer()) != nullptr;
            client.host().deliverChannelMessage(FreeCoinScene::kVideoAdsSelector, host::ChannelParams());
            step();
            advance(1.0f);
            EXPECT_EQ(adRewardsAsked(), freeCoinLayerUp ? 1u : 0u);
            EXPECT_EQ(layer(), nullptr) << "the layer has gone";
            client.host().deliverChannelMessage(FreeCoinScene::kVideoAdsSelector, host::ChannelParams());
            step();
            // The total must not move: 1 if the first report was rewarded, 0 if it was not. A
            // layer still listening after its removal would make it one more.
            EXPECT_EQ(adRewardsAsked(), freeCoinLayerUp ? 1u : 0u) << "with no layer, nothing";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HostMessagesWhileALayerClosesTest, ::testing::ValuesIn(closingRows()),
                         [](const ::testing::TestParamInfo<ClosingRow>& info) {
                             return std::string(nameOf(info.param.layer)) + "_" + nameOf(info.param.message) +
                                    "_frame" + std::to_string(info.param.frame);
                         });

class HostMessagesTest : public HostMessagesTestBed {
protected:
    // A tab list with one video watched out of five, so there are still videos to be rewarded. Its
    // arrival makes the lobby open a new free coin layer in place of the old one.
    static FreeCoinMessage tabList() {
        FreeCoinMessage message;
        message.set_command(GET_LIST_FREE_MONEY_INFO);
        GetListFreeMoneyInfoRespone* list = message.mutable_getlistfreemoneyresponse();
        for (bool status : {true, false, true}) list->add_status(status);
        list->set_maxvideoads(5);
        list->set_currentwatchedvideoads(1);
        list->set_timedelaywatchvideoads(30);
        return message;
    }
};

TEST_F(HostMessagesTest, AnAdWatchedAsANewerTabListReplacesTheFreeCoinLayerIsRewardedOnce) {
    openScreen(Kind::FreeCoins);
    logIn();
    client.host().clear();
    SceneBase* older = layer();
    ASSERT_NE(dynamic_cast<FreeCoinScene*>(older), nullptr);
    // Keeps the old layer alive after the scene lets go of it, so that its parent can still be
    // asked for below. The release after that check gives the reference back.
    older->retain();

    // Both in one frame: the channel's message is handled first, the list then replaces the layer.
    client.host().deliverChannelMessage(FreeCoinScene::kVideoAdsSelector, host::ChannelParams());
    client.host().deliverEnvelope(ServerMessages::envelope(FREE_COIN_CMD, tabList()));
    // A single frame handles both messages, so the old layer is rewarded and removed in the same
    // pass.
    step();
    EXPECT_EQ(older->getParent(), nullptr) << "the newer list replaced the layer";
    older->release();
    ASSERT_NE(dynamic_cast<FreeCoinScene*>(layer()), nullptr);
    // One request means that the report went to the old layer alone; the new one, made in the same
    // frame, must not take it again.
    EXPECT_EQ(adRewardsAsked(), 1u);

    client.host().deliverChannelMessage(FreeCoinScene::kVideoAdsSelector, host::ChannelParams());
    step();
    EXPECT_EQ(adRewardsAsked(), 2u) << "the newer layer takes the next report";
}

// The helper's answers on screens that are not the log-in screen, the last row after the log-in
// screen has gone.
class PhoneHelperAnswersTest : public HostMessagesTestBed, public ::testing::WithParamInterface<Kind> {};

TEST_P(PhoneHelperAnswersTest, ActAtOnceOrAreDroppedAndLogged) {
    openScreen(GetParam());
    logIn();
    advance(1.0f);
    // For the LogIn row this shows that the accepted log-in has moved on to the lobby, so there,
    // too, no log-in screen is left to hear the answers.
    ASSERT_FALSE(runningSceneShows<NewLoginScene>());
    LogCapture log;
    PhoneHelper::sharedInstace()->getClientInfor();
    // Both answers arrive in one frame and fare differently: the device id is stored whatever
    // screen is up, while the sign-in error needs a log-in screen and is dropped with a line in
    // the log.
    client.host().deliverChannelMessage("receiveClientInfor", host::ChannelParams().add("deviceid", "dev-9"));
    client.host().deliverChannelMessage("receiveErrorGooglePlus",
                                        host::ChannelParams().add("err_description", "SIGN_IN_FAILED"));
    step();
    EXPECT_EQ(NewLoginController::getInstance()->getClientInfoObj()->getDeviceID(), "dev-9");
    EXPECT_TRUE(log.anyContains("PhoneHelper::receiveErrorGooglePlus: no log-in screen to tell; dropped"));
}

INSTANTIATE_TEST_SUITE_P(Table, PhoneHelperAnswersTest,
                         ::testing::Values(Kind::LogIn, Kind::Lobby, Kind::TablePlayed, Kind::SlotMachine,
                                           Kind::FreeCoins),
                         [](const ::testing::TestParamInfo<Kind>& info) { return nameOf(info.param); });

// The silent reconnect's wait hears only the log-in controller: whatever else the new connection
// brings first, it ends in the log-in's answer or, at its time-out, in the notice.
class ReconnectWaitTest : public SessionTestBed {
protected:
    // Leaves each test in the middle of a silent reconnect, with the connection back and the
    // log-in not yet answered. The first test below calls it again for each further message it
    // tries.
    void SetUp() override {
        openScreen(Kind::Lobby);
        logIn();
        reconnectSilently();
        ASSERT_TRUE(SessionOwner::getInstance()->isReconnecting());
    }
    static bool spinnerShown() { return screenUp()->getWaitingDialog()->isVisible(); }
};

TEST_F(ReconnectWaitTest, ANoticeAToastABannerOrAStoresRefusalBeforeTheLogInsAnswerLeaveItsWaitToItsTimeOut) {
    PaymentMessage refused;
    refused.set_command(VERIFY_PURCHASED);
    refused.mutable_verifypurchaseresponse()->set_issuccess(false);
    const struct {
        const char* name;
        std::function<void()> happen;
    } meanwhiles[] = {
        {"a notice", [this] { serverSends(SYSTEM_CMD, serverNotice(0, "Maintenance")); }},
        {"a toast", [this] { serverSends(SYSTEM_CMD, serverNotice(1, "Maintenance")); }},
        {"a banner", [this] { serverSends(SYSTEM_CMD, serverNotice(2, "Maintenance")); }},
        {"a store's refusal", [&] { serverSends(PAYMENT_CMD, refused); }},
    };
    for (const auto& meanwhile : meanwhiles) {
        SCOPED_TRACE(meanwhile.name);
        // googletest has already run SetUp for the first entry. The names are compared as
        // pointers, which is enough here since both sides come from the same list.
        if (meanwhile.name != meanwhiles[0].name) SetUp();
        meanwhile.happen();
        // 19 s into a wait of 20 the spinner must still be there. A message that ended the wait
        // would have hidden it, and the 1.5 s that follow take the wait to 20.5 s.
        advance(static_cast<float>(SessionOwner::kReconnectWaitSeconds) - 1.0f);
        EXPECT_TRUE(spinnerShown()) << "the message is shown and the spinner stays";
        EXPECT_EQ(shownNotice(), nullptr);
        advance(1.5f);
        EXPECT_FALSE(SessionOwner::getInstance()->isReconnecting());
        EXPECT_NE(shownNotice(), nullptr) << "the notice to the log-in screen";
        answerTheNotice(true);
        // The next entry starts with a new session owner, so nothing of the wait that just lapsed
        // carries over into it.
        SessionOwner::destroyInstance();
    }
}

TEST_F(ReconnectWaitTest, AnotherAreasDroppedAnswerLeavesItWaitingForTheLogInsAnswer) {
    SlotMachineMessage bare;
    // An answer without its data, which the slot machine's side drops. The wait belongs to the
    // log-in and must not take this for its own end.
    bare.set_command(SLM_GET_DATA);
    serverSends(SLOT_MACHINE_CMD, bare);
    EXPECT_TRUE(SessionOwner::getInstance()->isReconnecting());
    EXPECT_TRUE(spinnerShown());

    serverSends(LOGIN_CMD, AcceptedLogIn(kMyUserId).message());
    // The time-out passes after the accepted log-in. With the wait properly ended nothing happens;
    // otherwise the notice would now appear over a player who is logged in.
    advance(static_cast<float>(SessionOwner::kReconnectWaitSeconds) + 0.5f);
    EXPECT_FALSE(SessionOwner::getInstance()->isReconnecting());
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(shownNotice(), nullptr) << "logged in";
}

}  // namespace
