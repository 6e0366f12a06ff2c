/*
 * Drives the lobby from outside with staged server messages, touches and passing time, then checks
 * its widgets, the requests it sends and the scene changes it causes. A test logs in first and
 * opens the main screen second; after that the lookups can reach the lobby through the bed's
 * `main` pointer. Staged answers travel in the same command envelopes as server traffic, so the
 * controllers receive them and pass the news to the screen. Sent requests pile up from the log-in
 * on, so a test that counts them clears the record just before the part it measures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "Controller/NewEventController/NewEventController.h"
#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Controller/NotificationCodes.h"
#include "Utils/Utility.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "firebase/Analytics.h"
#include "freemoney.pb.h"
#include "scenes/Main/PanelMyMoney.h"
#include "scenes/MainTestBed.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/rewards/FreeCoinScene.h"
#include "system.pb.h"

namespace {

// The singletons whose screen lists the lobby has to join when it opens and leave when it is
// released. One test walks this list twice, once for each half of that rule.
std::vector<Controller*> lobbyControllers() {
    return {NewLoginController::getInstance(), NewSlotMachineController::getInstance(),
            NewMiniPokerController::getInstance(), NewEventController::getInstance()};
}

// Compares addresses only and never reads through `screen`, so the question can still be asked
// after the scene has been replaced and destroyed.
bool lists(Controller* controller, const SceneBase* screen) {
    const std::vector<SceneBase*> screens = controller->getScreens();
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

// Reads the text found by type below the panel. The result is used without a null check, so the
// panel must hold a text node.
std::string moneyText(PanelMyMoney* panel) {
    return engine::NodeQuery::findByType<engine::ui::Text>(panel)->getString();
}

// Lookups and staged server answers for the lobby tests. The lookups go through `main`, so they
// are valid only once openMainScreen() has run.
class MainScreenTest : public MainTestBed {
protected:
    // Game icons are tagged with their game ids, which share numbers with these tags.
    engine::ui::Button* headerButton(int tag) const {
        // The event button's parent is the header that holds this row of buttons, so starting
        // there keeps game icons with equal tags out of the search. The cast gives null for an
        // absent tag or another widget type; callers assert on it before use.
        return dynamic_cast<engine::ui::Button*>(main->getEventButton()->getParent()->getChildByTag(tag));
    }
    // The two page-turning buttons are looked up below the background, not in a header, so
    // headerButton() would not reach them.
    engine::ui::Button* pageButton(int tag) const {
        return dynamic_cast<engine::ui::Button*>(main->getBackground()->getChildByTag(tag));
    }
    // The index must name an existing page; tests check the number of pages before they come here.
    engine::ui::Widget* page(long index) const { return main->getPageView()->getPage(index); }
    // Callers treat the order of the returned buttons as the slot order on the page, upper row
    // first and left to right.
    std::vector<engine::ui::Button*> iconsOn(long index) const {
        return engine::NodeQuery::findAllByType<engine::ui::Button>(page(index));
    }
    // Plays the server's settings answer. Its single flag decides whether the lobby shows the
    // event button.
    void sendGameSettings(bool events) {
        PlayerMessage answer;
        answer.set_command(GAME_SETTING);
        answer.mutable_settingmsg()->set_enableevent(events);
        serverSends(PLAYER_CMD, answer);
    }
    // `total` is the balance the panel must end on, not an amount to add: the change itself is
    // sent as 0, so the tests depend on the total alone. FREE_MONEY lands in the gold panel,
    // PAID_MONEY in the chip panel.
    void sendMoneyUpdate(MoneyType type, long long total) {
        SystemMessage update;
        update.set_command(UPDATE_MONEY);
        update.mutable_moneyresponse()->set_type(type);
        update.mutable_moneyresponse()->set_totalmoney(total);
        update.mutable_moneyresponse()->set_money(0);
        serverSends(SYSTEM_CMD, update);
    }
    // Carries no tab status, which gives a free-coin layer without tabs. That is enough for a test
    // that looks only at the layer's place in the lobby.
    void sendFreeCoinTabs() {
        FreeCoinMessage answer;
        answer.set_command(GET_LIST_FREE_MONEY_INFO);
        GetListFreeMoneyInfoRespone* tabs = answer.mutable_getlistfreemoneyresponse();
        tabs->set_maxvideoads(5);
        tabs->set_currentwatchedvideoads(0);
        tabs->set_timedelaywatchvideoads(0);
        serverSends(FREE_COIN_CMD, answer);
    }
};

}  // namespace

TEST_F(MainScreenTest, JoinsTheLobbysControllersAsksForBalancesAndFiguresAndLeavesThemWhenReleased) {
    logIn();
    // The log-in sends requests and may leave records of its own. Clearing both stores here makes
    // the counts of one below belong to the opening of the lobby.
    clearSent();
    firebase::Analytics::shared().clearRecords();

    const NewMainScene* screen = openMainScreen();

    ASSERT_NE(screen, nullptr);
    for (Controller* controller : lobbyControllers()) EXPECT_TRUE(lists(controller, screen));
    const std::vector<PlayerMessage> balances = sentPlayerRequests(GET_MONEY_PLAYER);
    // An assert rather than an expect, because the next line indexes the first element. The same
    // holds for the analytics record further down.
    ASSERT_EQ(balances.size(), 1u);
    EXPECT_EQ(balances[0].playerprofilerequest().userid(), kMyUserId);
    EXPECT_EQ(sentPlayerRequests(GET_SERVER_INFO).size(), 1u);
    ASSERT_EQ(firebase::Analytics::shared().screens().size(), 1u);
    EXPECT_EQ(firebase::Analytics::shared().screens()[0].name, "Main Menu Scene");
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(kMainSheet));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(kLayoutSheet));

    // From here on `screen` may point to a destroyed scene. It serves only as an address to look
    // for in the controllers' lists.
    director()->replaceScene(NewLoginScene::scene());
    step(2);

    for (Controller* controller : lobbyControllers()) EXPECT_FALSE(lists(controller, screen));
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(kLayoutSheet)) << "the main screen's own sheet goes with it";
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(kMainSheet)) << "the shared sheet stays for other screens";
}

TEST_F(MainScreenTest, HeadersSlideInWithPlaceholderCountsAndButtonsRightToLeftAndTheBalancesOfTheLogIn) {
    logIn(5000, 70);
    openMainScreen();

    EXPECT_EQ(main->getRoomCountText()->getString(), "12345");
    EXPECT_EQ(main->getOnlineCountText()->getString(), "12345");
    engine::Node* header = main->getRoomCountText()->getParent();
    EXPECT_FLOAT_EQ(header->getPositionY(), kHeight + 80) << "a header starts one own height above its place";
    // The header drops its own height of 80 during the entry and must then rest exactly at
    // kHeight.
    advance(NewMainScene::kHeaderEntrySeconds);
    EXPECT_FLOAT_EQ(header->getPositionY(), kHeight);

    // The right header is 400 wide, 80 high; each button 60 wide, a button and a quarter apart.
    const struct {
        // The step between neighbours is 60 * 1.25 = 75, so the row runs from the right as 355,
        // 280, 205, 130.
        int tag;
        float x;
    } buttons[] = {{NewMainScene::kTagMainScene_BtnSetting, 355},
                   {NewMainScene::kTagMainScene_BtnFriend, 280},
                   {NewMainScene::kTagMainScene_BtnRank, 205},
                   {NewMainScene::kTagMainScene_BtnEvent, 130}};
    for (const auto& expected : buttons) {
        SCOPED_TRACE(expected.tag);
        engine::ui::Button* button = headerButton(expected.tag);
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->getPositionX(), expected.x);
        // 40 is the middle of the 80 high header; the buttons sit 12 above it.
        EXPECT_FLOAT_EQ(button->getPositionY(), 40 + 12);
        EXPECT_FLOAT_EQ(button->getScale(), 0.95f);
    }
    EXPECT_FALSE(main->getEventButton()->isVisible()) << "hidden until game settings switch events on";

    // Both figures come from the log-in answer, as no balance message has been staged. Thousands
    // are grouped with a dot, so 5000 reads "5.000" while 70 stays as it is.
    EXPECT_EQ(moneyText(main->getGoldPanel()), "5.000");
    EXPECT_EQ(moneyText(main->getChipPanel()), "70");
    EXPECT_GT(main->getChipPanel()->getPositionY(), main->getGoldPanel()->getPositionY());
    auto* freeCoin =
        dynamic_cast<engine::ui::ControlButton*>(main->getChildByTag(NewMainScene::kTagMainScene_BtnFreeCoin));
    ASSERT_NE(freeCoin, nullptr);
    EXPECT_FLOAT_EQ(freeCoin->getPositionX(), kWidth / 2);
    EXPECT_FLOAT_EQ(freeCoin->getPositionY(), kHeight - 90.0f / 3);
}

TEST_F(MainScreenTest, GameListBecomesPagesOfSixIconsInTheServersOrderUpperRowFirst) {
    const struct {
        // The three lists cover the page arithmetic: 7 games spill one icon onto a second page, 6
        // fill one page without opening an empty second one, and 12 fill two. Their ids are not
        // all in ascending order, so a list sorted by the client would fail.
        std::vector<int> ids;
        std::vector<size_t> iconsPerPage;
    } cases[] = {
        {{7, 6, 8, 9, 10, 11, 17}, {6, 1}},
        {{7, 6, 8, 9, 10, 11}, {6}},
        {{6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 101}, {6, 6}},
    };
    logIn();
    openMainScreen();
    // The page view is 600 x 440: cells of 200 x 220.
    const engine::Vec2 slots[] = {{0, 220}, {200, 220}, {400, 220}, {0, 0}, {200, 0}, {400, 0}};
    for (const auto& list : cases) {
        SCOPED_TRACE(list.ids.size());
        // The lists go to the same open screen one after another, so the second and third also
        // prove that new pages replace the old ones instead of being added behind them.
        sendGameList(list.ids);

        ASSERT_EQ(main->getPageView()->getPages().size(), list.iconsPerPage.size());
        // Runs on across pages, whereas `slot` restarts on each. In the first list the second
        // page's only icon has index 6 and slot 0: id 17, name "button 6", position (0, 220).
        size_t index = 0;
        for (size_t p = 0; p < list.iconsPerPage.size(); ++p) {
            const std::vector<engine::ui::Button*> icons = iconsOn(static_cast<long>(p));
            ASSERT_EQ(icons.size(), list.iconsPerPage[p]);
            for (size_t slot = 0; slot < icons.size(); ++slot, ++index) {
                engine::ui::Button* icon = icons[slot];
                EXPECT_EQ(icon->getTag(), list.ids[index]);
                EXPECT_EQ(icon->getName(), "button " + std::to_string(index));
                EXPECT_EQ(icon->getTitleText(), "Index " + std::to_string(index));
                EXPECT_EQ(icon->getNormalPicture().getName(), Utility::getGamePath(list.ids[index]));
                EXPECT_EQ(icon->getPosition(), slots[slot]);
            }
        }
    }
}

TEST_F(MainScreenTest, AnEmptyListBuildsNoPagesAtStartAndKeepsTheOldPagesLater) {
    logIn();
    openMainScreen();
    engine::ui::PageView* pages = main->getPageView();
    EXPECT_TRUE(pages->getPages().empty());
    // Both buttons accept the touch even with no page to turn to, and the index must stay at -1,
    // its value for an empty view.
    EXPECT_TRUE(engine::TouchInjector::tap(pageButton(NewMainScene::kTagMainScene_BtnNext)));
    EXPECT_TRUE(engine::TouchInjector::tap(pageButton(NewMainScene::kTagMainScene_BtnPrevious)));
    EXPECT_EQ(pages->getCurrentPageIndex(), -1);

    sendGameList({7, 11});
    ASSERT_EQ(pages->getPages().size(), 1u);
    // An empty answer must not wipe a lobby that already has games: the page with its two icons
    // stays.
    sendGameList({});

    ASSERT_EQ(pages->getPages().size(), 1u);
    EXPECT_EQ(iconsOn(0).size(), 2u);
}

// The log-in asks for the list once; its answer lost, the lobby would have no game to open.
TEST_F(MainScreenTest, ALobbyWithNoGameListAsksAgainUntilOneComesAndThenNoMore) {
    logIn();
    openMainScreen();
    // Drops the request made by the log-in, leaving only what the lobby asks for by itself.
    clearSent();

    advance(9.5f);
    EXPECT_TRUE(sentPlayerRequests(GET_LIST_GAME).empty()) << "a slow answer is not asked for twice";
    // Brings the wait to 10.5 seconds. The first repeat therefore falls between 9.5 and 10.5
    // seconds, and just one is sent in that time.
    advance(1.0f);
    EXPECT_EQ(sentPlayerRequests(GET_LIST_GAME).size(), 1u);

    sendGameList({7, 11});
    clearSent();
    // Long enough for further repeats at that pace, so silence here shows that the arrival of a
    // list ended the asking.
    advance(30.0f);
    EXPECT_TRUE(sentPlayerRequests(GET_LIST_GAME).empty());
    EXPECT_EQ(main->getPageView()->getPages().size(), 1u);
}

// A silent reconnect's log-in answer is heard on the lobby: its balances, and the list it lacks.
TEST_F(MainScreenTest, ALogInAnsweredOnTheLobbyShowsItsBalancesAndAsksForAMissingGameList) {
    logIn(5000, 70);
    openMainScreen();
    // Well short of the wait after which a lobby without games asks by its own timer, so the
    // request counted below can be put down to the log-in answer.
    advance(1.0f);
    reconnectSilently();
    clearSent();

    serverSends(LOGIN_CMD, AcceptedLogIn(kMyUserId).freeMoney(1050000).paidMoney(90).message());

    EXPECT_EQ(moneyText(main->getGoldPanel()), "1.050.000");
    EXPECT_EQ(moneyText(main->getChipPanel()), "90");
    EXPECT_EQ(sentPlayerRequests(GET_LIST_GAME).size(), 1u);

    // The second round differs in one thing, that the lobby now has its games. The balances must
    // still follow the log-in answer, but the list request must not be sent.
    sendGameList({7});
    reconnectSilently();
    clearSent();
    serverSends(LOGIN_CMD, AcceptedLogIn(kMyUserId).freeMoney(1060000).paidMoney(90).message());
    EXPECT_TRUE(sentPlayerRequests(GET_LIST_GAME).empty()) << "a lobby with its games asks for none";
    EXPECT_EQ(moneyText(main->getGoldPanel()), "1.060.000");
}

TEST_F(MainScreenTest, PageButtonsTurnOnePageAndDoNothingPastTheEnds) {
    logIn();
    openMainScreen();
    // Twelve games make two pages, the fewest on which both a real turn and a press past either
    // end can be tried.
    sendGameList({6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 101});
    engine::ui::PageView* pages = main->getPageView();
    ASSERT_EQ(pages->getCurrentPageIndex(), 0);

    engine::TouchInjector::tap(pageButton(NewMainScene::kTagMainScene_BtnPrevious));
    // The index is read only after the turn has had its full time. The expected path is 0, 0, 1,
    // 1, 0, which also rules out wrapping round at the ends.
    advance(engine::ui::PageView::TURN_SECONDS);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);

    engine::TouchInjector::tap(pageButton(NewMainScene::kTagMainScene_BtnNext));
    advance(engine::ui::PageView::TURN_SECONDS);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);

    engine::TouchInjector::tap(pageButton(NewMainScene::kTagMainScene_BtnNext));
    advance(engine::ui::PageView::TURN_SECONDS);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);

    engine::TouchInjector::tap(pageButton(NewMainScene::kTagMainScene_BtnPrevious));
    advance(engine::ui::PageView::TURN_SECONDS);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
}

TEST_F(MainScreenTest, ServerFiguresAndTheEventsSwitchUpdateTheHeaders) {
    logIn();
    openMainScreen();

    PlayerMessage figures;
    figures.set_command(GET_SERVER_INFO);
    figures.mutable_getserverinfo()->set_totalroom(12);
    figures.mutable_getserverinfo()->set_totaluser(34567);
    // The figures replace the placeholder counts that the headers open with.
    serverSends(PLAYER_CMD, figures);
    EXPECT_EQ(main->getRoomCountText()->getString(), "12");
    EXPECT_EQ(main->getOnlineCountText()->getString(), "34567") << "a plain number, no separators";

    sendGameSettings(true);
    EXPECT_TRUE(main->getEventButton()->isVisible());
    sendGameSettings(false);
    EXPECT_FALSE(main->getEventButton()->isVisible());
}

TEST_F(MainScreenTest, BalancesAndMoneyUpdatesAtTheLimitsLandOnTheirTargets) {
    // Each value is used as start and as target, 36 pairs in all, including equal ones. Going from
    // LLONG_MIN to LLONG_MAX gives a difference that does not fit in a long long, and 2147483648
    // is one more than INT_MAX, so a count that passes through int or subtracts carelessly misses
    // its target.
    const long long limits[] = {0, LLONG_MAX, LLONG_MIN, INT_MAX, INT_MIN, 2147483648LL};
    logIn(0, 0);
    openMainScreen();
    for (long long from : limits) {
        for (long long to : limits) {
            // Sets both panels to the start value at once, so the next two messages move each of
            // them from a known balance.
            sendBalances(from, from);
            sendMoneyUpdate(FREE_MONEY, to);
            sendMoneyUpdate(PAID_MONEY, to);
            // Gives the gold panel's count ample time to end; only the final text matters here.
            // The expected text comes from the same formatter for both panels, so this test is
            // about the value reached and not about the format.
            step(120);
            EXPECT_EQ(moneyText(main->getGoldPanel()), Utility::convertGold(to, true)) << from << " -> " << to;
            EXPECT_EQ(moneyText(main->getChipPanel()), Utility::convertGold(to, true)) << from << " -> " << to;
        }
    }
}

TEST_F(MainScreenTest, BalanceAnswersSetBothAtOnceAndMoneyUpdatesMoveOnlyThePanelOfTheirType) {
    logIn(5000, 70);
    openMainScreen();
    PanelMyMoney* gold = main->getGoldPanel();
    PanelMyMoney* chips = main->getChipPanel();

    sendBalances(9000, 120);
    // A balance answer is shown without counting, so both texts are final before any step has run.
    EXPECT_FALSE(gold->isCounting());
    EXPECT_EQ(moneyText(gold), "9.000");
    EXPECT_EQ(moneyText(chips), "120");

    sendMoneyUpdate(FREE_MONEY, 20000);
    EXPECT_TRUE(gold->isCounting()) << "gold counts to the new balance";
    EXPECT_EQ(moneyText(chips), "120");
    // Thirty steps are enough for the count from 9000 to 20000 to finish. The chip text is read
    // without any step, because chips do not count.
    step(30);
    EXPECT_EQ(moneyText(gold), "20.000");

    sendMoneyUpdate(PAID_MONEY, 450);
    EXPECT_FALSE(chips->isCounting()) << "chips jump";
    EXPECT_EQ(moneyText(chips), "450");
    EXPECT_EQ(moneyText(gold), "20.000");
}

TEST_F(MainScreenTest, LogOutDeletesTheRoomControllerBeforeTheLogInScreenSlidesInFromTheLeft) {
    logIn();
    openMainScreen();
    // Creating a game's controller is what makes the core controller's instance exist; without it
    // the check after the log-out would prove nothing.
    NewCatteController::create();
    ASSERT_TRUE(NewGameCoreController::hasInstance());

    NewLoginController::getInstance()->notification(kNewNotify_Logout, nullptr);

    EXPECT_FALSE(NewGameCoreController::hasInstance()) << "gone before the log-in screen is even made";
    // Taken after the notification and before the step: the controller is already gone at this
    // point, and the step must add exactly one scene change.
    const size_t changes = sceneChanges().size();
    step();
    ASSERT_EQ(sceneChanges().size(), changes + 1);
    EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::SlideInFromLeft);
    EXPECT_FLOAT_EQ(sceneChanges().back().transition.duration, 0.3f);
    // Lets the 0.3 second slide play out. The extra step then completes the change, so that only
    // the log-in screen is running.
    advance(0.3f);
    step();
    EXPECT_NE(runningScreen<NewLoginScene>(), nullptr);
    EXPECT_EQ(runningScreen<NewMainScene>(), nullptr);
    EXPECT_FALSE(NewGameCoreController::hasInstance()) << "the departing lobby makes no new room controller";
}

TEST_F(MainScreenTest, DailyRewardOpensItsDialogAndEachFreeCoinAnswerReplacesTheOverlay) {
    logIn();
    openMainScreen();

    NewLoginController::getInstance()->notification(kNewNotify_DailyReward, nullptr);
    EXPECT_NE(main->getChildByTag(SceneBase::kTagDailyReward), nullptr);

    sendFreeCoinTabs();
    // The same answer twice: a lobby that merely added a layer per answer would end up with two
    // overlays.
    sendFreeCoinTabs();
    std::vector<FreeCoinScene*> overlays = engine::NodeQuery::findAllByType<FreeCoinScene>(main);
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0]->getParent(), main);
    EXPECT_EQ(overlays[0]->getTag(), NewMainScene::kTagMainScene_FreeCoin);
    EXPECT_EQ(overlays[0]->getLocalZOrder(), NewMainScene::kZOrderFreeCoin);
    EXPECT_EQ(runningScreen<NewMainScene>(), main) << "an overlay, not a scene change";
}
