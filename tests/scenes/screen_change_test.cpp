/*
 * Drives whole screens with injected touches and delivered server messages, then checks which
 * screen runs, how many scene changes were made and which sprite frames are cached.
 * ScreenChangeTestBed opens a screen, logs a player in and can lose the connection; the test
 * classes derived from it decide the order of inputs. Two tables are cross products of small
 * enums, so a new way out or a new late answer is multiplied into rows by itself. Change counts
 * are taken before the inputs and compared after them, and inputs meant for one frame are given
 * with no step between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Controller/LoginFixtures.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "dravo.pb.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Text.h"
#include "event.pb.h"
#include "games/GameTable.h"
#include "games/NewBoardListScene.h"
#include "login.pb.h"
#include "minigames/minipoker/NewMiniPokerScene.h"
#include "minigames/slotmachine/NewSlotMachineScene.h"
#include "minipoker.pb.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/Main/PanelSettingGame.h"
#include "scenes/ScreenTestBed.h"
#include "scenes/SessionOwner.h"
#include "scenes/lobby/Login_res.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/rewards/NewGameEventScene.h"
#include "scenes/social/MyFriendScene.h"
#include "scenes/social/NewInfoScene.h"
#include "scenes/social/NewRankingScene.h"
#include "shop/ShopScene.h"
#include "slotmachine.pb.h"
#include "support/AcceptedLogIn.h"
#include "support/BuildFolders.h"
#include "ui/DialogWaiting.h"
#include "ui/New_main_scene_res.h"
#include "ui/kTagNewDialog_Button.h"

// Several roads asking for the next screen in one frame or one slide: the way to the log-in screen
// wins, is built once and keeps its sheet; the player's own second tap asks for nothing; a late
// answer opens nothing over what the player has moved on to.

namespace {

using engine::TouchInjector;

enum class Screen { Friends, Ranking, Profile, Events, RoomList, SlotMachine, MiniPoker, Lobby };

// Holds a lookup function instead of a node, because the rows are made before the test body has
// opened a screen. The name becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
struct WayOut {
    const char* name;
    Screen screen;
    // The control that leaves the screen (on the lobby, that opens another one).
    std::function<engine::Node*(SceneBase*)> control;
};

// Searches the whole tree under root and returns the first button of either kind with the tag, or
// null. Tags are plain integers that other nodes may carry too, which is why the type is checked
// as well.
engine::Node* taggedControl(engine::Node* root, int tag) {
    for (engine::Node* node : engine::NodeQuery::findAllByType<engine::Node>(root)) {
        const bool control = dynamic_cast<engine::ui::Button*>(node) != nullptr ||
                             dynamic_cast<engine::ui::ControlButton*>(node) != nullptr;
        if (control && node->getTag() == tag) return node;
    }
    return nullptr;
}

// Builds a fresh table on each call. The same rows serve the parameterised test, which runs them
// all, and control(), which picks one by name.
std::vector<WayOut> waysOut() {
    return {
        {"FriendsBack", Screen::Friends, [](SceneBase* s) { return taggedControl(s, MyFriendScene::kTagBack); }},
        {"RankingBack", Screen::Ranking, [](SceneBase* s) { return s->getChildByTag(NewRankingScene::kTagBack); }},
        {"ProfileBack", Screen::Profile, [](SceneBase* s) { return s->getChildByTag(NewInfoScene::kTagBack); }},
        {"EventsBack", Screen::Events,
         [](SceneBase* s) { return s->getChildByTag(NewGameEventScene::kTagBackButton); }},
        {"RoomListBack", Screen::RoomList, [](SceneBase* s) { return taggedControl(s, NewBoardListScene::kTagBack); }},
        {"RoomListTitle", Screen::RoomList,
         [](SceneBase* s) -> engine::Node* {
             // The title is recognised by taking touches, not by a tag. The first touch-enabled
             // text wins, so another one placed before it in the room list would be tapped
             // instead.
             for (engine::ui::Text* text : engine::NodeQuery::findAllByType<engine::ui::Text>(s)) {
                 if (text->isTouchEnabled()) return text;
             }
             return nullptr;
         }},
        {"SlotMachineBack", Screen::SlotMachine,
         [](SceneBase* s) { return taggedControl(s, NewSlotMachineScene::SLOT_BTN_BACK); }},
        {"MiniPokerBack", Screen::MiniPoker,
         [](SceneBase* s) { return taggedControl(s, NewMiniPokerScene::MINI_POKER_BTN_BACK); }},
        {"LobbyFriends", Screen::Lobby,
         [](SceneBase* s) { return taggedControl(s, NewMainScene::kTagMainScene_BtnFriend); }},
        {"LobbyRanking", Screen::Lobby,
         [](SceneBase* s) { return taggedControl(s, NewMainScene::kTagMainScene_BtnRank); }},
        {"LobbyAvatar", Screen::Lobby, [](SceneBase* s) { return dynamic_cast<NewMainScene*>(s)->getAvatar(); }},
    };
}

// Finds a control by its row's name. A name that is not in the table gives null, just as a control
// absent from the screen does, so callers have to check the result before tapping.
engine::Node* control(const std::string& name, SceneBase* screen) {
    for (const WayOut& way : waysOut()) {
        if (name == way.name) return way.control(screen);
    }
    return nullptr;
}

// Every screen built from the build's placeholder art, for a logged-in player.
class ScreenChangeTestBed : public ScreenTestBed {
protected:
    ScreenChangeTestBed() {
        // The search path goes in before the sheets, whose names are relative and are looked up
        // through it.
        engine::FileUtils::getInstance()->addSearchPath(BuildFolders::artFolder(), true);
        for (const char* sheet : {"Buttons/Buttton.plist", "Image/General.plist", "Image/dialog.plist",
                                  "New_Dialog/dialog.plist", "New_Main_Scene/main_scene.plist"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
        login_fixtures::giveClientInfo();
    }

    // Builds a new scene on each call. The room list also needs a room controller with a game
    // type, so that case changes shared state before it builds its scene.
    static engine::Scene* sceneOf(Screen screen) {
        switch (screen) {
            case Screen::Friends:
                return MyFriendScene::scene();
            case Screen::Ranking:
                return NewRankingScene::scene();
            case Screen::Profile:
                return NewInfoScene::scene();
            case Screen::Events:
                return NewGameEventScene::scene();
            case Screen::RoomList:
                // The list of a chosen game, whose name is its title.
                GameTable::createRoomController(TL_CMD)->setGameType(TL_CMD);
                return NewBoardListScene::scene();
            case Screen::SlotMachine:
                return NewSlotMachineScene::scene();
            case Screen::MiniPoker:
                return NewMiniPokerScene::scene();
            case Screen::Lobby:
                return NewMainScene::scene();
        }
        // Reached only with a value outside the enum. The switch has no default, so a compiler
        // that warns about unhandled enumerators can point out a new one.
        return nullptr;
    }
    // The screen is run and stepped before the log-in is accepted, so the answer reaches a screen
    // that is already up. The closing second gives what the answer starts on that screen time to
    // settle.
    void openLoggedIn(engine::Scene* scene) {
        director()->runWithScene(scene);
        step();
        client.connect();
        serverSends(LOGIN_CMD, AcceptedLogIn(kMyUserId).message());
        advance(1.0f);
    }

    // Looks among the running scene's children for the first one that is a SceneBase. Null means
    // that nothing runs or that the running scene has no such child.
    static SceneBase* screenUp() {
        engine::Scene* running = director()->getRunningScene();
        if (running == nullptr) return nullptr;
        for (engine::Node* child : running->getChildren()) {
            if (auto* screen = dynamic_cast<SceneBase*>(child)) return screen;
        }
        return nullptr;
    }
    // Looks through the whole running scene for a node of the given type, at any depth. With no
    // scene running the answer is false, not a crash.
    template <class Kind>
    static bool runningSceneShows() {
        engine::Scene* running = director()->getRunningScene();
        return running != nullptr && engine::NodeQuery::findByType<Kind>(running) != nullptr;
    }
    // Gives null when the notice is absent, when it is hidden and when it has no OK button, so one
    // check by the caller covers all three. It searches below the current screen, so a screen has
    // to be up.
    static engine::Node* noticeOk() {
        engine::Node* notice = engine::NodeQuery::findByTag(screenUp(), SceneBase::kTagNoticeToLogin);
        if (notice == nullptr || !notice->isVisible()) return nullptr;
        return engine::NodeQuery::findByTag(notice, static_cast<int>(kTagNewDialog_Button::Ok));
    }
    static bool hasFrame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
    }
    void loseTheConnection() {
        client.host().deliverDisconnected();
        step();
        advance(1.0f);  // the notice has grown in
    }
    void sendLogOut(int times) {
        LoginMessage logout;
        logout.set_command(LOGOUT);
        // All the answers are queued before the single step below, which is what puts them in one
        // frame. A step inside the loop would give each answer a frame of its own and test
        // something else.
        for (int i = 0; i < times; ++i) client.host().deliverEnvelope(ServerMessages::envelope(LOGIN_CMD, logout));
        step();
    }

    // The player ends on one log-in screen with its sheet, and nothing else is asked of him.
    void expectOneLogInScreen(size_t changesBefore) {
        // A second is enough for the change to the log-in screen to finish, so the checks look at
        // the screen that stays.
        advance(1.0f);
        EXPECT_TRUE(runningSceneShows<NewLoginScene>());
        // The comparison is exact on purpose: no change at all fails like a second log-in screen
        // does. It works only if the caller took its count before giving the inputs.
        EXPECT_EQ(sceneChanges().size(), changesBefore + 1) << "one change";
        EXPECT_TRUE(hasFrame(TexturePacker::Login_res::btn_guest_normal)) << "the log-in sheet is in the cache";
        EXPECT_FALSE(SessionOwner::getInstance()->isNoticeUp());
        // Any leftover timer that fires within these thirty seconds and takes the player elsewhere
        // is caught by the check that follows.
        advance(30.0f);
        EXPECT_TRUE(runningSceneShows<NewLoginScene>());
    }
};

// The order of the two inputs, the first one named coming first. In two of the orders the way out
// is the back key instead of the screen's own control.
enum class Order { OkThenWayOut, WayOutThenOk, BackKeyThenOk, OkThenBackKey };

struct NoticeRow {
    WayOut wayOut;
    Order order;
};

// The enumerator's value is the index into the names, so both have to be kept in the same order
// and a new enumerator needs its name at the same place. The other nameOf overloads work the same
// way.
const char* nameOf(Order order) {
    static const char* const names[] = {"OkThenWayOut", "WayOutThenOk", "BackKeyThenOk", "OkThenBackKey"};
    return names[static_cast<int>(order)];
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, where a
// struct without it would be printed as raw bytes.
void PrintTo(const NoticeRow& row, std::ostream* os) { *os << row.wayOut.name << ", " << nameOf(row.order); }

// Pairs each way out with each order: 11 ways and 4 orders make 44 rows.
std::vector<NoticeRow> noticeRows() {
    std::vector<NoticeRow> rows;
    for (const WayOut& way : waysOut()) {
        for (Order order : {Order::OkThenWayOut, Order::WayOutThenOk, Order::BackKeyThenOk, Order::OkThenBackKey}) {
            rows.push_back({way, order});
        }
    }
    return rows;
}

class NoticeAndAWayOutTest : public ScreenChangeTestBed, public ::testing::WithParamInterface<NoticeRow> {};

TEST_P(NoticeAndAWayOutTest, InOneFrameEndOnTheLogInScreenBuiltOnce) {
    const NoticeRow row = GetParam();
    openLoggedIn(sceneOf(row.wayOut.screen));
    loseTheConnection();
    // Both controls are found before the first touch. After it the screen may already have begun
    // to leave, and a lookup then could give another result.
    engine::Node* ok = noticeOk();
    ASSERT_NE(ok, nullptr) << "the notice to the log-in screen is up";
    engine::Node* wayOut = row.wayOut.control(screenUp());
    ASSERT_NE(wayOut, nullptr);
    const size_t changesBefore = sceneChanges().size();

    // Two fingers within one frame: nothing runs between them.
    switch (row.order) {
        case Order::OkThenWayOut:
            EXPECT_TRUE(TouchInjector::tap(ok));
            EXPECT_TRUE(TouchInjector::tap(wayOut)) << "the answered notice takes no more touches";
            break;
        case Order::WayOutThenOk:
            // The results of these taps are left unchecked: the row does not care which of the two
            // is taken, only that the player ends on one log-in screen.
            TouchInjector::tap(wayOut);
            TouchInjector::tap(ok);
            break;
        case Order::BackKeyThenOk:
            TouchInjector::backKey();
            TouchInjector::tap(ok);
            break;
        case Order::OkThenBackKey:
            // The tap on OK has to be taken here, because nothing came before it that could have
            // answered the notice or started a change.
            EXPECT_TRUE(TouchInjector::tap(ok));
            TouchInjector::backKey();
            break;
    }
    step(2);
    expectOneLogInScreen(changesBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, NoticeAndAWayOutTest, ::testing::ValuesIn(noticeRows()),
                         [](const ::testing::TestParamInfo<NoticeRow>& info) {
                             // Gives names such as FriendsBack_OkThenWayOut. GoogleTest requires
                             // them to be unique within the suite, which holds because no two rows
                             // share both parts.
                             return std::string(info.param.wayOut.name) + "_" + nameOf(info.param.order);
                         });

class LogInScreenAgainTest : public ScreenChangeTestBed {};

// The player is on the log-in screen and gets another one, so the leaving and the arriving screen
// use the same sheet. The frame check in expectOneLogInScreen therefore shows that the one that
// left did not take the sheet away from the one that stays.
TEST_F(LogInScreenAgainTest, TwoLogOutAnswersInOneReadBringOneLogInScreenWithItsSheet) {
    director()->runWithScene(NewLoginScene::scene());
    step();
    client.connect();
    const size_t changesBefore = sceneChanges().size();
    sendLogOut(2);
    expectOneLogInScreen(changesBefore);
}

TEST_F(LogInScreenAgainTest, TheNoticeAnsweredOnTheLogInScreenKeepsItsSheet) {
    director()->runWithScene(NewLoginScene::scene());
    step();
    client.connect();
    loseTheConnection();
    engine::Node* ok = noticeOk();
    ASSERT_NE(ok, nullptr);
    const size_t changesBefore = sceneChanges().size();
    EXPECT_TRUE(TouchInjector::tap(ok));
    // The back key comes in the same frame as the tap on OK, so the notice is answered twice. Both
    // answers together may bring one change.
    TouchInjector::backKey();
    step(2);
    expectOneLogInScreen(changesBefore);
}

// The player's own second tap in the same frame asks for nothing: one lobby (or friends screen) is
// built, and the one kept has its sheet.
TEST_F(LogInScreenAgainTest, TwoTapsInOneFrameMakeOneChangeAndKeepTheSheets) {
    // The controls are a function of the screen because the loop builds a new screen for each
    // case. The arrived check is a function too, since it has to look at the scene running after
    // the taps.
    struct Case {
        const char* name;
        Screen screen;
        std::function<std::vector<engine::Node*>(SceneBase*)> controls;
        std::function<bool()> arrived;
    };
    // In each case the first tap decides. Ranking then friends has to end on the ranking screen,
    // and the reverse order on the friends screen, so a rule that favoured one screen would fail
    // one of the two.
    const Case cases[] = {
        {"friends, back twice", Screen::Friends,
         [](SceneBase* s) {
             return std::vector<engine::Node*>{control("FriendsBack", s), control("FriendsBack", s)};
         },
         [] { return runningSceneShows<NewMainScene>(); }},
        {"lobby, ranking then friends", Screen::Lobby,
         [](SceneBase* s) {
             return std::vector<engine::Node*>{control("LobbyRanking", s), control("LobbyFriends", s)};
         },
         [] { return runningSceneShows<NewRankingScene>(); }},
        {"lobby, friends then ranking", Screen::Lobby,
         [](SceneBase* s) {
             return std::vector<engine::Node*>{control("LobbyFriends", s), control("LobbyRanking", s)};
         },
         [] { return runningSceneShows<MyFriendScene>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The session owner is a singleton that outlives a scene. Dropping it keeps the session
        // state of one case from reaching the next.
        SessionOwner::destroyInstance();
        director()->replaceScene(sceneOf(c.screen));
        step();
        client.connect();
        serverSends(LOGIN_CMD, AcceptedLogIn(kMyUserId).message());
        advance(DialogWaiting::kDefaultSeconds + 1.0f);  // the friend list's spinner has gone
        const size_t changesBefore = sceneChanges().size();
        // The range expression is evaluated once, so both controls are looked up before the first
        // tap. With no step in the loop, both taps fall in one frame.
        for (engine::Node* control : c.controls(screenUp())) {
            // A missing control ends the whole test here, including the cases not yet run.
            ASSERT_NE(control, nullptr);
            TouchInjector::tap(control);
        }
        step(2);
        advance(1.0f);
        EXPECT_TRUE(c.arrived()) << "the first tap's screen";
        EXPECT_EQ(sceneChanges().size(), changesBefore + 1) << "one change";
        // This is the case that ends in the lobby, so it is the one in which the lobby's frames
        // have to be there.
        if (c.screen == Screen::Friends) {
            EXPECT_TRUE(hasFrame(TexturePacker::New_main_scene_res::bg_main)) << "the lobby's sheet is in the cache";
        }
    }
}

// ---- late answers on the lobby ----

enum class Answer { Events, SlotMachine, MiniPoker, RoomList };
// What the player does once the first wait has lapsed. StillWaiting is the counter-example, where
// the answer comes in time and has to open its screen; without it, a lobby that ignored all
// answers would pass.
enum class MovedOn { ShopConfirmation, Settings, Dialog, AnotherWait, StillWaiting };

struct LateRow {
    Answer answer;
    MovedOn movedOn;
};

const char* nameOf(Answer answer) {
    static const char* const names[] = {"Events", "SlotMachine", "MiniPoker", "RoomList"};
    return names[static_cast<int>(answer)];
}
const char* nameOf(MovedOn movedOn) {
    static const char* const names[] = {"ShopConfirmation", "Settings", "Dialog", "AnotherWait", "StillWaiting"};
    return names[static_cast<int>(movedOn)];
}

void PrintTo(const LateRow& row, std::ostream* os) { *os << nameOf(row.answer) << ", " << nameOf(row.movedOn); }

// Four answers times five ways of moving on make 20 rows.
std::vector<LateRow> lateRows() {
    std::vector<LateRow> rows;
    for (Answer answer : {Answer::Events, Answer::SlotMachine, Answer::MiniPoker, Answer::RoomList}) {
        for (MovedOn movedOn : {MovedOn::ShopConfirmation, MovedOn::Settings, MovedOn::Dialog, MovedOn::AnotherWait,
                                MovedOn::StillWaiting}) {
            rows.push_back({answer, movedOn});
        }
    }
    return rows;
}

class LateAnswerOnTheLobbyTest : public ScreenChangeTestBed, public ::testing::WithParamInterface<LateRow> {
protected:
    // Null when another screen is up, since the cast of a different SceneBase fails. The test
    // relies on that to tell whether the lobby stayed.
    NewMainScene* lobby() { return dynamic_cast<NewMainScene*>(screenUp()); }
    // Goes through the lobby, so the lobby has to be up. The result is null while the shop is
    // closed.
    ShopScene* shop() { return dynamic_cast<ShopScene*>(lobby()->getChildByTag(SceneBase::kTagShop)); }

    // Starts the wait for the given answer. The events go through a real tap on their button,
    // while a game's choice is handed to the lobby directly by its command.
    void ask(Answer answer) {
        switch (answer) {
            case Answer::Events:
                TouchInjector::tap(lobby()->getEventButton());
                break;
            case Answer::SlotMachine:
                lobby()->afterTouchGameCell(SLOT_MACHINE_CMD);
                break;
            case Answer::MiniPoker:
                lobby()->afterTouchGameCell(MINI_POKER_CMD);
                break;
            case Answer::RoomList:
                lobby()->afterTouchGameCell(TL_CMD);
                break;
        }
        step();
    }
    // How long the lobby waits for this answer. The test goes half a second beyond it, so the
    // value has to match the wait that ask() starts.
    static float waitOf(Answer answer) {
        return answer == Answer::Events ? static_cast<float>(DialogWaiting::kDefaultSeconds)
                                        : NewMainScene::kGameChoiceSeconds;
    }
    void serverAnswers(Answer answer) {
        switch (answer) {
            case Answer::Events: {
                EventMessage events;
                events.set_command(GET_LIST_EVENT);
                // Calling the mutable accessor marks the submessage as present even though it
                // stays empty. The mini-games' answers below are made the same way.
                events.mutable_getevents();
                serverSends(EVENT_CMD, events);
                break;
            }
            case Answer::SlotMachine: {
                SlotMachineMessage data;
                data.set_command(SLM_GET_DATA);
                data.mutable_getdatamsg();
                serverSends(SLOT_MACHINE_CMD, data);
                break;
            }
            case Answer::MiniPoker: {
                MiniPokerMessage data;
                data.set_command(MP_GET_DATA);
                data.mutable_getdatamsg();
                serverSends(MINI_POKER_CMD, data);
                break;
            }
            case Answer::RoomList:
                serverSends(TL_CMD, ServerMessages::roomList(FREE_MONEY, 3, 1000));
                break;
        }
    }
    static bool shows(Answer answer) {
        switch (answer) {
            case Answer::Events:
                return runningSceneShows<NewGameEventScene>();
            case Answer::SlotMachine:
                return runningSceneShows<NewSlotMachineScene>();
            case Answer::MiniPoker:
                return runningSceneShows<NewMiniPokerScene>();
            case Answer::RoomList:
                return runningSceneShows<NewBoardListScene>();
        }
        return false;
    }
    // Another wait than the answer's own: a mini-game's data, or the events for the events' own.
    static Answer otherThan(Answer answer) {
        // The result differs from the argument for each value: SlotMachine gives MiniPoker, and
        // the other three give SlotMachine. The test can therefore tell the late answer from the
        // awaited one by the screen it opens.
        return answer == Answer::SlotMachine ? Answer::MiniPoker : Answer::SlotMachine;
    }
    void moveOn(MovedOn movedOn, Answer answer) {
        switch (movedOn) {
            case MovedOn::ShopConfirmation:
                lobby()->eventShop();
                // Lets the shop finish sliding in before its cash-out handler is called. That call
                // raises the confirmation which stillCovered() later looks for by tag.
                advance(ShopScene::kSlideSeconds);
                shop()->onTouchUpItem_CashOut("012345678", "50000", "p1");
                break;
            case MovedOn::Settings:
                TouchInjector::tap(taggedControl(lobby(), NewMainScene::kTagMainScene_BtnSetting));
                break;
            case MovedOn::Dialog:
                // This kind of server notice comes up as a dialog under the lobby's kTagError,
                // where stillCovered() looks for it.
                serverSends(SYSTEM_CMD, serverNotice(0, "Maintenance at noon"));
                break;
            case MovedOn::AnotherWait:
                ask(otherThan(answer));
                break;
            case MovedOn::StillWaiting:
                break;
        }
        step();
    }
    // Tells whether what the player moved on to is still there. It dereferences the lobby for the
    // settings and the dialog, so the caller first makes sure that the lobby is up.
    bool stillCovered(MovedOn movedOn) {
        switch (movedOn) {
            case MovedOn::ShopConfirmation:
                return shop() != nullptr &&
                       engine::NodeQuery::findByTag(shop(), ShopScene::kTagConfirmCashOut) != nullptr;
            case MovedOn::Settings:
                return lobby()->getPanelSetting()->isOpen();
            case MovedOn::Dialog:
                return lobby()->getChildByTag(SceneBase::kTagError) != nullptr;
            // The other two ways put nothing on the lobby that could be looked for. A second wait
            // is checked by its own answer, and the row still waiting returns before it gets here.
            default:
                return true;
        }
    }
};

TEST_P(LateAnswerOnTheLobbyTest, OpensNothingOverWhatThePlayerMovedOnTo) {
    const LateRow row = GetParam();
    openLoggedIn(NewMainScene::scene());
    ASSERT_NE(lobby(), nullptr);
    ask(row.answer);
    // Half a second past the wait makes the answer late. The row still waiting skips this, so its
    // answer arrives while the wait is on.
    if (row.movedOn != MovedOn::StillWaiting) advance(waitOf(row.answer) + 0.5f);
    moveOn(row.movedOn, row.answer);

    serverAnswers(row.answer);
    // Time for a screen wrongly opened by the late answer to appear before the checks.
    advance(1.0f);

    if (row.movedOn == MovedOn::StillWaiting) {
        EXPECT_TRUE(shows(row.answer)) << "the answer of the wait still on opens its screen";
        return;
    }
    ASSERT_NE(lobby(), nullptr) << "the lobby stays";
    EXPECT_TRUE(stillCovered(row.movedOn));
    if (row.movedOn == MovedOn::AnotherWait) {
        // An example: the events are asked for and their wait lapses, then the slot machine is
        // chosen. The events' answer opens nothing, and the slot machine's data still opens its
        // screen, so the late answer has not used up the newer wait.
        const Answer awaited = otherThan(row.answer);
        serverAnswers(awaited);
        advance(1.0f);
        EXPECT_TRUE(shows(awaited)) << "the screen asked for last opens";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LateAnswerOnTheLobbyTest, ::testing::ValuesIn(lateRows()),
                         [](const ::testing::TestParamInfo<LateRow>& info) {
                             return std::string(nameOf(info.param.answer)) + "_" + nameOf(info.param.movedOn);
                         });

}  // namespace
