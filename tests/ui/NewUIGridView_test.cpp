/*
 * Checks how a grid lays out its cells and which cell, if any, a touch selects. The cells carry
 * their index as tag, and the grid's callback records the tag of the selected cell in a list that
 * tests clear between steps. Selection depends on how far the finger moved, whether the cell and
 * the grid accept touches, and whether the cell lies in the shown window. The window is tied to a
 * position taken at the first touch, so tests that move or reset a grid tap it once beforehand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Scale9Sprite.h"
#include "engine/TouchInjector.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"
#include "ui/UiTest.h"

using engine::Node;
using engine::Size;
using engine::TouchInjector;
using engine::Vec2;

namespace {

class NewUIGridViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        image("cell.png", 100, 50);
        image("cell_tap.png", 100, 50);
    }

    // A grid of `count` 100 x 50 cells whose taps are recorded in `chosen`.
    NewUIGridView* makeGrid(int count, int columns, const Size& view, bool topToDown, int spaceX = 0, int spaceY = 0,
                            const std::string& pressed = "") {
        // The count is fixed at creation and the cells are added afterwards, one by one.
        NewUIGridView* grid = NewUIGridView::create(view, count, columns, spaceX, spaceY, topToDown);
        for (int i = 0; i < count; ++i) grid->addCell(NewUIGirdViewCell::create("cell.png", pressed, ""));
        grid->callbackTouchCell = [this](Node* cell) { chosen.push_back(cell->getTag()); };
        return grid;
    }
    NewUIGirdViewCell* cell(NewUIGridView* grid, int tag) {
        // The cast holds because the grids here get nothing but these cells as children. An
        // unknown tag gives null.
        return static_cast<NewUIGirdViewCell*>(grid->getChildByTag(tag));
    }
    Vec2 centre(NewUIGridView* grid, int tag) { return TouchInjector::worldCentre(cell(grid, tag)); }

    std::vector<int> chosen;
};

}  // namespace

TEST_F(NewUIGridViewTest, CellsFillRowsFromTheTopLeftWithTheirGaps) {
    NewUIGridView* grid = makeGrid(7, 3, Size(320, 160), false, 10, 5);

    // Seven cells in three columns need a third row for the last one.
    EXPECT_EQ(grid->getRows(), 3);
    EXPECT_EQ(grid->getNumberCell(), 7);
    EXPECT_EQ(grid->getContentSize(), Size(3 * 100 + 2 * 10, 3 * 50 + 2 * 5));
    // The content is 160 high, so the top row's centre is at 160 - 25 = 135, and each further row
    // lies 55 lower: 80, then 25. Across, a step is 110, which puts the third column at 50 + 220 =
    // 270.
    EXPECT_EQ(cell(grid, 0)->getPosition(), Vec2(50, 135));
    EXPECT_EQ(cell(grid, 2)->getPosition(), Vec2(270, 135));
    EXPECT_EQ(cell(grid, 3)->getPosition(), Vec2(50, 80));
    EXPECT_EQ(cell(grid, 6)->getPosition(), Vec2(50, 25));
    EXPECT_FALSE(grid->isIgnoreAnchorPointForPosition());
}

TEST_F(NewUIGridViewTest, AGridForNoCellsIsEmptyAndRefusesCells) {
    NewUIGridView* grid = NewUIGridView::create(Size(100, 100), 0, 3, 0, 0, false);
    // The grid was made for no cells, so this one is not taken in.
    grid->addCell(NewUIGirdViewCell::create("cell.png", "", ""));

    EXPECT_EQ(grid->getContentSize(), Size::ZERO);
    EXPECT_EQ(grid->getChildrenCount(), 0u);
    EXPECT_EQ(grid->getNumberCell(), 0);
    // Even an empty grid has its listener registered.
    ASSERT_NE(grid->getTouchListener(), nullptr);
    EXPECT_TRUE(grid->getTouchListener()->isRegistered());
}

TEST_F(NewUIGridViewTest, ADragOfMoreThanTwentyPointsInEitherAxisSelectsNothing) {
    struct Case {
        std::vector<Vec2> moves;
        bool selects;
    };
    // Each axis has its own limit of 20: (-20, 20) is about 28 points away and still selects. Once
    // the limit is passed, coming back to the start does not bring the selection back.
    const std::vector<Case> cases = {
        {{{20, 0}}, true},      {{{-20, 20}}, true},           {{{20.5f, 0}}, false},
        {{{0, -20.5f}}, false}, {{{0, 20.5f}, {0, 0}}, false},  // back where it started before lifting
    };
    NewUIGridView* grid = makeGrid(6, 3, Size(300, 100), false);
    grid->setPosition(480, 320);
    scene->addChild(grid);

    for (const Case& c : cases) {
        chosen.clear();
        // Cell 4 is the middle one of the second row.
        const Vec2 start = centre(grid, 4);
        TouchInjector::touchDown(start);
        for (const Vec2& move : c.moves) TouchInjector::touchMove(start + move);
        TouchInjector::touchUp();
        EXPECT_EQ(chosen, c.selects ? std::vector<int>{4} : std::vector<int>{})
            << "moved to " << c.moves.back().x << "," << c.moves.back().y;
        EXPECT_EQ(cell(grid, 4)->getStatusButton(), NewUIGirdViewCell::NORMAL);
        // A finished selection resets the index to -1, but a cancelled one leaves it at 4,
        // although the cell already looks normal again. The index alone therefore does not say
        // that a cell is being pressed.
        EXPECT_EQ(grid->getPressedIndex(), c.selects ? -1 : 4);
    }
}

TEST_F(NewUIGridViewTest, APressedCellShowsItsPressedPictureOrGrowsByATenth) {
    NewUIGridView* plain = makeGrid(1, 1, Size(100, 50), false);
    plain->setPosition(200, 200);
    scene->addChild(plain);
    NewUIGridView* pictured = makeGrid(1, 1, Size(100, 50), false, 0, 0, "cell_tap.png");
    pictured->setPosition(600, 200);
    scene->addChild(pictured);
    cell(plain, 0)->setScaleButton(1.5f);

    TouchInjector::touchDown(centre(plain, 0));
    // The growth is added to the cell's own scale: 1.5 + 0.1 = 1.6, not 1.65.
    EXPECT_FLOAT_EQ(cell(plain, 0)->getScale(), 1.6f);
    EXPECT_TRUE(cell(plain, 0)->getNormalImage()->isVisible());
    TouchInjector::touchUp();
    EXPECT_FLOAT_EQ(cell(plain, 0)->getScale(), 1.5f);

    NewUIGirdViewCell* withPicture = cell(pictured, 0);
    TouchInjector::touchDown(centre(pictured, 0));
    EXPECT_TRUE(withPicture->getPressedImage()->isVisible());
    EXPECT_FALSE(withPicture->getNormalImage()->isVisible());
    // With a pressed picture the pictures are swapped and the scale stays as it was.
    EXPECT_FLOAT_EQ(withPicture->getScale(), 1.0f);
    TouchInjector::touchUp();
    EXPECT_TRUE(withPicture->getNormalImage()->isVisible());
    EXPECT_FALSE(withPicture->getPressedImage()->isVisible());
    // Each grid has a single cell, so both taps record tag 0. The extra parentheses keep the macro
    // from splitting the list at its comma.
    EXPECT_EQ(chosen, (std::vector<int>{0, 0}));
}

TEST_F(NewUIGridViewTest, ACellWithTouchOffNeitherHighlightsNorSelectsButStillClaims) {
    NewUIGridView* grid = makeGrid(2, 2, Size(200, 50), false);
    grid->setPosition(480, 320);
    scene->addChild(grid);
    cell(grid, 1)->setTouchEnable(false);

    TouchInjector::touchDown(centre(grid, 1));
    EXPECT_EQ(cell(grid, 1)->getStatusButton(), NewUIGirdViewCell::NORMAL);
    TouchInjector::touchUp();
    TouchInjector::tap(centre(grid, 0));
    // Only the tap on cell 0 was recorded; the press on cell 1 left nothing.
    EXPECT_EQ(chosen, std::vector<int>{0});

    // This switches off the whole grid, including cell 0, which has just been selected.
    grid->setTouchEventEnable(false);
    TouchInjector::tap(centre(grid, 0));
    EXPECT_EQ(chosen, std::vector<int>{0});
    EXPECT_FALSE(grid->getTouchListener()->isEnabled());

    NewUIGirdViewCell* alone = NewUIGirdViewCell::create("cell.png", "", "");
    alone->setTouchEnable(false);
    alone->setPosition(100, 100);
    scene->addChild(alone);
    // A cell outside a grid still claims touches with its own touch off. The second tap is 100
    // points to the side, past the cell's half width of 50, and is not claimed.
    EXPECT_TRUE(TouchInjector::tap(Vec2(100, 100)));
    EXPECT_FALSE(TouchInjector::tap(Vec2(200, 100)));
}

// The grid sits in a "table cell" (holder) inside a container that scrolls; the window is 100
// points of a 200-point column of four cells (centres at 175, 125, 75 and 25).
TEST_F(NewUIGridViewTest, OnlyCellsInTheShownWindowAreSelected) {
    struct Case {
        bool topToDown;
        float scroll;  // how far the container moves up after the first tap
        std::vector<int> selectable;
    };
    // A top-down grid starts with its window over the top half, so cells 0 and 1 can be selected;
    // otherwise it starts over the bottom half with 2 and 3. The window stays where it was while
    // the cells move: 100 points up brings 2 and 3 to where 0 and 1 stood, and 100 points down
    // brings 0 and 1 to where 2 and 3 stood.
    const std::vector<Case> cases = {
        {true, 0, {0, 1}},
        {true, 100, {2, 3}},
        {false, 0, {2, 3}},
        {false, -100, {0, 1}},
    };
    for (const Case& c : cases) {
        Node* container = Node::create();
        Node* holder = Node::create();
        holder->setPosition(100, 300);
        container->addChild(holder);
        scene->addChild(container);
        NewUIGridView* grid = makeGrid(4, 1, Size(100, 100), c.topToDown);
        grid->setPosition(50, 100);
        holder->addChild(grid);
        // This has to come before the scroll, or the scrolled place would become the origin. The
        // cell tapped is one that the window shows at that time.
        TouchInjector::tap(centre(grid, c.topToDown ? 0 : 3));  // the first touch takes the origin
        container->setPositionY(c.scroll);

        // Drops the selection made by that first tap.
        chosen.clear();
        for (int tag = 0; tag < 4; ++tag) TouchInjector::tap(centre(grid, tag));
        EXPECT_EQ(chosen, c.selectable) << "top-down " << c.topToDown << " scrolled " << c.scroll;
        // Otherwise this round's grid would still be there to take touches in the next round.
        container->removeFromParent();
    }
}

TEST_F(NewUIGridViewTest, ACellTallerThanTheWindowCountsWhileTheWindowIsWithinIt) {
    image("tall.png", 100, 300);
    for (bool bigCells : {false, true}) {
        chosen.clear();
        NewUIGridView* grid = NewUIGridView::create(Size(100, 100), 1, 1, 0, 0, true);
        grid->addCell(NewUIGirdViewCell::create("tall.png", "", ""));
        // The cell is 300 high and can never fit in a window of 100. With the flag on, it is
        // enough that the window lies inside the cell.
        grid->setHasBigCell(bigCells);
        grid->callbackTouchCell = [this](Node* cell) { chosen.push_back(cell->getTag()); };
        grid->setPosition(480, 320);
        scene->addChild(grid);

        // 250 is 50 points below the top of the cell, so the tap falls in the top 100 points that
        // the window shows.
        TouchInjector::tap(grid->convertToWorldSpace(Vec2(50, 250)));
        EXPECT_EQ(chosen, bigCells ? std::vector<int>{0} : std::vector<int>{});
        grid->removeFromParent();
    }
}

TEST_F(NewUIGridViewTest, UpdateStartXAddsTheValueEachTime) {
    NewUIGridView* grid = makeGrid(4, 2, Size(200, 100), false, 10, 0);
    const float before = cell(grid, 3)->getPositionX();

    grid->updateStartX(10.7f);
    grid->updateStartX(10.7f);

    // The fraction is cut off at each call, and the getter returns the last value, not the sum.
    // The cells have moved by both, 10 + 10 = 20.
    EXPECT_EQ(grid->getStartX(), 10);
    EXPECT_FLOAT_EQ(cell(grid, 3)->getPositionX(), before + 20);
    EXPECT_FLOAT_EQ(cell(grid, 0)->getPositionX(), 50 + 20);
}

TEST_F(NewUIGridViewTest, ResetInfoRemovesTheCellsAndTheNextCellSizesTheGrid) {
    NewUIGridView* grid = makeGrid(3, 1, Size(100, 150), true);
    grid->setPosition(480, 320);
    scene->addChild(grid);
    // Gives the grid a touch origin from its old layout, so the tap at the end shows that the
    // reset grid still selects correctly.
    TouchInjector::tap(centre(grid, 0));

    grid->resetInfo(Size(204, 50), 2, 2, 4, 0, false);
    EXPECT_EQ(grid->getChildrenCount(), 0u);
    EXPECT_EQ(grid->getNumberCell(), 0);
    // The old size stays until a cell is added. Code that reads the size straight after a reset
    // gets the previous one.
    EXPECT_EQ(grid->getContentSize(), Size(100, 150));
    EXPECT_FALSE(grid->getTopToDown());

    grid->addCell(NewUIGirdViewCell::create("cell.png", "", ""));
    grid->addCell(NewUIGirdViewCell::create("cell.png", "", ""));
    // Two cells of 100 with a gap of 4 between them.
    EXPECT_EQ(grid->getContentSize(), Size(204, 50));
    chosen.clear();
    TouchInjector::tap(centre(grid, 1));
    EXPECT_EQ(chosen, std::vector<int>{1});
}

TEST_F(NewUIGridViewTest, CellsPopInOneAfterAnotherByTag) {
    NewUIGridView* grid = makeGrid(3, 3, Size(300, 50), false);
    scene->addChild(grid);
    for (int tag = 0; tag < 3; ++tag) cell(grid, tag)->effectScaleIn();
    // The effect scales the cell's picture, not the cell itself.
    engine::Scale9Sprite* last = cell(grid, 2)->getNormalImage();

    // For tag 2 the picture stays at zero for 0.2 seconds, grows to 1.3 by 0.3 and settles at 1.0
    // by 0.4.
    EXPECT_FLOAT_EQ(last->getScale(), 0.0f);
    frames.advance(0.2f);
    EXPECT_FLOAT_EQ(last->getScale(), 0.0f);
    frames.advance(0.1f);
    EXPECT_NEAR(last->getScale(), 1.3f, 1e-4);
    frames.advance(0.1f);
    EXPECT_FLOAT_EQ(last->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(cell(grid, 0)->getNormalImage()->getScale(), 1.0f);
}

TEST_F(NewUIGridViewTest, ACellGivesBackTheDataReferencesItWasHanded) {
    Node* first = Node::create();
    Node* second = Node::create();
    // These keep both nodes alive to the end, so that their counts can still be read after the
    // cell has let go.
    first->retain();  // the test's own references
    second->retain();
    // Takes away the reference from creation, which leaves each node with a count of 1.
    frames.step();  // drains the pool
    NewUIGirdViewCell* cell = NewUIGirdViewCell::create("cell.png", "", "");
    // Keeps the cell alive when the pool is drained below.
    cell->retain();

    // This is the reference handed over: the count goes to 2, and the cell gives one back when its
    // data is replaced or when it is destroyed.
    first->retain();
    cell->setData(first);
    second->retain();
    cell->setData(second);
    EXPECT_EQ(cell->getData(), second);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    // Drains the cell's reference from creation, so the release that follows is the last one and
    // destroys the cell.
    frames.step();
    cell->release();
    EXPECT_EQ(second->getReferenceCount(), 1u);
    first->release();
    second->release();
}
