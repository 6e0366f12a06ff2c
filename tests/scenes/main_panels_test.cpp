/*
 * Tests three lobby panels on a running scene: the money display, the online counters and the game
 * list. The two number panels share a pattern: an update with effect rolls the text towards a
 * target over several frames, a new target completes the roll in progress, and an update without
 * effect sets the text at once. The tests step the frames by hand and look at both getters and
 * texts, since the two can differ. The game list is built from the ids sent after login and
 * reports taps and closing through its delegate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/Text.h"
#include "scenes/Main/GameCellDelegate.h"
#include "scenes/Main/GameListView.h"
#include "scenes/Main/PanelMyMoney.h"
#include "scenes/Main/PanelUserOnline.h"
#include "scenes/MainTestBed.h"
#include "ui/Main_scene_res.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"
#include "ui/UIEditTableView.h"

namespace {

// The panels on a running screen of their own, with the lobby's sheets in the cache.
class LobbyPanelTest : public MainTestBed {
protected:
    void SetUp() override {
        screen = engine::Layer::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(screen);
        // The step lets the scene change take effect. The sheets are cached before a test creates
        // a panel, because panels find their frames by name.
        director()->replaceScene(scene);
        step();
        TexturePacker::Main_scene_res::addSpriteFramesToCache();
    }
    template <class Panel>
    Panel* place(Panel* panel) {
        screen->addChild(panel);
        return panel;
    }
    static std::string shown(engine::Node* panel) {
        return engine::NodeQuery::findByType<engine::ui::Text>(panel)->getString();
    }

    engine::Layer* screen = nullptr;
};

using MoneyPanelTest = LobbyPanelTest;

}  // namespace

TEST_F(MoneyPanelTest, ACountMovesEveryFrameTowardsTheTargetAndEndsExactlyOnIt) {
    // maxFrames bounds the length of a roll. A difference of 1000 and one of 1000000000000 both
    // have to finish within 19 frames, so the step grows with the difference. A small one may take
    // a frame per unit, as with the 10 frames from 1000 to 1010, and equal amounts still get one
    // frame.
    const struct {
        long long from;
        long long to;
        size_t maxFrames;
    } cases[] = {
        {1000, 2000, 19}, {2000, 1000, 19}, {1000, 1010, 10}, {0, -5, 5}, {5, 5, 1}, {0, 1000000000000LL, 19},
    };
    for (const auto& count : cases) {
        SCOPED_TRACE(testing::Message() << count.from << " -> " << count.to);
        PanelMyMoney* panel = place(PanelMyMoney::create(count.from, FREE_MONEY));

        panel->updateMoneyWithEffect(count.to);
        std::vector<long long> seen;
        // The cap of 40 keeps a count that does not end from hanging the test; the check after the
        // loop fails instead.
        for (int frame = 0; frame < 40 && panel->isCounting(); ++frame) {
            step();
            seen.push_back(panel->getMoney());
        }

        EXPECT_FALSE(panel->isCounting()) << "the count ends";
        EXPECT_LE(seen.size(), count.maxFrames);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), count.to);
        for (size_t i = 1; i < seen.size(); ++i) {
            EXPECT_TRUE(count.to >= count.from ? seen[i] > seen[i - 1] : seen[i] < seen[i - 1]) << "frame " << i;
        }
        EXPECT_EQ(shown(panel), Utility::convertGold(count.to, true));
        panel->removeFromParent();
    }
}

TEST_F(MoneyPanelTest, ANewAmountDuringACountFinishesTheOldCountFirst) {
    PanelMyMoney* panel = place(PanelMyMoney::create(1000, FREE_MONEY));
    panel->updateMoneyWithEffect(2000);
    step(3);
    ASSERT_TRUE(panel->isCounting());

    // The getter jumps to the old target of 2000, so the new roll starts there and not from the
    // amount reached after three frames.
    panel->updateMoneyWithEffect(5000);
    EXPECT_EQ(panel->getMoney(), 2000) << "the old count is completed at once";
    step(25);
    EXPECT_EQ(panel->getMoney(), 5000);

    panel->updateMoneyWithEffect(9000);
    step(3);
    // Setting an amount outright also has to cancel the roll towards 9000, or a leftover frame
    // would overwrite the 300 during the next five steps.
    panel->updateMoneyWithNoEffect(300);
    EXPECT_FALSE(panel->isCounting());
    EXPECT_EQ(shown(panel), "300");
    step(5);
    EXPECT_EQ(shown(panel), "300") << "nothing of the stopped count is left to run";

    // The bonus is added to the current amount: 300 - 100 = 200.
    panel->updateBonusMoneyWithEffect(-100);
    step(25);
    EXPECT_EQ(shown(panel), "200");
}

TEST_F(MoneyPanelTest, TheAmountShowsWithoutSignInTheStyleOfItsMoneyType) {
    PanelMyMoney* gold = place(PanelMyMoney::create(-1234567, FREE_MONEY));
    PanelMyMoney* chips = place(PanelMyMoney::create(42, PAID_MONEY));

    EXPECT_EQ(shown(gold), "1.234.567");
    // The plate names cross over: the gold amount sits on bg_chip.png and the chip amount on
    // bg_gold.png.
    const struct {
        PanelMyMoney* panel;
        engine::Color4B text;
        engine::Color4B outline;
        const char* icon;
        const char* plate;
    } styles[] = {{gold, {255, 255, 0, 255}, engine::Color4B::BLACK, "icon_gold_new.png", "bg_chip.png"},
                  {chips, engine::Color4B::BLACK, engine::Color4B::WHITE, "icon_chip_new.png", "bg_gold.png"}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.icon);
        engine::Label* label = engine::NodeQuery::findByType<engine::ui::Text>(style.panel)->getVirtualRenderer();
        EXPECT_EQ(label->getTextColor(), style.text);
        EXPECT_EQ(label->getOutlineColor(), style.outline);
        EXPECT_EQ(label->getOutlineSize(), 1);
        auto* plate = engine::NodeQuery::findByType<engine::Scale9Sprite>(style.panel);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(style.plate));
        // The plate can hold other sprites, such as the add button, so it is enough that one of
        // them uses the icon's frame.
        bool hasIcon = false;
        for (engine::Sprite* sprite : engine::NodeQuery::findAllByType<engine::Sprite>(plate)) {
            hasIcon = hasIcon || sprite->getSpriteFrame() ==
                                     engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(style.icon);
        }
        EXPECT_TRUE(hasIcon);
    }
}

TEST_F(MoneyPanelTest, ATapOpensTheShopUnlessThePanelIsNonRecharge) {
    PanelMyMoney* panel = place(PanelMyMoney::create(100, FREE_MONEY));
    panel->setPosition(100, 100);
    int shops = 0;
    panel->setOpenShopDelegate([&shops] { ++shops; });
    engine::Scale9Sprite* plate = engine::NodeQuery::findByType<engine::Scale9Sprite>(panel);

    // Press and release are sent separately because the plate is enlarged to 1.05 just while the
    // finger is down.
    engine::TouchInjector::touchDown(engine::TouchInjector::worldCentre(panel));
    EXPECT_FLOAT_EQ(plate->getScale(), 1.05f);
    engine::TouchInjector::touchUp();
    EXPECT_FLOAT_EQ(plate->getScale(), 1.0f);
    EXPECT_EQ(shops, 1);

    // After this the panel no longer takes the tap, and its add button is hidden as well.
    panel->setNonRecharge();
    EXPECT_FALSE(engine::TouchInjector::tap(panel));
    EXPECT_EQ(shops, 1);
    for (engine::Sprite* sprite : engine::NodeQuery::findAllByType<engine::Sprite>(plate)) {
        if (sprite->getSpriteFrameName() == "btn_add_money.png") {
            EXPECT_FALSE(sprite->isVisible());
        }
    }
}

using UsersOnlinePanelTest = LobbyPanelTest;

TEST_F(UsersOnlinePanelTest, CountersRollIndependentlyToTheirTargetsAndAlwaysEnd) {
    PanelUserOnline* panel = place(PanelUserOnline::create(0, 0));
    std::vector<engine::ui::Text*> texts = engine::NodeQuery::findAllByType<engine::ui::Text>(panel);
    ASSERT_EQ(texts.size(), 2u);
    engine::ui::Text* users = texts[0];
    engine::ui::Text* rooms = texts[1];
    EXPECT_GT(users->getPositionY(), rooms->getPositionY()) << "users on the upper line";

    panel->updateTotalUserOnlineWithEffect(1000);
    step(3);
    EXPECT_TRUE(panel->isRollingUsers());
    EXPECT_FALSE(panel->isRollingRooms());
    EXPECT_EQ(rooms->getString(), "0");
    step(10);
    EXPECT_FALSE(panel->isRollingUsers());
    EXPECT_EQ(users->getString(), "1.000");

    panel->updateTotalUserOnline_RoomWithEffect(3000, 7);
    step(2);
    // Changing the users after two frames completes their roll at 3000, while the rooms' roll from
    // 0 to 7 has to carry on undisturbed.
    panel->updateTotalUserOnlineWithEffect(500);
    EXPECT_EQ(panel->getTotalUserOnline(), 3000) << "a new target completes the roll in progress";
    step(12);
    EXPECT_EQ(users->getString(), "500");
    EXPECT_EQ(rooms->getString(), "7") << "a difference below the frame count still arrives";
    EXPECT_FALSE(panel->isRollingRooms());

    // This call writes the texts but not the stored total: the label shows 11 while the getter
    // still returns 500, the last rolled target. Code that needs the number cannot take one for
    // the other.
    panel->updateTotalUserOnline_RoomWithNoEffect(11, 22);
    EXPECT_EQ(users->getString(), "11");
    EXPECT_EQ(rooms->getString(), "22");
    EXPECT_EQ(panel->getTotalUserOnline(), 500) << "only the texts change";
}

namespace {

class RecordingGameListener : public GameCellDelegate {
public:
    void afterTouchGameCell(int gameId) override { games.push_back(gameId); }
    void afterTouchGroupGame(int groupId) override { groups.push_back(groupId); }
    std::vector<int> games;
    std::vector<int> groups;
};

class GameListViewTest : public LobbyPanelTest {
protected:
    // The ids have to be sent after the login and before reloadData builds the icons from them.
    // autorelease gives up the reference from new, and the screen keeps the view alive.
    GameListView* openList(const std::vector<int>& ids) {
        logIn();
        sendGameList(ids);
        view = new GameListView(2);
        view->init();
        view->autorelease();
        view->setDelegate(&listener);
        view->setPosition(kWidth / 2, kHeight / 2);
        screen->addChild(view);
        view->reloadData();
        return view;
    }
    std::vector<NewUIGirdViewCell*> icons() const { return engine::NodeQuery::findAllByType<NewUIGirdViewCell>(view); }

    GameListView* view = nullptr;
    RecordingGameListener listener;
};

}  // namespace

TEST_F(GameListViewTest, AnEmptyGameListGivesOneCellWithoutIcons) {
    openList({});

    // The table keeps one cell even with no games, but neither icons nor a grid are made for it.
    EXPECT_EQ(view->getTableView()->getNumberOfCells(), 1);
    EXPECT_TRUE(icons().empty());
    EXPECT_EQ(engine::NodeQuery::findByType<NewUIGridView>(view->getTableView()), nullptr);
}

TEST_F(GameListViewTest, IconsByGameIdWithHiddenNamesAndATapReportsTheGame) {
    openList({12, 13, 101, 7});

    const std::vector<NewUIGirdViewCell*> cells = icons();
    ASSERT_EQ(cells.size(), 4u);
    // The picture follows the game id, and ids 12 and 13 share one.
    const char* frames[] = {"ic_game_catte.png", "ic_game_catte.png", "ic_game_maubinh.png", "ic_game_tlmn.png"};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->getNormalImage()->getSpriteFrameName(), frames[i]) << i;
    }
    for (engine::Label* name : engine::NodeQuery::findAllByType<engine::Label>(view->getGrid())) {
        if (name->getString() == "cc") {
            EXPECT_FALSE(name->isVisible());
        }
    }

    NewUIGridView* grid = view->getGrid();
    view->reloadData();
    EXPECT_EQ(view->getGrid(), grid) << "a second reload keeps the grid";
    EXPECT_EQ(icons().size(), 4u);

    // The third cell was made from the third id, so the delegate has to receive 101. The handler
    // is called directly rather than through a touch.
    view->onTouchButtonGame(cells[2]);
    EXPECT_EQ(listener.games, std::vector<int>{101});
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/general/button_tap.mp3"), 1u);
}

TEST_F(GameListViewTest, ClosingTheListHidesItAndReportsGroupOne) {
    openList({7});

    // Closing is given two frames before the checks. Group 1 is reported although the list held
    // just game 7, so the number does not come from the games.
    view->effectDisappear();
    step(2);

    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(listener.groups, std::vector<int>{1});
}
