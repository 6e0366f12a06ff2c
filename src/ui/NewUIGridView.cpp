/*
 * Lays cells out in a grid and turns touches into one tapped cell. The layout numbers are set
 * first, then addCell measures the first cell, sizes the grid from it and places each cell under
 * its index as tag. That tag is how the touch code finds a cell again. The grid's own listener
 * notes the start of a touch and whether it became a drag, while the cells report press and
 * release through callbacks. The release handler joins both and calls callbackTouchCell if the
 * cell is in the visible window.
 */
#include "ui/NewUIGridView.h"

#include <cmath>

#include "engine/Create.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "ui/NewUIGirdViewCell.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

NewUIGridView* NewUIGridView::create(const Size& viewSize, int totalCells, int columns, int spaceX, int spaceY,
                                     bool topToDown) {
    auto* grid = new NewUIGridView();
    return engine::finishCreate(grid, grid->init(viewSize, totalCells, columns, spaceX, spaceY, topToDown));
}

// The listener is made here and not in applyLayoutInfo, so resetInfo can change the layout without
// registering a second one.
bool NewUIGridView::init(const Size& viewSize, int totalCells, int columns, int spaceX, int spaceY, bool topToDown) {
    if (!Layer::init()) return false;
    applyLayoutInfo(viewSize, totalCells, columns, spaceX, spaceY, topToDown);

    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener_, this);

    // Makes the anchor point count in setPosition, which is what places the grid by its centre.
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void NewUIGridView::applyLayoutInfo(const Size& viewSize, int totalCells, int columns, int spaceX, int spaceY,
                                    bool topToDown) {
    // An empty list is a normal case and passes silently; only cells without a usable column count
    // are logged.
    if (totalCells <= 0 || columns <= 0) {
        if (totalCells > 0)
            engine::Log::format("NewUIGridView: %d cells in %d columns; the grid stays empty", totalCells, columns);
        // Rows and columns stay 0: cells are divided by them, so none may be added.
        rows_ = 0;
        columns_ = 0;
        // addCell sets the size only on the first cell, so without this a grid reset to no cells
        // would keep its former size.
        setContentSize(Size::ZERO);
    } else {
        // Rounds up so that a partly filled last row counts: 10 cells in 4 columns give 2 + 1 = 3
        // rows.
        rows_ = totalCells / columns + (totalCells % columns != 0 ? 1 : 0);
        columns_ = columns;
        spaceX_ = spaceX;
        spaceY_ = spaceY;
    }
    // The next touch takes a new reference position for the parent, as the old one belonged to the
    // former layout.
    originCaptured_ = false;
    topToDown_ = topToDown;
    viewSize_ = viewSize;
}

void NewUIGridView::resetInfo(const Size& viewSize, int totalCells, int columns, int spaceX, int spaceY,
                              bool topToDown) {
    applyLayoutInfo(viewSize, totalCells, columns, spaceX, spaceY, topToDown);
    // Back to index 0, so the next addCell measures its cell and sizes the grid anew.
    numberCell_ = 0;
    removeAllChildren();
}

void NewUIGridView::addCell(NewUIGirdViewCell* cell) {
    if (cell == nullptr) return;
    if (columns_ == 0) {
        engine::Log::write("NewUIGridView: a cell was added to a grid made for no cells; ignored");
        return;
    }
    const int index = numberCell_;
    const float scale = cell->getScaleButton();
    const Size& own = cell->getContentSize();
    // The first cell sets the size for the whole planned grid, not just for the cells added so
    // far. With cells of 100 by 80, gaps of 10, 4 columns and 3 rows, the grid is 400 + 30 = 430
    // wide and 240 + 20 = 260 high.
    if (index == 0) {
        cellWidth_ = static_cast<int>(own.width * scale);
        cellHeight_ = static_cast<int>(own.height * scale);
        setContentSize(Size(static_cast<float>(cellWidth_ * columns_ + spaceX_ * (columns_ - 1)),
                            static_cast<float>(cellHeight_ * rows_ + spaceY_ * (rows_ - 1))));
    }
    const int row = index / columns_;
    const int column = index % columns_;
    const float w = own.width * scale;
    const float h = own.height * scale;
    const float height = getContentSize().height;
    // Positions are cell centres and y grows upwards, so rows count down from the top edge. In the
    // 430 by 260 grid with both starts at 0, index 6 is row 1, column 2: x = 50 + 2 * 110 = 270
    // and y = 260 - 40 - 90 = 130.
    cell->setPosition(
        static_cast<float>(startX_) + w / 2 + static_cast<float>(column) * (static_cast<float>(spaceX_) + w),
        static_cast<float>(startY_) + height - h / 2 - static_cast<float>(row) * (static_cast<float>(spaceY_) + h));
    addChild(cell, 0, index);
    // Replaces whatever touch handlers the cell had. Both hold the plain grid pointer, so they are
    // meant for a cell that stays in this grid.
    cell->callbackTouchBegan = [this](int tag) { onTouchBeganCell(tag); };
    cell->callbackTouchEnd = [this](int tag) { onTouchEndCell(tag); };
    numberCell_ = index + 1;
}

