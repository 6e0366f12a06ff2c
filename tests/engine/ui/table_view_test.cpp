/*
 * Checks that a TableView asks for just the cells it shows, reuses those scrolled away and tells
 * taps from drags. Rows acts as both data source and delegate and logs the requests and touch
 * events, so the tests compare what the table did with what it shows. The fixture shows five of
 * twenty rows, filled from the top down, and calls reloadData once these settings are made.
 * Offsets are positions of the inner container, so raising y in a table filled this way scrolls
 * towards higher rows.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/TouchInjector.h"
#include "engine/ui/TableView.h"

using namespace engine;
using engine::ui::TableView;
using engine::ui::TableViewCell;

namespace {

// Rows of 84 points; remembers which cells it made and which it got back for reuse.
class Rows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    long numberOfCellsInTableView(TableView*) override { return count; }
    Size tableCellSizeForIndex(TableView*, long) override { return Size(960, 84); }
    TableViewCell* tableCellAtIndex(TableView* table, long idx) override {
        asked.push_back(idx);
        // Asks for a used cell first and makes a new one only when there is none. The index is not
        // set here: the table assigns it, and the touch methods read it back.
        TableViewCell* cell = table->dequeueCell();
        if (cell != nullptr) {
            reused.insert(cell);
        } else {
            cell = TableViewCell::create();
            made.insert(cell);
        }
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        events.push_back("touched " + std::to_string(cell->getIdx()));
    }
    void tableCellHighlight(TableView*, TableViewCell* cell) override {
        events.push_back("on " + std::to_string(cell->getIdx()));
    }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override {
        events.push_back("off " + std::to_string(cell->getIdx()));
    }

    long count = 20;
    std::vector<long> asked;
    // The pointers serve only to tell cells apart. As sets, made and reused count different cells,
    // however often one comes back.
    std::set<TableViewCell*> made;
    std::set<TableViewCell*> reused;
    std::vector<std::string> events;
};

class TableViewTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        table = TableView::create(&rows, Size(960, 420));  // five rows in view
        table->setDelegate(&rows);
        table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        scene->addChild(table);
        table->reloadData();
    }

    std::vector<long> shownIndices() const {
        std::vector<long> shown;
        for (TableViewCell* cell : table->getCellsInUse()) {
            shown.push_back(cell->getIdx());
        }
        // Sorted so that the tests do not depend on the order in which the table keeps its cells.
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    Rows rows;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, AsksOnlyForTheCellsInViewFromTheTopDown) {
    EXPECT_EQ(shownIndices(), (std::vector<long>{0, 1, 2, 3, 4}));
    EXPECT_EQ(table->getInnerContainerSize(), Size(960, 20 * 84));
    // The content is 20 * 84 = 1680 high, so row 0 lies at 1680 - 84 = 1596. With the offset at
    // 420 - 1680 = -1260 it appears at 336, the top row of the view.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 19 * 84)) << "the first row at the top";
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace(Vec2::ZERO), Vec2(0, 420 - 84));
    // Row 7 exists in the data but is out of view, so it has no cell.
    EXPECT_EQ(table->cellAtIndex(7), nullptr);

    // The rows move as soon as the order changes, with no reload by the test.
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BottomUp);
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0)) << "shows the first rows at the bottom";
}

TEST_F(TableViewTest, CellsScrolledOutAreHandedBackForReuse) {
    // Scrolls by ten whole rows, so none of the first five stays in view. Their cells have to be
    // free before the new rows are asked for, or more than five would be made.
    table->setContentOffset(Vec2(0, table->getContentOffset().y + 84 * 10));
    EXPECT_EQ(shownIndices(), (std::vector<long>{10, 11, 12, 13, 14}));
    EXPECT_EQ(rows.made.size(), 5u) << "no new cell while old ones can be reused";
    EXPECT_EQ(rows.reused.size(), 5u);
    for (TableViewCell* cell : table->getCellsInUse()) {
        EXPECT_EQ(cell->getParent(), table->getInnerContainer());
    }

    // Half a row more shows the lower half's worth of row 15 while part of row 10 remains, so six
    // cells are needed for a view five rows high.
    table->setContentOffset(Vec2(0, table->getContentOffset().y + 42));
    EXPECT_EQ(shownIndices(), (std::vector<long>{10, 11, 12, 13, 14, 15})) << "a row half in view exists";
}

TEST_F(TableViewTest, ReloadAsksAgainAndKeepsThePosition) {
    table->setContentOffset(Vec2(0, table->getContentOffset().y + 84 * 3));
    rows.asked.clear();
    rows.count = 6;
    table->reloadData();
    EXPECT_EQ(table->getNumberOfCells(), 6);
    // The place kept is the distance from the top, three rows or 252. Six rows are 504 high and
    // can scroll by only 504 - 420 = 84, one row, so the table ends at its bottom with rows 1 to
    // 5.
    EXPECT_EQ(shownIndices(), (std::vector<long>{1, 2, 3, 4, 5})) << "the offset is kept within range";
    EXPECT_EQ(rows.asked, (std::vector<long>{1, 2, 3, 4, 5}));

    rows.count = 0;
    table->reloadData();
    EXPECT_TRUE(table->getCellsInUse().empty());
    // Cells of a table that has become empty are kept for later use, not thrown away.
    EXPECT_EQ(table->getFreeCellCount(), 5u);
}

TEST_F(TableViewTest, ATapTouchesTheCellAndADragOnlyScrolls) {
    const Vec2 onRow2(480, 420 - 84 * 2 - 42);
    TouchInjector::touchDown(onRow2);
    // A shift of 3 points in each direction is still a tap, so the touch is reported after the
    // highlight is taken off.
    TouchInjector::touchMove(onRow2 + Vec2(3, 3));
    TouchInjector::touchUp(onRow2 + Vec2(3, 3));
    EXPECT_EQ(rows.events, (std::vector<std::string>{"on 2", "off 2", "touched 2"}));

    rows.events.clear();
    const Vec2 before = table->getContentOffset();
    TouchInjector::touchDown(onRow2);
    // A whole row of movement makes this a drag: the cell loses its highlight while the finger is
    // still down, and lifting it reports no touch.
    TouchInjector::touchMove(onRow2 + Vec2(0, 84));
    EXPECT_EQ(table->getTouchedCell(), nullptr);
    TouchInjector::touchUp();
    EXPECT_EQ(rows.events, (std::vector<std::string>{"on 2", "off 2"}));
    EXPECT_EQ(table->getContentOffset(), before + Vec2(0, 84));

    rows.events.clear();
    // The drag moved the content up by one row, so the same screen point now lies on row 3.
    TouchInjector::touchDown(onRow2);
    TouchInjector::touchUp(Vec2(480, 500));
    EXPECT_EQ(rows.events, (std::vector<std::string>{"on 3", "off 3"}))
        << "lifted outside the table (scrolled by a row)";

    rows.events.clear();
    EXPECT_FALSE(TouchInjector::tap(Vec2(480, 500))) << "outside the view";
    // A hidden table must let the touch pass: the tap finds no taker and no event is logged.
    table->setVisible(false);
    EXPECT_FALSE(TouchInjector::tap(onRow2));
    EXPECT_TRUE(rows.events.empty());
}

TEST_F(TableViewTest, HorizontalTablesRunFromTheLeft) {
    // Changes nothing but the cell size. The object is declared before the strip that is given its
    // address, and it stays in place for the whole test.
    struct Columns : Rows {
        Size tableCellSizeForIndex(TableView*, long) override { return Size(200, 400); }
    } columns;
    columns.count = 3;
    TableView* strip = TableView::create(&columns, Size(500, 400));
    strip->setDirection(ui::ScrollView::Direction::Horizontal);
    strip->reloadData();
    ASSERT_NE(strip->cellAtIndex(2), nullptr);
    EXPECT_EQ(strip->cellAtIndex(2)->getPosition(), Vec2(400, 0));
    EXPECT_EQ(strip->getInnerContainerSize(), Size(600, 400));
    // Three columns are 600 wide in a view of 500, so -100 is the furthest offset. It cuts 100
    // points off column 0, which is still partly in view, so all three cells stay in use.
    strip->setContentOffset(Vec2(-100, 0));
    EXPECT_EQ(strip->getCellsInUse().size(), 3u);
    strip->setContentOffset(Vec2(-500, 0));
    EXPECT_EQ(strip->getContentOffset(), Vec2(-100, 0)) << "kept within range";
}

}  // namespace
