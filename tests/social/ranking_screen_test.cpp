/*
 * Checks the ranking screen by playing the server: it sends rankings by gold, chips or game, and
 * reads the titles, tabs, rows and own-rank panels that result. Requests and answers share one
 * command, and a single number in them tells the rankings apart: 0 for gold, 1 for chips,
 * otherwise a game id. Tests open the screen first, as the helpers work through its pointer, and
 * send the game list beforehand when they need the chooser. Several tests let answers arrive late
 * or not at all, to check that what is shown belongs to the latest choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/SceneTransition.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/social/NewDialogTopGame_1.h"
#include "scenes/social/NewLayerMyRankRich.h"
#include "scenes/social/NewLayerMyRankStrong.h"
#include "scenes/social/NewRankingScene.h"
#include "scenes/social/NewTopGameCell.h"
#include "scenes/social/NewTopGameList.h"
#include "scenes/social/NewTopRichCell.h"
#include "scenes/social/NewTopRichList.h"
#include "social/SocialTestBed.h"
#include "ui/DialogWaiting.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/UIEditTableView.h"
#include "ui/UIMoney.h"

using engine::TouchInjector;

namespace {

// Gold is sent as free money and chips as paid money. The zero defaults let a test give just rank
// and name when the amounts don't matter.
struct Rich {
    int rank;
    std::string name;
    long long gold = 0;
    long long chips = 0;
};
// The order matters for brace lists: after rank and name come level, win, lose, draw and quit.
struct Strong {
    int rank;
    std::string name;
    int level = 0;
    int win = 0;
    int lose = 0;
    int draw = 0;
    int quit = 0;
};

class RankingScreenTest : public SocialTestBed {
protected:
    // As the lobby opens it: a slide of 0.3 s, after which the screen asks for the gold ranking.
    NewRankingScene* openScreen(bool finishSlide = true) {
        // With finishSlide false the caller gets the screen in the middle of its slide, after a
        // single step. Otherwise 0.4 s pass, more than the 0.3 s slide, so the first request has
        // already been sent on return and shows up in the records.
        director()->replaceScene(NewRankingScene::scene(), engine::SceneTransition::slideInFromRight(0.3f));
        step();
        screen = runningScreen<NewRankingScene>();
        if (finishSlide) advance(0.4f);
        return screen;
    }

    void sendRich(int typeTop, const std::vector<Rich>& entries) {
        PlayerMessage answer;
        answer.set_command(GET_TOP_PLAYER);
        TopPlayerMessage* top = answer.mutable_topplayer();
        top->set_typetop(typeTop);
        // User ids just count up with the position, so they say nothing about who is who. The
        // tests put the player's own entry last and give its rank explicitly.
        int id = 1;
        for (const Rich& entry : entries) {
            FriendInfo* info = top->add_lstplayer();
            info->set_userid(id++);
            info->set_username(entry.name);
            info->set_rank(entry.rank);
            info->set_free_money(entry.gold);
            info->set_paid_money(entry.chips);
        }
        serverSendsPlayer(answer);
    }
    void sendStrong(int gameId, const std::vector<Strong>& entries) {
        PlayerMessage answer;
        answer.set_command(GET_TOP_PLAYER);
        TopPlayerMessage* top = answer.mutable_topplayer();
        // The game id goes into the same field that holds 0 or 1 for the rich rankings; the
        // entries go into the achievement list instead of the player list.
        top->set_typetop(gameId);
        int id = 1;
        for (const Strong& entry : entries) {
            GameAchievement* info = top->add_lstachievement();
            info->set_uid(id++);
            info->set_uname(entry.name);
            info->set_rank(entry.rank);
            info->set_level(entry.level);
            info->set_win(entry.win);
            info->set_lose(entry.lose);
            info->set_draw(entry.draw);
            info->set_quit(entry.quit);
        }
        serverSendsPlayer(answer);
    }
    void sendGameList(const std::vector<int>& ids) {
        PlayerMessage answer;
        answer.set_command(GET_LIST_GAME);
        // With no ids the loop does not run, so the answer goes out with the game list part unset,
        // not present and empty.
        for (int id : ids) answer.mutable_listgame()->add_gameids(id);
        serverSendsPlayer(answer);
    }
    // Lists what was asked for, in order: 0 for gold, 1 for chips or a game id. Comparing the
    // whole vector also catches requests sent twice.
    std::vector<int> topRequests() {
        std::vector<int> kinds;
        for (const PlayerMessage& sent : sentPlayerRequests(GET_TOP_PLAYER))
            kinds.push_back(sent.topplayer().typetop());
        return kinds;
    }

    void tapTab(int tag) {
        ASSERT_NE(screen->getTab(tag), nullptr);
        // One step is enough for the tap to take effect but not for a slide to finish, so callers
        // that need the chooser in place advance further.
        EXPECT_TRUE(TouchInjector::tap(screen->getTab(tag)));
        step();
    }
    std::string activeTabFrame(int tag) const {
        engine::Scale9Sprite* background =
            screen->getTab(tag)->getBackgroundSpriteForState(engine::ui::Control::State::Normal);
        // A tab without a background gives an empty string, which counts as not active.
        return background != nullptr ? background->getSpriteFrameName() : std::string();
    }
    // The tags of the tabs that show the active look.
    std::vector<int> activeTabs() const {
        std::vector<int> active;
        for (int tag : {NewRankingScene::kTagTopGame, NewRankingScene::kTagGold, NewRankingScene::kTagChip}) {
            // Despite its name, this is the frame a tab carries while it is the active one.
            if (activeTabFrame(tag) == "button_daigia_unselected.png") active.push_back(tag);
        }
        return active;
    }
    NewDialogTopGame_1* chooser() const {
        // Null once the chooser has been removed from the screen, also when the child with the tag
        // is of another type.
        return dynamic_cast<NewDialogTopGame_1*>(screen->getChildByTag(NewRankingScene::kTagChooser));
    }
    std::vector<NewUIGirdViewCell*> icons() const {
        return engine::NodeQuery::findAllByType<NewUIGirdViewCell>(chooser());
    }
    NewTopRichCell* richRow(int index) const {
        // Gives null when the table holds no cell for that row, as can happen to one scrolled out
        // of view. Callers check for that where it matters.
        return dynamic_cast<NewTopRichCell*>(screen->getRichList()->getTableView()->cellAtIndex(index));
    }
    NewTopGameCell* gameRow(int index) const {
        return dynamic_cast<NewTopGameCell*>(screen->getGameList()->getTableView()->cellAtIndex(index));
    }
    // What a row's rank reads: the badge's frame when it shows, else the number.
    template <class Row>
    static std::string rankShown(Row* row) {
        // Works for table rows and own-rank panels alike, since both offer the same two getters.
        // The badge is looked at first, so one left visible by mistake hides the number from the
        // test, which then fails. An empty string means that neither is shown.
        if (row->getBadge()->isVisible()) return row->getBadge()->getSpriteFrameName();
        return row->getRankNumber()->isVisible() ? row->getRankNumber()->getString() : std::string();
    }

    NewRankingScene* screen = nullptr;
};

}  // namespace

TEST_F(RankingScreenTest, TheGoldRankingIsShownAtOnceAndAskedForOnlyOnceTheSlideHasEnded) {
    openScreen(false);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTitle()->getString(), text("ĐẠI GIA GOLD"));
    // Comparing the whole list shows that gold is active and also that the other two tabs are not.
    EXPECT_EQ(activeTabs(), std::vector<int>{NewRankingScene::kTagGold});
    EXPECT_TRUE(seen(screen->getRichList()));
    EXPECT_FALSE(seen(screen->getGameList()));
    EXPECT_TRUE(topRequests().empty()) << "nothing before the slide has ended";
    EXPECT_EQ(firebase::Analytics::shared().screens().back().name, "Ranking Scene");

    advance(0.4f);
    // The single 0 means that the gold ranking was asked for once, after the slide.
    EXPECT_EQ(topRequests(), std::vector<int>{0});
    EXPECT_FALSE(seen(screen->getWaitingDialog()));
}

TEST_F(RankingScreenTest, ARichRankingShowsAllButTheOwnEntryWithBadgesAndTheOwnRankHighlighted) {
    openScreen();
    // Two entries hold rank 4: one is the player's own and is left out of the rows, the other is
    // row 3 and gets the highlight. The negative amount in the second entry is there for the check
    // of the sign below.
    sendRich(0, {{1, "A", 9000}, {2, "B", -8000}, {3, "C", 7000}, {4, "D", 6000}, {4, "Lan", 5000}});

    EXPECT_EQ(screen->getRichList()->getTableView()->getNumberOfCells(), 4) << "the own entry is no row";
    const char* ranks[] = {"icon_topdaigia_1.png", "icon_topdaigia_2.png", "icon_topdaigia_3.png", "4"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        NewTopRichCell* row = richRow(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(rankShown(row), ranks[i]);
        EXPECT_EQ(row->getHighlight()->isVisible(), i == 3) << "the row of the own rank 4";
        EXPECT_EQ(row->getMoney()->getIcon()->getSpriteFrameName(), "icon_gold_new.png");
    }
    EXPECT_EQ(richRow(1)->getMoney()->getLabel()->getString(), "8.000") << "no sign";
    EXPECT_EQ(rankShown(screen->getRichPanel()), "4");
    EXPECT_EQ(screen->getRichPanel()->getMoney()->getLabel()->getString(), "5.000") << "the player's own gold";
}

TEST_F(RankingScreenTest, TheChipTabAsksForTheChipRankingWhoseRowsShowChips) {
    openScreen();
    clearRecords();
    tapTab(NewRankingScene::kTagChip);
    EXPECT_EQ(topRequests(), std::vector<int>{1});
    EXPECT_EQ(screen->getTitle()->getString(), text("ĐẠI GIA CHIPS"));
    EXPECT_EQ(activeTabs(), std::vector<int>{NewRankingScene::kTagChip});
    EXPECT_EQ(taps(), 1u);

    // The first entry holds 9000 gold and 300 chips, so reading "300" proves that the chip amount
    // is used. The own entry carries 0 chips while the panel is expected to show 70, so the
    // panel's amount does not come from this answer.
    sendRich(1, {{2, "A", 9000, 300}, {2, "B", 1, 200}, {2, "Lan", 0, 0}});
    for (int i = 0; i < 2; ++i) {
        NewTopRichCell* row = richRow(i);
        EXPECT_EQ(row->getMoney()->getIcon()->getSpriteFrameName(), "icon_chip_new.png");
        EXPECT_TRUE(row->getHighlight()->isVisible()) << "both rows hold the own rank";
    }
    EXPECT_EQ(richRow(0)->getMoney()->getLabel()->getString(), "300");
    EXPECT_EQ(screen->getRichPanel()->getMoney()->getLabel()->getString(), "70") << "the player's own chips";
    EXPECT_EQ(screen->getRichPanel()->getMoney()->getIcon()->getSpriteFrameName(), "icon_chip_new.png");

    clearRecords();
    // The first tap switches tabs and the second hits the tab already shown; both must send a
    // request.
    tapTab(NewRankingScene::kTagGold);
    tapTab(NewRankingScene::kTagGold);
    EXPECT_EQ(topRequests(), (std::vector<int>{0, 0})) << "the tab shown asks again";
}

TEST_F(RankingScreenTest, ALateRichAnswerForTheOtherTabIsNotShown) {
    openScreen();
    // Switching to chips and back leaves requests for both rankings under way. The chip answer
    // then arrives last, although gold is on show.
    tapTab(NewRankingScene::kTagChip);
    tapTab(NewRankingScene::kTagGold);
    sendRich(0, {{1, "G", 9000}, {5, "Lan"}});
    sendRich(1, {{1, "C", 9000, 300}, {4, "Lan"}});
    EXPECT_EQ(screen->getTitle()->getString(), text("ĐẠI GIA GOLD"));
    EXPECT_EQ(screen->getRichList()->getTypeTopRich(), FREE_MONEY);
    EXPECT_EQ(richRow(0)->getMoney()->getIcon()->getSpriteFrameName(), "icon_gold_new.png");
    // The late answer gives the own rank as 4, so 5 shows that the panel ignored it along with the
    // list.
    EXPECT_EQ(rankShown(screen->getRichPanel()), "5");
}

TEST_F(RankingScreenTest, ALateAnswerForAGamePickedEarlierIsNotShownNowOrOnAScroll) {
    sendGameList({6, 10});
    openScreen();
    // Picks index 0 and then index 1, so game 6 is asked for first and game 10 is the one on show
    // when the answers come.
    for (int index : {0, 1}) {
        tapTab(NewRankingScene::kTagTopGame);
        advance(0.7f);
        ASSERT_EQ(icons().size(), 2u);
        EXPECT_TRUE(TouchInjector::tap(icons()[static_cast<size_t>(index)]));
        step();
    }
    ASSERT_EQ(screen->getTitle()->getString(), text("Mậu Binh"));
    std::vector<Strong> rows;
    // Twenty rows are meant to be more than fit at once, so that some cells are built only on
    // scrolling. That is where data from the wrong game would appear.
    for (int i = 0; i < 20; ++i) rows.push_back({i + 1, "M" + std::to_string(i)});
    rows.push_back({3, "Lan"});
    sendStrong(10, rows);
    // If this late answer were taken, the table would shrink to one row named "Late" and the own
    // rank would become 7.
    sendStrong(6, {{1, "Late"}, {7, "Lan"}});

    EXPECT_EQ(screen->getGameList()->getTableView()->getNumberOfCells(), 20);
    EXPECT_EQ(gameRow(0)->getNameLabel()->getString(), "M0");
    EXPECT_EQ(rankShown(screen->getStrongPanel()), "icon_topcaothu_3_small.png");
    UIEditTableView* table = screen->getGameList()->getTableView();
    table->setContentOffset(engine::Vec2(0, 0));  // scrolled to the end
    step();
    NewTopGameCell* last = gameRow(19);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getNameLabel()->getString(), "M19");
    // Row 2 has rank 3 and should be highlighted, but after the scroll its cell may no longer
    // exist; null is therefore accepted.
    EXPECT_TRUE(gameRow(2) == nullptr || gameRow(2)->getHighlight()->isVisible()) << "the own rank 3 of this game";
}

TEST_F(RankingScreenTest, AnotherGamePickedShowsAtOnceTheRankingKeptForItAndNoneUntilOneComes) {
    sendGameList({6, 10});
    openScreen();
    // A failed ASSERT in here ends the lambda, not the test, which then goes on with whatever is
    // shown.
    auto pick = [this](size_t index) {
        tapTab(NewRankingScene::kTagTopGame);
        advance(0.7f);
        ASSERT_EQ(icons().size(), 2u);
        EXPECT_TRUE(TouchInjector::tap(icons()[index]));
        step();
    };
    pick(0);
    std::vector<Strong> rows;
    for (int i = 0; i < 20; ++i) rows.push_back({i + 1, "S" + std::to_string(i)});
    // The own rank 30 lies beyond the twenty rows, and the own entry is not counted as a row.
    rows.push_back({30, "Lan"});
    sendStrong(6, rows);
    ASSERT_EQ(screen->getGameList()->getTableView()->getNumberOfCells(), 20);

    pick(1);
    EXPECT_EQ(screen->getGameList()->getTableView()->getNumberOfCells(), 0) << "none kept for Mậu Binh yet";
    sendStrong(10, {{1, "M0"}, {2, "M1"}, {3, "Lan"}});
    EXPECT_EQ(screen->getGameList()->getTableView()->getNumberOfCells(), 2);

    pick(0);  // its answer never comes
    // No answer is sent after this pick, so the rows have to come from what was kept when game 6
    // was first shown. The count alone would not prove it: the first and last names show that the
    // cells read the right data.
    UIEditTableView* table = screen->getGameList()->getTableView();
    EXPECT_EQ(table->getNumberOfCells(), 20) << "the ranking kept for the game picked";
    EXPECT_EQ(gameRow(0)->getNameLabel()->getString(), "S0");
    table->setContentOffset(engine::Vec2(0, 0));  // scrolled to the end
    step();
    NewTopGameCell* last = gameRow(19);
    ASSERT_NE(last, nullptr) << "no blank row";
    EXPECT_EQ(last->getNameLabel()->getString(), "S19");
}

TEST_F(RankingScreenTest, AnEmptyRankingEmptiesTheListAndLeavesTheOwnPanel) {
    openScreen();
    sendRich(0, {{1, "A"}, {7, "Lan"}});
    ASSERT_EQ(rankShown(screen->getRichPanel()), "7");
    // This answer has no own entry, hence no new rank to show, and the panel is expected to keep
    // 7.
    sendRich(0, {});
    EXPECT_EQ(screen->getRichList()->getTableView()->getNumberOfCells(), 0);
    EXPECT_EQ(rankShown(screen->getRichPanel()), "7");
}

TEST_F(RankingScreenTest, PickingAGameShowsItsBestPlayersUnderItsNameAndTheOwnPlaceBeside) {
    sendGameList({6, 10, 12});
    openScreen();
    clearRecords();
    tapTab(NewRankingScene::kTagTopGame);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_TRUE(topRequests().empty()) << "the chooser alone changes nothing";
    EXPECT_EQ(screen->getTitle()->getString(), text("ĐẠI GIA GOLD"));
    advance(0.7f);  // slid down, dim faded in
    ASSERT_EQ(icons().size(), 3u);
    EXPECT_EQ(icons()[2]->getNormalImage()->getSpriteFrameName(), "ic_game_catte.png") << "12 has no icon of its own";

    EXPECT_TRUE(TouchInjector::tap(icons()[1]));
    step();
    EXPECT_EQ(chooser(), nullptr) << "removed at once";
    // The cell index has to be translated through the game list: index 1 in 6, 10, 12 is game 10.
    EXPECT_EQ(topRequests(), std::vector<int>{10}) << "the game id at the picked index";
    EXPECT_EQ(screen->getTitle()->getString(), text("Mậu Binh"));
    EXPECT_EQ(activeTabs(), std::vector<int>{NewRankingScene::kTagTopGame});
    EXPECT_TRUE(seen(screen->getGameList()));
    EXPECT_TRUE(seen(screen->getStrongPanel()));
    EXPECT_FALSE(seen(screen->getRichList()));

    // The second entry has rank 9 but sits at index 1, so the rank shown must come from the
    // message and not from the position. Row values run from level at 0 to quit at 4: 12 and 1 for
    // the first entry.
    sendStrong(10, {{1, "Averyveryverylongname", 12, 30, 4, 2, 1}, {9, "B", 3}, {2, "Lan", 12345, 7, 8, 9, 10}});
    EXPECT_EQ(screen->getGameList()->getTableView()->getNumberOfCells(), 2);
    NewTopGameCell* first = gameRow(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNameLabel()->getString(), Utility::convertName("Averyveryverylongname", 10));
    EXPECT_EQ(first->getValue(0)->getString(), "12");
    EXPECT_EQ(first->getValue(4)->getString(), "1");
    EXPECT_EQ(rankShown(gameRow(1)), "9");

    NewLayerMyRankStrong* panel = screen->getStrongPanel();
    EXPECT_EQ(rankShown(panel), "icon_topcaothu_2_small.png");
    const float right = panel->getBoard()->getContentSize().width - 30;
    // The panel lists the figures in the reverse of the row order: quit 10, draw 9, lose 8, win 7
    // and level 12345.
    const char* values[] = {"10", "9", "8", "7", "12345"};
    for (int row = 0; row < NewLayerMyRankStrong::kRows; ++row) {
        engine::Label* value = panel->getValue(row);
        EXPECT_EQ(value->getString(), values[row]);
        // The label's centre plus half its width gives its right edge, which must lie 30 in from
        // the board's edge. The values run from one digit to five, so labels placed by a fixed
        // centre would not line up.
        EXPECT_FLOAT_EQ(value->getPositionX() + value->getContentSize().width / 2, right) << "right-aligned";
    }
}

TEST_F(RankingScreenTest, WhileTheChooserIsOpenATabTapOnlyClosesItAndATapOutsideSlidesItAway) {
    sendGameList({7});
    openScreen();
    tapTab(NewRankingScene::kTagTopGame);
    advance(0.7f);
    // The records are not cleared again below, so the last check covers both ways of closing the
    // chooser.
    clearRecords();

    tapTab(NewRankingScene::kTagChip);
    EXPECT_TRUE(topRequests().empty()) << "the chooser took the tap";
    EXPECT_EQ(screen->getTitle()->getString(), text("ĐẠI GIA GOLD"));
    ASSERT_NE(chooser(), nullptr) << "still sliding back";
    advance(0.4f);
    EXPECT_EQ(chooser(), nullptr);

    tapTab(NewRankingScene::kTagTopGame);
    tapTab(NewRankingScene::kTagTopGame);  // during the opening slide: closes it
    advance(0.4f);
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_EQ(engine::NodeQuery::findAllByType<NewDialogTopGame_1>(screen).size(), 0u);
    EXPECT_TRUE(topRequests().empty());
}

TEST_F(RankingScreenTest, AnIndexOutsideTheGameListAsksForNothing) {
    sendGameList({7, 10});
    openScreen();
    clearRecords();
    // Calls the handler directly, as no icon exists for these indices. With two games, 2 is the
    // first index past the end and -1 the nearest one before the start.
    for (int index : {-1, 2, 99}) screen->onTouchGameCellDialog(index);
    EXPECT_TRUE(topRequests().empty());
    EXPECT_EQ(screen->getTitle()->getString(), text("ĐẠI GIA GOLD"));
    EXPECT_FALSE(seen(screen->getGameList()));
}

TEST_F(RankingScreenTest, AnEmptyGameListOffersNoIcons) {
    sendGameList({});
    openScreen();
    tapTab(NewRankingScene::kTagTopGame);
    // The same wait as in the tests with icons, so an empty result is not just a matter of looking
    // too early.
    advance(0.7f);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_TRUE(icons().empty());
}

TEST_F(RankingScreenTest, TheBackKeyAndTheBackButtonSlideToTheLobbyFromTheLeft) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "key" : "button");
        openScreen();
        if (key) {
            TouchInjector::backKey();
        } else {
            EXPECT_TRUE(TouchInjector::tap(screen->getChildByTag(NewRankingScene::kTagBack)));
        }
        step();
        const engine::SceneChangeRecord& change = sceneChanges().back();
        EXPECT_EQ(change.transition.kind, engine::SceneTransition::Kind::SlideInFromLeft);
        // The slide back takes 0.3 s, which is why 0.4 s are enough for the lobby to be the
        // running screen.
        EXPECT_FLOAT_EQ(change.transition.duration, 0.3f);
        advance(0.4f);
        EXPECT_NE(runningScreen<NewMainScene>(), nullptr);
    }
}

// ---- the own-rank panels on their own ----

using RankPanelTest = RankingScreenTest;

// The suite name is an alias of the ranking fixture, so these tests get the same helpers but are
// reported as a suite of their own.
TEST_F(RankPanelTest, TheRankShowsAsABadgeForTheFirstThreeAndAsANumberOtherwise) {
    openScreen();
    NewLayerMyRankRich* rich = screen->getRichPanel();
    NewLayerMyRankStrong* strong = screen->getStrongPanel();
    const struct {
        int rank;
        std::string rich;
        std::string strong;
    } cases[] = {{1, "icon_topdaigia_1_small.png", "icon_topcaothu_1_small.png"},
                 {3, "icon_topdaigia_3_small.png", "icon_topcaothu_3_small.png"},
                 {4, "4", "4"},
                 {0, "1000+", "1000+"},
                 {-2, "-2", "-2"}};
    // The same two panels go through the ranks in turn, so the step from 3 to 4 also checks that
    // the badge is hidden again and the number takes its place. Rank 0 reads "1000+", while a
    // negative rank is printed as it is.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.rank);
        rich->checkRank(expected.rank);
        strong->checkRank(expected.rank);
        EXPECT_EQ(rankShown(rich), expected.rich);
        EXPECT_EQ(rankShown(strong), expected.strong);
    }
}

TEST_F(RankPanelTest, TheRichPanelShowsLargeBalancesInMillions) {
    openScreen();
    NewLayerMyRankRich* rich = screen->getRichPanel();
    // 2500000000 is more than a 32-bit int can hold, so the amount has to stay 64 bits wide on its
    // way to the label. It is shortened to millions with three decimals.
    rich->reset(5, 2500000000LL, FREE_MONEY);
    EXPECT_EQ(rich->getMoney()->getLabel()->getString(), "2.500M");
    // Exactly one billion is still written out in full, so the short form has to begin somewhere
    // above it.
    rich->reset(5, 1000000000LL, FREE_MONEY);
    EXPECT_EQ(rich->getMoney()->getLabel()->getString(), "1.000.000.000");
}