void NewUIGridView::updateStartX(float x) {
    startX_ = static_cast<int>(x);
    for (int i = 0; i < numberCell_; ++i) {
        if (NewUIGirdViewCell* cell = cellWithTag(i))
            cell->setPositionX(cell->getPositionX() + static_cast<float>(startX_));
    }
}

// Switches the grid's listener and the cells' flags together, since a tap needs both. Cells added
// later keep their own flag. Needs init to have made the listener.
void NewUIGridView::setTouchEventEnable(bool enable) {
    listener_->setEnabled(enable);
    for (engine::Node* child : getChildren()) {
        if (auto* cell = dynamic_cast<NewUIGirdViewCell*>(child)) cell->setTouchEnable(enable);
    }
}

NewUIGirdViewCell* NewUIGridView::cellWithTag(int tag) const {
    return dynamic_cast<NewUIGirdViewCell*>(getChildByTag(tag));
}

Vec2 NewUIGridView::parentPositionHere() const {
    return convertToNodeSpace(getParent() != nullptr ? getParent()->getPosition() : Vec2::ZERO);
}

// The drag state is reset before the bounds test, so a touch that starts outside the grid clears
// it too. The parent's reference position is taken only on the first touch after a layout change.
bool NewUIGridView::onTouchBegan(engine::Touch* touch) {
    moved_ = false;
    touchStart_ = touch->getLocation();
    if (!originCaptured_) {
        originCaptured_ = true;
        origin_ = parentPositionHere();
    }
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(touch->getLocation()));
}

void NewUIGridView::onTouchMoved(engine::Touch* touch) {
    const Vec2 travel = touch->getLocation() - touchStart_;
    // Each axis is judged alone and 20 itself still counts as a tap: travel of (15, 15) is a tap,
    // (21, 0) a drag. Moving back does not undo a drag; only the next touch clears the flag.
    if (std::fabs(travel.x) > kTapTravel || std::fabs(travel.y) > kTapTravel) {
        unHighlightIndexCell();
        moved_ = true;
    }
}

void NewUIGridView::onTouchBeganCell(int tag) {
    pressedIndex_ = -1;
    if (NewUIGirdViewCell* cell = cellWithTag(tag)) {
        pressedIndex_ = tag;
        cell->hightlight();
    }
}

// Works from the index stored at the press, not from the tag passed in. A drag ends here without a
// callback, its highlight having been removed while moving.
void NewUIGridView::onTouchEndCell(int) {
    if (moved_) return;
    unHighlightIndexCell();
    const int pressed = pressedIndex_;
    // Cleared before the callback runs, so code called from there sees no pressed cell.
    pressedIndex_ = -1;
    if (!callbackTouchCell || pressed == -1) return;
    // isOverRangeTouch reads now_, so it must be refreshed first.
    now_ = parentPositionHere();
    NewUIGirdViewCell* cell = cellWithTag(pressed);
    if (cell == nullptr || !isOverRangeTouch(cell)) return;
    // A copy is called because the handler may assign callbackTouchCell, which would destroy the
    // function while it runs.
    const auto callback = callbackTouchCell;
    retain();  // the callback may take the grid out of its parent
    callback(cell);
    release();
}

void NewUIGridView::unHighlightIndexCell() {
    if (NewUIGirdViewCell* cell = cellWithTag(pressedIndex_)) cell->unHighlight();
}

