/*
 * Checks the Tài Xỉu history charts and their dialog against short lists of made-up rounds.
 * rounds() puts a list into the controller, and a chart created afterwards takes it from there, so
 * the list has to be set first. The drawn result is then read back from the node tree: sprites are
 * the circles of the grid charts, draw nodes are grid and joining lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Controller/NotificationCodes.h"
#include "engine/DrawNode.h"
#include "engine/NodeQuery.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "minigame.pb.h"
#include "minigames/taixiu/ColorsChart.h"
#include "minigames/taixiu/ColumnChart.h"
#include "minigames/taixiu/DialogChartTaiXiu.h"
#include "minigames/taixiu/NormalChart.h"
#include "minigames/taixiu/TotalScoreChart.h"
#include "scenes/SceneTestBed.h"

namespace {

// A result of 0 is Tài and 1 is Xỉu, and the dice are listed first to third.
struct Round {
    int result;
    std::vector<int> dice;
};

class ChartsTest : public SceneTestBed {
protected:
    // The circles are sprites made from this texture, so it is registered before a chart is
    // created.
    ChartsTest() { engine::TextureCache::getInstance()->addTexture("TaiXiu/circle.png", engine::Size(40, 40)); }

    static void rounds(const std::vector<Round>& list) {
        engine::RefVector<TaiXiuChartObj> charts;
        // Sessions are numbered from 101 upwards, so the last round in the list is the newest:
        // with two rounds it is #102.
        int session = 100;
        for (const Round& round : list) {
            MiniChart entry;
            entry.set_session(std::to_string(++session));
            entry.set_result(round.result);
            for (int die : round.dice) entry.add_dicevalue(die);
            TaiXiuChartObj* chart = TaiXiuChartObj::create(&entry);
            charts.pushBack(chart);
            // The list holds its own reference after pushBack, so the one obtained from create is
            // given back here; without this each chart object would leak.
            chart->release();
        }
        NewTaiXiuController::getInstance()->setListChartObj(charts);
    }
    // The cell (column, row) of each circle of the grid, in drawing order.
    static std::vector<std::pair<int, int>> cells(BaseChart* chart) {
        std::vector<std::pair<int, int>> found;
        // A circle's position is cut down to whole cells: with a cell of 10, x = 15 gives column
        // 1. Rows count from the bottom, so in a chart of six rows the top one is 5.
        const int cell = chart->getCell();
        for (engine::Node* child : chart->getGridLayer()->getChildren()) {
            if (dynamic_cast<engine::Sprite*>(child) == nullptr) continue;
            found.emplace_back(static_cast<int>(child->getPosition().x) / cell,
                               static_cast<int>(child->getPosition().y) / cell);
        }
        return found;
    }
    static size_t drawNodes(engine::Node* layer) {
        size_t count = 0;
        // Adds 1 for each child that is a draw node and 0 for the others, as a bool converts to a
        // number.
        for (engine::Node* child : layer->getChildren()) count += dynamic_cast<engine::DrawNode*>(child) != nullptr;
        return count;
    }

    // With the cell size of 10 that the charts work out, this gives 21 columns and 6 rows.
    const engine::Size chartSize{210, 60};
};

TEST_F(ChartsTest, TheChartCodeOpensOneDialogNamingTheNewestRound) {
    rounds({{0, {6, 6, 5}}, {1, {2, 3, 4}}});
    // The code is sent twice on purpose: the second must not stack another dialog over the first.
    for (int i = 0; i < 2; ++i) NewTaiXiuController::getInstance()->notification(kNewNotify_TaiXiu_Chart, nullptr);
    const std::vector<engine::Node*> charts = childrenTagged(SceneBase::kTagChartTaiXiu);
    ASSERT_EQ(charts.size(), 1u);
    auto* dialog = dynamic_cast<DialogChartTaiXiu*>(charts[0]);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), SceneBase::kZOrderDialog);
    EXPECT_EQ(dialog->getTitle(), text("Thông Báo"));
    // The header comes from the last round given, so it shows the Xỉu result and its dice, not the
    // Tài round before it.
    EXPECT_EQ(dialog->getHeader()->getString(), "Phiên : #102 , Xỉu ( 2 - 3 - 4 )");
    EXPECT_EQ(dialog->getHeader()->getTextColor(), engine::Color4B(255, 0, 0, 255));

    // Without rounds there is no newest one to name, and the header falls back to the title passed
    // to create.
    rounds({});
    DialogChartTaiXiu* empty = DialogChartTaiXiu::create("Notice");
    EXPECT_EQ(empty->getHeader()->getString(), "Notice");
}

TEST_F(ChartsTest, TheArrowsTurnToTheirPageOnly) {
    DialogChartTaiXiu* dialog = DialogChartTaiXiu::create("Notice");
    engine::ui::PageView* pages = dialog->getPageView();
    ASSERT_EQ(pages->getPages().size(), 2u);
    auto* body = pages->getParent();
    auto* previous = body->getChildByTag(DialogChartTaiXiu::kTagPrevious);
    auto* next = body->getChildByTag(DialogChartTaiXiu::kTagNext);
    dialog->touchEvent(previous, engine::ui::Widget::TouchEventType::Ended);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    // The second press finds no further page, so the index stays at 1 instead of running past the
    // end; the press on previous at page 0 is held the same way.
    dialog->touchEvent(next, engine::ui::Widget::TouchEventType::Ended);
    dialog->touchEvent(next, engine::ui::Widget::TouchEventType::Ended);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    // Only a release turns the page; the start of a touch leaves it alone.
    dialog->touchEvent(previous, engine::ui::Widget::TouchEventType::Began);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
}

TEST_F(ChartsTest, AnEmptyListDrawsOnlyTheGridAndZeroCounts) {
    rounds({});
    NormalChart* beads = NormalChart::create(chartSize);
    // Lines enclose the cells on both sides: 21 columns need 22 lines and 6 rows need 7, each
    // drawn as its own node.
    EXPECT_EQ(drawNodes(beads->getGridLayer()), 22u + 7u);
    EXPECT_TRUE(cells(beads).empty());
    EXPECT_EQ(beads->getTaiCount(), 0);
    EXPECT_EQ(beads->getXiuCount(), 0);
    EXPECT_EQ(beads->getCell(), 10);
    // The chart is larger than the area asked for, by 30 in width and 15 in height.
    EXPECT_EQ(beads->getContentSize(), engine::Size(240, 75));
}

TEST_F(ChartsTest, StreaksStartANewColumnAtEachChangeAndAfterSix) {
    // Seven equal results exceed a column of six by one, and the Xỉu after them forces a change,
    // so one list covers both reasons for a new column.
    std::vector<Round> list(7, Round{0, {6, 6, 6}});
    list.push_back({1, {1, 1, 2}});
    rounds(list);
    ColumnChart* streaks = ColumnChart::create(chartSize);
    // The first six rounds fill column 0 from row 5 down to 0, the seventh continues the streak at
    // the top of column 1, and the Xỉu opens column 2 though column 1 is nearly empty.
    const std::vector<std::pair<int, int>> expected = {{0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 5}, {2, 5}};
    EXPECT_EQ(cells(streaks), expected);
    EXPECT_EQ(streaks->getTaiCount(), 7);
    EXPECT_EQ(streaks->getXiuCount(), 1);

    // The bead chart fills column after column whatever the result, so here the Xỉu goes right
    // below the seventh round instead of starting a column.
    NormalChart* beads = NormalChart::create(chartSize);
    EXPECT_EQ(cells(beads)[6], (std::pair<int, int>{1, 5})) << "the seventh round starts the second column";
    EXPECT_EQ(cells(beads)[7], (std::pair<int, int>{1, 4}));
}

TEST_F(ChartsTest, AResultOtherThanXiuIsCountedAsTai) {
    // The result decides the count, not the dice: both rounds have the same dice, and the value 2
    // still falls on the Tài side.
    rounds({{2, {1, 2, 3}}, {1, {1, 2, 3}}});
    NormalChart* beads = NormalChart::create(chartSize);
    EXPECT_EQ(beads->getTaiCount(), 1);
    EXPECT_EQ(beads->getXiuCount(), 1);
}

TEST_F(ChartsTest, LineChartsJoinEachRoundToTheOneBefore) {
    rounds({{0, {6, 6, 5}}, {1, {1, 2, 3}}, {0, {4, 4, 4}}});
    TotalScoreChart* totals = TotalScoreChart::create(chartSize);
    // The first round has nothing before it to join, so three rounds give two lines on top of the
    // 22 + 7 of the grid.
    EXPECT_EQ(drawNodes(totals->getGridLayer()), 29u + 2u) << "grid, then one line per later round";

    ColorsChart* dice = ColorsChart::create(chartSize);
    // Each die draws into a layer of its own, which holds its two lines and no grid.
    for (int die = 0; die < 3; ++die) EXPECT_EQ(drawNodes(dice->getDieLayer(die)), 2u) << die;
    std::vector<engine::ui::Text*> legends;
    for (engine::Node* child : dice->getChildren()) {
        auto* text = dynamic_cast<engine::ui::Text*>(child);
        // The chart has other texts too; the legends are told apart by being open to touch.
        if (text != nullptr && text->isTouchEnabled()) legends.push_back(text);
    }
    ASSERT_EQ(legends.size(), 3u);
    engine::ui::Text* red = nullptr;
    for (engine::ui::Text* legend : legends) {
        if (legend->getString() == "Đỏ") red = legend;
    }
    ASSERT_NE(red, nullptr);
    scene->addChild(dice, 5000);
    dice->setPosition(engine::Vec2(480, 320));
    // A tap on a legend switches the layer of its die: the first hides it and leaves the others,
    // the second brings it back.
    engine::TouchInjector::tap(red);
    EXPECT_FALSE(dice->getDieLayer(0)->isVisible());
    EXPECT_TRUE(dice->getDieLayer(1)->isVisible());
    engine::TouchInjector::tap(red);
    EXPECT_TRUE(dice->getDieLayer(0)->isVisible());
}

}  // namespace
