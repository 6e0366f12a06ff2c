/*
 * Checks how the table tells a tap from a drag, using injected touches on a small table of ten
 * rows. The fixture serves as both data source and delegate: it supplies the cells and records the
 * index of each one touched. A finger that stays inside a small dead zone selects its row, while a
 * larger move scrolls the content and selects nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/TouchInjector.h"
#include "engine/ui/TableViewCell.h"
#include "ui/UIEditTableView.h"
#include "ui/UiTest.h"

using engine::Size;
using engine::TouchInjector;
using engine::Vec2;
using engine::ui::TableView;
using engine::ui::TableViewCell;

namespace {

// Ten rows of 200 x 50 in a 200 x 100 view at (100, 100), filled from the top: row 0 spans world
// y 150..200 and row 1 spans 100..150 until the content moves.
class UIEditTableViewTest : public UiTest,
                            public engine::ui::TableViewDataSource,
                            public engine::ui::TableViewDelegate {
protected:
    void SetUp() override {
        UiTest::SetUp();
        table = UIEditTableView::create(this, Size(200, 100));
        table->setDelegate(this);
        table->setDirection(engine::ui::ScrollView::Direction::Vertical);
        table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        table->setPosition(100, 100);
        scene->addChild(table);
        // The reload comes last because it lays out the cells, which depends on the direction and
        // fill order set above.
        table->reloadData();
    }

    long numberOfCellsInTableView(TableView*) override { return 10; }
    Size cellSizeForTable(TableView*) override { return Size(200, 50); }
    TableViewCell* tableCellAtIndex(TableView* view, long) override {
        // dequeueCell gives null when no cell is waiting for reuse, so a new one is made then.
        // Cells carry no content here, since the tests look only at their index.
        TableViewCell* cell = view->dequeueCell();
        return cell != nullptr ? cell : TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

    UIEditTableView* table = nullptr;
    std::vector<long> touched;
};

const Vec2 kRow0(200, 175);
const Vec2 kRow1(200, 125);

}  // namespace

TEST_F(UIEditTableViewTest, AWobbleOfUpToFiveAndAHalfPointsSelectsWithoutMovingTheContent) {
    const Vec2 top = table->getContentOffset();

    TouchInjector::touchDown(kRow0);
    TouchInjector::touchMove(kRow0 + Vec2(5.5f, -5.5f));
    // The two moves lie 11 points apart on each axis, yet neither counts as a drag: the distance
    // is measured from where the finger went down, not from the previous move.
    TouchInjector::touchMove(kRow0 + Vec2(-5.5f, 5.5f));
    EXPECT_FALSE(table->isScrolling());
    TouchInjector::touchUp();

    EXPECT_EQ(touched, std::vector<long>{0});
    EXPECT_EQ(table->getContentOffset(), top);
}

TEST_F(UIEditTableViewTest, TheContentFollowsOnlyMovesBeyondTheDeadZoneOfItsOwnSpace) {
    const Vec2 top = table->getContentOffset();

    TouchInjector::touchDown(kRow1);
    TouchInjector::touchMove(kRow1 + Vec2(0, 20));
    EXPECT_EQ(table->getContentOffset(), top + Vec2(0, 20));
    // The content moved with the finger, so the finger is 0 points from its start in the content.
    TouchInjector::touchMove(kRow1 + Vec2(0, 23));
    EXPECT_EQ(table->getContentOffset(), top + Vec2(0, 20));
    // The finger is now 10 points from its start in the content, beyond the dead zone, and the
    // content takes the full 10: 20 + 10 = 30. The dead zone is not subtracted.
    TouchInjector::touchMove(kRow1 + Vec2(0, 30));
    EXPECT_EQ(table->getContentOffset(), top + Vec2(0, 30));
    TouchInjector::touchUp();

    EXPECT_TRUE(touched.empty());
}

TEST_F(UIEditTableViewTest, TheFingerThatWentDownLastIsTheOneFollowed) {
    TouchInjector::touchDown(kRow0, 0);
    TouchInjector::touchDown(kRow1, 1);

    // The second finger took over from the first, so lifting the first selects nothing.
    TouchInjector::touchUp(0);
    EXPECT_TRUE(touched.empty());
    TouchInjector::touchUp(1);
    EXPECT_EQ(touched, std::vector<long>{1});
}

TEST_F(UIEditTableViewTest, TouchCanBeSwitchedOff) {
    table->setTouchEventEnable(false);
    // The result tells whether anything took the touch. Row 0 appears just once in the list at the
    // end, so this tap left no trace.
    EXPECT_FALSE(TouchInjector::tap(kRow0));
    table->setTouchEventEnable(true);
    EXPECT_TRUE(TouchInjector::tap(kRow0));
    EXPECT_EQ(touched, std::vector<long>{0});
}