// Builds the visible window in grid coordinates from the parent's shift since origin_ and tests
// the cell's centre against it.
bool NewUIGridView::isOverRangeTouch(engine::Node* cell) {
    if (cell == nullptr) return false;
    const int height = static_cast<int>(getContentSize().height);
    const int left = static_cast<int>(now_.x - origin_.x);
    const int right = static_cast<int>(static_cast<float>(left) + viewSize_.width);
    int bottom = 0;
    int top = 0;
    if (!topToDown_) {
        bottom = static_cast<int>(now_.y - origin_.y);
        top = static_cast<int>(static_cast<float>(bottom) + viewSize_.height);
    } else {
        // The window hangs from the top edge here. With height 260, view height 100, origin_.y 0
        // and now_.y -50, top is 260 - 50 = 210 and bottom is 110, so a centre at y 170 is inside
        // and one at 220 is not.
        top = static_cast<int>(static_cast<float>(height) - (origin_.y - now_.y));
        bottom = static_cast<int>(static_cast<float>(top) - viewSize_.height);
    }
    const Rect window(static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
                      static_cast<float>(top - bottom));
    if (window.containsPoint(cell->getPosition())) return true;
    if (!hasBigCell_) return false;
    const float halfHeight = cell->getContentSize().height / 2;
    const int cellTop = static_cast<int>(cell->getPositionY() + halfHeight);
    const int cellBottom = static_cast<int>(cell->getPositionY() - halfHeight);
    return !(top > cellTop && bottom < cellBottom);
}

void NewUIGridView::highlightIndexCell(const Vec2& point) {
    pressedIndex_ = -1;
    const int stepX = cellWidth_ + spaceX_;
    const int stepY = cellHeight_ + spaceY_;
    // Before the first cell is added the steps can be 0, and they are divisors below.
    if (stepX <= 0 || stepY <= 0) return;
    const float height = getContentSize().height;
    // Assumes every cell is as large as the first. With steps of 110 and 90, 4 columns and both
    // starts at 0, a point at x 230 and 95 below the top gives 2 + 1 * 4 = index 6. A gap counts
    // to the cell before it.
    const int index =
        static_cast<int>((point.x - static_cast<float>(startX_)) / static_cast<float>(stepX)) +
        static_cast<int>((height - point.y - static_cast<float>(startY_)) / static_cast<float>(stepY)) * columns_;
    if (NewUIGirdViewCell* cell = cellWithTag(index)) {
        pressedIndex_ = index;
        cell->hightlight();
    }
}

// Makes the parent's present position the reference, so the window's shift is measured from here.
void NewUIGridView::updateOriginPos() { origin_ = parentPositionHere(); }

void NewUIGridView::reArrange() {
    // Must come first: row 0 is placed from the height that reSize computes.
    reSize();
    if (columns_ == 0) return;
    const float height = getContentSize().height;
    const auto sx = static_cast<float>(spaceX_);
    const auto sy = static_cast<float>(spaceY_);
    NewUIGirdViewCell* previous = nullptr;
    int previousRow = -1;
    int previousColumn = -1;
    for (int i = 0; i < numberCell_; ++i) {
        NewUIGirdViewCell* cell = cellWithTag(i);
        if (cell == nullptr) continue;
        const int row = i / columns_;
        const int column = i % columns_;
        const Size& own = cell->getContentSize();
        const float w = own.width * cell->getScaleButton();
        const float h = own.height * cell->getScaleButton();
        Vec2 position = cell->getPosition();
        if (i == 0 || row != previousRow) {
            if (row == 0) {
                position.y = static_cast<float>(startY_) + height - h / 2;
            } else if (previous != nullptr) {
                // Goes from centre to centre by both half heights and the gap: from 220, with
                // heights 80 and 120 and a gap of 10, to 220 - 40 - 60 - 10 = 110.
                position.y = previous->getPositionY() - previous->getContentSize().height / 2 - own.height / 2 - sy;
            }
        }
        if (i == 0 || column != previousColumn) {
            if (column == 0) {
                position.x = static_cast<float>(startX_) + w / 2;
            } else if (previous != nullptr) {
                // The same step sideways: from x 50, with widths 100 and 60 and a gap of 10, to 50
                // + 50 + 30 + 10 = 140.
                position.x = previous->getPositionX() + previous->getContentSize().width / 2 + own.width / 2 + sx;
            }
        }
        cell->setPosition(position);
        previous = cell;
        previousRow = row;
        previousColumn = column;
    }
}

// Takes the width from the cells of the first row and the height from the first cell of each row,
// so those cells stand for their whole column or row. Gaps are counted for all planned rows and
// columns, even where cells are still to be added.
void NewUIGridView::reSize() {
    if (columns_ == 0) return;
    float width = static_cast<float>(spaceX_ * (columns_ - 1));
    for (int i = 0; i < columns_ && i < numberCell_; ++i) {
        if (NewUIGirdViewCell* cell = cellWithTag(i)) width += cell->getContentSize().width;
    }
    float height = static_cast<float>(spaceY_ * (rows_ - 1));
    for (int row = 0; row < rows_; ++row) {
        const int first = row * columns_;
        if (first >= numberCell_) break;
        if (NewUIGirdViewCell* cell = cellWithTag(first)) height += cell->getContentSize().height;
    }
    setContentSize(Size(width, height));
}
