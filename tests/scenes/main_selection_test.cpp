/*
 * Checks what follows when the player picks something in the lobby: a game, an event, the shop, a
 * header shortcut, the avatar or another language. The fixture logs in, opens the screen and
 * clears recorded requests and analytics, so each test sees only the results of its own choice. A
 * card game must lead to a room controller and a room-list request, while the slot machine and
 * mini poker leave the existing room controller alone and ask for their own data. Since an
 * unanswered choice blocks the next, loops over games must wait it out between rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Controller/NewEventController/NewEventController.h"
#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NewGameCoreController/NewGameCaoController/NewGameCaoController.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"
#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Controller/NotificationCodes.h"
#include "common.pb.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "event.pb.h"
#include "firebase/Analytics.h"
#include "freemoney.pb.h"
#include "minigames/minipoker/NewMiniPokerScene.h"
#include "minigames/slotmachine/NewSlotMachineScene.h"
#include "minipoker.pb.h"
#include "scenes/Main/PanelMyMoney.h"
#include "scenes/Main/PanelSettingGame.h"
#include "scenes/MainTestBed.h"
#include "scenes/rewards/NewGameEventScene.h"
#include "scenes/social/MyFriendScene.h"
#include "scenes/social/NewInfoScene.h"
#include "scenes/social/NewRankingScene.h"
#include "shop/ShopScene.h"
#include "slotmachine.pb.h"
#include "system.pb.h"
#include "ui/DialogWaiting.h"
#include "ui/LayerPushMess.h"

namespace {

using Transition = engine::SceneTransition::Kind;

// The room-list request inside whatever game message carries it.
const CommonMessage* commonMessageIn(const DravoMessage& envelope) {
    // ListFields returns only the fields that are set, so the search goes through the parts this
    // envelope really carries and needs no list of game message types.
    std::vector<const google::protobuf::FieldDescriptor*> areas;
    envelope.GetReflection()->ListFields(envelope, &areas);
    for (const google::protobuf::FieldDescriptor* area : areas) {
        // Reflection's GetMessage may only be used on message fields, so plain ones such as
        // numbers have to be skipped first.
        if (area->type() != google::protobuf::FieldDescriptor::TYPE_MESSAGE) continue;
        const google::protobuf::Message& game = envelope.GetReflection()->GetMessage(envelope, area);
        const google::protobuf::FieldDescriptor* common = game.GetDescriptor()->FindFieldByName("commonMsg");
        // Not every message type has a commonMsg field, hence the null check. HasField is needed
        // as well, because GetMessage on an unset field returns a default instance that would look
        // like an empty request.
        if (common != nullptr && game.GetReflection()->HasField(game, common)) {
            return dynamic_cast<const CommonMessage*>(&game.GetReflection()->GetMessage(game, common));
        }
    }
    return nullptr;
}

bool lists(Controller* controller, const SceneBase* screen) {
    const std::vector<SceneBase*> screens = controller->getScreens();
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

// Every test starts on a freshly opened lobby with known balances. main is replaced each time
// openMainScreen runs, so widgets taken from an earlier screen must not be used after it.
class MainSelectionTest : public MainTestBed {
protected:
    static constexpr long long kGold = 12345678;

    void SetUp() override {
        logIn(kGold, 50);
        openMainScreen();
        clearSent();
        firebase::Analytics::shared().clearRecords();
    }
    bool spinnerShown() const { return main->getWaitingDialog()->isVisible(); }
    void expectSlideTo(Transition kind) {
        // The change is recorded when a frame runs, not when the choice is made, so one frame must
        // pass before the list is read.
        step();
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its
        // own checks.
        ASSERT_FALSE(sceneChanges().empty());
        EXPECT_EQ(sceneChanges().back().transition.kind, kind);
        EXPECT_FLOAT_EQ(sceneChanges().back().transition.duration, 0.3f);
        // Lets the transition run its full length, so that callers can ask for the running screen
        // straight afterwards.
        advance(0.3f);
    }
    // A choice left unanswered frees itself after its time-out, so that the next one goes out.
    void outwaitChoice() { advance(NewMainScene::kGameChoiceSeconds); }
    std::string lastSelectGameLabel() const {
        const auto& events = firebase::Analytics::shared().events();
        // The placeholder tells a choice that logged nothing from one that logged an event. The
        // checks below are EXPECT because a fatal ASSERT cannot be used in a function that returns
        // a value.
        if (events.empty()) return "<none>";
        EXPECT_EQ(events.back().name, "Select Game");
        EXPECT_EQ(events.back().parameterName, "Click");
        return events.back().parameterValue;
    }
};

}  // namespace

// Games 6 and 7 share a controller class, as do 12 and 13, so the class alone cannot tell them
// apart; the controller's game id and the message type of the request must match the choice too.
TEST_F(MainSelectionTest, ACardGameGetsItsRoomControllerWithTheScreenOnItAndTheGoldRoomListIsAskedFor) {
    const struct {
        int gameId;
        std::function<bool(NewGameCoreController*)> isItsController;
    } cases[] = {
        {11, [](NewGameCoreController* c) { return dynamic_cast<NewCatteController*>(c) != nullptr; }},
        {7, [](NewGameCoreController* c) { return dynamic_cast<NewTienLenController*>(c) != nullptr; }},
        {6, [](NewGameCoreController* c) { return dynamic_cast<NewTienLenController*>(c) != nullptr; }},
        {10, [](NewGameCoreController* c) { return dynamic_cast<NewMauBinhController*>(c) != nullptr; }},
        {12, [](NewGameCoreController* c) { return dynamic_cast<NewGameCaoController*>(c) != nullptr; }},
        {13, [](NewGameCoreController* c) { return dynamic_cast<NewGameCaoController*>(c) != nullptr; }},
        {17, [](NewGameCoreController* c) { return dynamic_cast<NewThreePairController*>(c) != nullptr; }},
    };
    for (const auto& choice : cases) {
        SCOPED_TRACE(choice.gameId);
        // The previous round's choice is never answered, so without this wait the next one would
        // be dropped. Clearing afterwards also removes anything sent in the meantime.
        outwaitChoice();
        clearSent();

        main->afterTouchGameCell(choice.gameId);

        NewGameCoreController* room = NewGameCoreController::getInstance();
        EXPECT_TRUE(choice.isItsController(room));
        EXPECT_TRUE(lists(room, main));
        EXPECT_EQ(room->getGameID(), choice.gameId);
        // The copy must be kept in a variable, since commonMessageIn returns a pointer into one of
        // these envelopes.
        const std::vector<DravoMessage> requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].msgtype(), choice.gameId);
        const CommonMessage* request = commonMessageIn(requests[0]);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->command(), GET_LIST_ROOM);
        EXPECT_EQ(request->getlistroom().roomtype(), FREE_MONEY);
        EXPECT_EQ(request->getlistroom().userfreemoney(), kGold);
        // The request is for the free-money room list, so only that balance goes along and the
        // paid one must stay unset, not be sent as 0.
        EXPECT_FALSE(request->getlistroom().has_userpaidmoney());
        EXPECT_EQ(lastSelectGameLabel(), Utility::getGameName_NEW(choice.gameId));
        EXPECT_FALSE(spinnerShown());
    }
}

TEST_F(MainSelectionTest, AGameWithoutItsOwnControllerGoesToTheRoomControllerThatExists) {
    // Game 12 creates the controller that game 101 must then reuse: the instance stays the same
    // and only its game id changes from 12 to 101.
    main->afterTouchGameCell(12);
    NewGameCoreController* cao = NewGameCoreController::getInstance();
    outwaitChoice();
    clearSent();

    main->afterTouchGameCell(101);

    EXPECT_EQ(NewGameCoreController::getInstance(), cao);
    EXPECT_EQ(cao->getGameID(), 101);
}

TEST_F(MainSelectionTest, SlotMachineAndMiniPokerShowTheSpinnerAskForTheirDataAndKeepTheRoomController) {
    // A card game comes first so that there is a room controller to keep. Its pointer and its id
    // of 11 are compared again after each choice below.
    main->afterTouchGameCell(11);
    NewGameCoreController* catte = NewGameCoreController::getInstance();
    const struct {
        int gameId;
        std::function<bool(const DravoMessage&)> asksForData;
    } cases[] = {
        {14,
         [](const DravoMessage& m) { return m.has_slotmachinemsg() && m.slotmachinemsg().command() == SLM_GET_DATA; }},
        {16, [](const DravoMessage& m) { return m.has_minipokermsg() && m.minipokermsg().command() == MP_GET_DATA; }},
    };
    for (const auto& choice : cases) {
        SCOPED_TRACE(choice.gameId);
        outwaitChoice();
        // Nothing answers the data request, so the spinner is hidden by hand; otherwise the second
        // round would find it still showing from the first.
        main->disableWaitingDialog();
        clearSent();

        main->afterTouchGameCell(choice.gameId);

        EXPECT_TRUE(spinnerShown());
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].msgtype(), choice.gameId);
        EXPECT_TRUE(choice.asksForData(sent()[0]));
        EXPECT_EQ(NewGameCoreController::getInstance(), catte);
        EXPECT_EQ(catte->getGameID(), 11);
        EXPECT_EQ(lastSelectGameLabel(), "") << "the name table has no entry for it";
    }
}

// One choice blocks all others until an answer, the time-out or a lost connection frees it. Each
// way of ending the wait is a function that runs between a blocked tap and one that must go out
// again.
TEST_F(MainSelectionTest, AChoiceSendsOnceUntilItsWaitEnds) {
    const struct {
        const char* way;
        std::function<void()> endWait;
    } ways[] = {
        {"a server notice",
         [this] {
             SystemMessage notice;
             notice.set_command(SERVER_MESSAGE);
             notice.mutable_infomsg()->mutable_info()->add_lang("Phòng đã đầy");
             serverSends(SYSTEM_CMD, notice);
         }},
        {"its time-out", [this] { outwaitChoice(); }},
        {"a lost connection",
         [this] {
             client.host().deliverDisconnected();
             // The frame between the loss and the new connection lets the screen notice that it
             // was disconnected before sending is possible again.
             step();
             client.connect();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // A new screen for each way keeps the wait left by the last choice of one round from
        // blocking the first choice of the next.
        openMainScreen();
        clearSent();

        main->afterTouchGameCell(7);
        // The same game again and then a different one: both must be dropped, not queued or sent
        // in place of the first.
        main->afterTouchGameCell(7);
        main->afterTouchGameCell(11);
        ASSERT_EQ(sent().size(), 1u) << "quick taps on card games send the first choice only";
        EXPECT_EQ(sent()[0].msgtype(), 7);
        // The tap on game 11 must not have swapped the controller either, or the answer for game 7
        // would meet the wrong one.
        EXPECT_NE(dynamic_cast<NewTienLenController*>(NewGameCoreController::getInstance()), nullptr);
        // Halfway through the time-out the block must still hold, and it must also cover games
        // that take the other route, such as 14.
        advance(NewMainScene::kGameChoiceSeconds / 2);
        main->afterTouchGameCell(14);
        EXPECT_EQ(sent().size(), 1u);

        way.endWait();
        clearSent();
        main->afterTouchGameCell(10);
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].msgtype(), 10);
    }
}

TEST_F(MainSelectionTest, TappingAGameIconChoosesItsGame) {
    // The icons exist only once a list has arrived. Each is tagged with its game id, so 17 finds
    // its button whatever its place on the page.
    sendGameList({7, 11, 17});
    engine::ui::Widget* page = main->getPageView()->getPage(0);
    ASSERT_NE(page, nullptr);
    auto* threePair = dynamic_cast<engine::ui::Button*>(page->getChildByTag(17));
    ASSERT_NE(threePair, nullptr);

    EXPECT_TRUE(engine::TouchInjector::tap(threePair));

    EXPECT_NE(dynamic_cast<NewThreePairController*>(NewGameCoreController::getInstance()), nullptr);
    EXPECT_EQ(NewGameCoreController::getInstance()->getGameID(), 17);
}

TEST_F(MainSelectionTest, TheEventsButtonWaitsForTheListWhichHidesTheSpinnerBeforeTheEventsScreenSlidesIn) {
    PlayerMessage settings;
    settings.set_command(GAME_SETTING);
    settings.mutable_settingmsg()->set_enableevent(true);
    serverSends(PLAYER_CMD, settings);
    // The header is still sliding in when the screen opens, so its button is given time to reach
    // its place before the tap.
    advance(NewMainScene::kHeaderEntrySeconds);
    clearSent();

    EXPECT_TRUE(engine::TouchInjector::tap(main->getEventButton()));

    EXPECT_TRUE(spinnerShown());
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_TRUE(sent()[0].has_eventmsg());
    EXPECT_EQ(sent()[0].eventmsg().command(), GET_LIST_EVENT);

    // The controller's notification is raised directly, standing for the arrival of the event list
    // without building a server message.
    NewEventController::getInstance()->notification(kNewNotify_Event_List, nullptr);
    // Checked before any frame runs: the spinner must be hidden by the notification itself, not as
    // a side effect of leaving the screen.
    EXPECT_FALSE(spinnerShown());
    expectSlideTo(Transition::SlideInFromRight);
    EXPECT_NE(runningScreen<NewGameEventScene>(), nullptr);
}

TEST_F(MainSelectionTest, SlotMachineAndMiniPokerDataOpenTheirScreensFromTheRight) {
    NewSlotMachineController::getInstance()->notification(kNewNotify_SlotMachine_GetData, nullptr);
    expectSlideTo(Transition::SlideInFromRight);
    EXPECT_NE(runningScreen<NewSlotMachineScene>(), nullptr);

    // The first notification has left the lobby, so a new one must be open to hear the second.
    openMainScreen();
    NewMiniPokerController::getInstance()->notification(kNewNotify_MiniPoker_GetData, nullptr);
    expectSlideTo(Transition::SlideInFromRight);
    EXPECT_NE(runningScreen<NewMiniPokerScene>(), nullptr);
}

// The tabs open as an overlay once the answer comes, so the request alone must not cover the lobby
// with the spinner.
TEST_F(MainSelectionTest, TheFreeCoinButtonAsksForTheTabsWithoutASpinner) {
    auto* freeCoin =
        dynamic_cast<engine::ui::ControlButton*>(main->getChildByTag(NewMainScene::kTagMainScene_BtnFreeCoin));
    ASSERT_NE(freeCoin, nullptr);

    EXPECT_TRUE(engine::TouchInjector::tap(freeCoin));

    ASSERT_EQ(sent().size(), 1u);
    ASSERT_TRUE(sent()[0].has_freecoinmsg());
    EXPECT_EQ(sent()[0].freecoinmsg().command(), GET_LIST_FREE_MONEY_INFO);
    EXPECT_FALSE(spinnerShown());
}

TEST_F(MainSelectionTest, EitherBalanceOpensTheShopOverTheScreen) {
    for (PanelMyMoney* balance : {main->getGoldPanel(), main->getChipPanel()}) {
        EXPECT_TRUE(engine::TouchInjector::tap(balance));

        std::vector<ShopScene*> shops = engine::NodeQuery::findAllByType<ShopScene>(main);
        // Nothing here closes the first shop, so finding just one after the second tap means that
        // shops do not pile up.
        ASSERT_EQ(shops.size(), 1u);
        EXPECT_EQ(shops[0]->getParent(), main);
        EXPECT_EQ(runningScreen<NewMainScene>(), main);
    }
}

TEST_F(MainSelectionTest, HeaderShortcutsOpenTheSettingsPanelTheRankingAndTheFriends) {
    advance(NewMainScene::kHeaderEntrySeconds);
    engine::Node* header = main->getEventButton()->getParent();

    engine::TouchInjector::tap(header->getChildByTag(NewMainScene::kTagMainScene_BtnSetting));
    EXPECT_TRUE(main->getPanelSetting()->isOpen());
    // Exactly one event is expected because the fixture cleared the log, so this check has to come
    // before the other shortcuts are tapped.
    ASSERT_EQ(firebase::Analytics::shared().events().size(), 1u);
    EXPECT_EQ(firebase::Analytics::shared().events()[0].name, "Main Setting Button");
    EXPECT_EQ(firebase::Analytics::shared().events()[0].parameterValue, "Main Setting Button");
    main->getPanelSetting()->dismiss();
    // The settings panel fades out over time; waiting for it keeps the panel from getting in the
    // way of the next tap.
    advance(PanelSettingGame::kFadeSeconds);

    engine::TouchInjector::tap(header->getChildByTag(NewMainScene::kTagMainScene_BtnRank));
    expectSlideTo(Transition::SlideInFromRight);
    EXPECT_NE(runningScreen<NewRankingScene>(), nullptr);

    openMainScreen();
    advance(NewMainScene::kHeaderEntrySeconds);
    // The button is looked up again from main, as the header taken at the start belongs to a
    // screen that has since been replaced.
    engine::TouchInjector::tap(
        main->getEventButton()->getParent()->getChildByTag(NewMainScene::kTagMainScene_BtnFriend));
    // Unlike the ranking, which slides, the friends screen moves in over the lobby, so the
    // expected transition differs.
    expectSlideTo(Transition::MoveInFromRight);
    EXPECT_NE(runningScreen<MyFriendScene>(), nullptr);
}

TEST_F(MainSelectionTest, ATouchThatBeganOnTheAvatarOpensTheProfileWhereverItEnds) {
    const engine::Vec2 avatar = engine::TouchInjector::worldCentre(main->getAvatar());

    // The two halves mirror each other: down outside and up on the avatar must do nothing, while
    // down on it and up 300 away in both directions must open the profile.
    engine::TouchInjector::touchDown(avatar + engine::Vec2(300, 300));
    engine::TouchInjector::touchUp(avatar);
    step();
    EXPECT_EQ(runningScreen<NewMainScene>(), main) << "a touch that began elsewhere does nothing";

    engine::TouchInjector::touchDown(avatar);
    engine::TouchInjector::touchUp(avatar + engine::Vec2(300, 300));
    expectSlideTo(Transition::SlideInFromRight);
    EXPECT_NE(runningScreen<NewInfoScene>(), nullptr);
}

TEST_F(MainSelectionTest, ALanguageChangeReloadsTheTableShowsTheToastInTheNewLanguageAndRebuildsTheIcons) {
    sendGameList({7, 11});
    // Looks the icon up anew on each call, because the reload replaces the buttons and a kept
    // pointer could dangle. A width of -1 stands for a missing icon and cannot match a real size.
    auto iconSize = [this] {
        auto* icon = dynamic_cast<engine::ui::Button*>(main->getPageView()->getPage(0)->getChildByTag(7));
        return icon != nullptr ? icon->getContentSize().width : -1.0f;
    };
    // The two languages' icons differ in size, so the width shows which sheet a button was built
    // from. Checking it beforehand proves that the later value is a change.
    ASSERT_FLOAT_EQ(iconSize(), kEnglishIconSize);
    // The new language must be stored before onReload, which is given no argument and has to find
    // the choice in the settings.
    engine::Settings::getInstance()->setInteger(LanguageHelper::kLanguageIndexKey, VN);

    main->onReload();
    step();

    std::vector<std::string> toasts;
    for (engine::Label* toast : engine::NodeQuery::findAllByType<engine::Label>(main->getLayerMessage())) {
        toasts.push_back(toast->getString());
    }
    // Comparing the whole list checks the wording and also that exactly one toast appears.
    EXPECT_EQ(toasts, std::vector<std::string>{"Bạn đã chuyển qua ngôn ngữ Tiếng Việt"})
        << "in the table of the new language";
    EXPECT_FLOAT_EQ(iconSize(), kVietnameseIconSize);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("New_Icon_Game/vn/icon_game_vn.plist"));
    // The old language's sheet must be unloaded too, or each switch would leave another set of
    // icons in memory.
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("New_Icon_Game/en/icon_game_en.plist"));
}
