/*
 * Shows a long list with cells only for the indexes in view. reloadData measures the whole list
 * into starts_ and sizes the inner container; it, scrolling and resizing then run layoutCells,
 * which moves cells from cellsUsed_ to cellsFreed_ when they leave the view and asks the data
 * source for the ones missing. The touch handlers share touchedCell_, which is cleared once the
 * touch can no longer be a tap. Changed counts or sizes take effect only at the next reloadData.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/Touch.h"

namespace engine::ui {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    auto* table = new TableView();
    if (!table->initWithViewSize(viewSize)) {
        delete table;
        return nullptr;
    }
    // Only stores the source. The cell count stays 0, and so no cell appears, until reloadData
    // runs.
    table->setDataSource(dataSource);
    table->autorelease();
    return table;
}

bool TableView::initWithViewSize(const Size& viewSize) {
    if (!ScrollView::init()) {
        return false;
    }
    setSwallowTouches(false);
    setContentSize(viewSize);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_) {
        return;
    }
    fillOrder_ = order;
    // The old offset has no meaning in the new layout, so the reload goes back to the first cells.
    showFirstCells_ = true;
    reloadData();
}

void TableView::setDirection(Direction direction) {
    if (direction == getDirection()) {
        return;
    }
    ScrollView::setDirection(direction);
    showFirstCells_ = true;
    reloadData();
}

void TableView::recycle(TableViewCell* cell) {
    // Keeps the cell alive between leaving cellsUsed_ and its parent and entering cellsFreed_. The
    // delegate is told first, while the cell still has its index.
    cell->retain();
    if (delegate_ != nullptr) {
        delegate_->tableCellWillRecycle(this, cell);
    }
    // Otherwise the running touch could report this cell as tapped after it was filled for another
    // index.
    if (touchedCell_ == cell) {
        touchedCell_ = nullptr;
    }
    cellsUsed_.eraseObject(cell);
    cell->removeFromParentAndCleanup(true);
    cell->reset();
    cellsFreed_.pushBack(cell);
    cell->release();
}

void TableView::recycleAll() {
    // recycle() erases from cellsUsed_, so this takes the last cell until none is left instead of
    // iterating.
    while (!cellsUsed_.empty()) {
        recycle(cellsUsed_.back());
    }
}

TableViewCell* TableView::dequeueCell() {
    if (cellsFreed_.empty()) {
        return nullptr;
    }
    TableViewCell* cell = cellsFreed_.front();
    // The cell has to outlive its removal from cellsFreed_. The autorelease balances the retain,
    // so the caller gets a cell it does not own.
    cell->retain();
    cell->autorelease();
    cellsFreed_.erase(0);
    return cell;
}

TableViewCell* TableView::cellAtIndex(long idx) const {
    for (TableViewCell* cell : cellsUsed_) {
        if (cell->getIdx() == idx) {
            return cell;
        }
    }
    return nullptr;
}

void TableView::reloadData() {
    // Done before the data source is asked for anything, so that all the old cells can be dequeued
    // again.
    recycleAll();
    touchedCell_ = nullptr;
    cellCount_ = dataSource_ != nullptr ? std::max(0L, dataSource_->numberOfCellsInTableView(this)) : 0;
    const bool horizontal = getDirection() == Direction::Horizontal;
    // Cells 40, 60 and 50 long give 0, 40, 100, 150. Without a data source the count is 0, the
    // loop does not run and the single 0 remains.
    starts_.assign(1, 0.0f);
    for (long i = 0; i < cellCount_; ++i) {
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        starts_.push_back(starts_.back() + (horizontal ? size.width : size.height));
    }
    const Size& view = getContentSize();
    // Keeps layoutCells from running on a half-updated state if setting the container size or the
    // offset reports a move. The one layout follows once both are set.
    refreshing_ = true;
    setInnerContainerSize(horizontal ? Size(starts_.back(), view.height) : Size(view.width, starts_.back()));
    if (showFirstCells_) {
        const bool topDown = !horizontal && fillOrder_ == VerticalFillOrder::TopDown;
        setContentOffset(topDown ? Vec2(0.0f, minContainerOffset().y) : Vec2::ZERO);
        showFirstCells_ = false;
    }
    refreshing_ = false;
    layoutCells();
}

void TableView::updateCellAtIndex(long idx) {
    TableViewCell* shown = cellAtIndex(idx);
    if (shown == nullptr) {
        return;
    }
    // Recycling leaves a gap at this index, which layoutCells fills by asking the data source. The
    // length is not measured again, so a cell of a new size needs reloadData.
    recycle(shown);
    layoutCells();
}

Vec2 TableView::cellCorner(long idx) const {
    const size_t i = static_cast<size_t>(idx);
    if (getDirection() == Direction::Horizontal) {
        return {starts_[i], 0.0f};
    }
    if (fillOrder_ == VerticalFillOrder::TopDown) {
        // y grows upwards, so a cell's bottom edge is the container height less the distance to
        // the cell's end. In a container 150 high, cells of 40, 60 and 50 get y = 110, 50 and 0.
        return {0.0f, getInnerContainerSize().height - starts_[i + 1]};
    }
    return {0.0f, starts_[i]};
}

bool TableView::visibleRange(long& first, long& last) const {
    if (cellCount_ == 0) {
        return false;
    }
    const Vec2 offset = getContentOffset();
    const Size& view = getContentSize();
    float from = 0.0f;
    float to = 0.0f;
    if (getDirection() == Direction::Horizontal) {
        from = -offset.x;
        to = from + view.width;
    } else if (fillOrder_ == VerticalFillOrder::TopDown) {
        const float height = getInnerContainerSize().height;
        // Turns the offset into distances from the top, as starts_ counts them. With a container
        // of 1000 and a view of 300, an offset of -700 gives 0 to 300, the first cells, and an
        // offset of 0 gives 700 to 1000.
        from = height + offset.y - view.height;
        to = height + offset.y;
    } else {
        from = -offset.y;
        to = from + view.height;
    }
    first = -1;
    last = -1;
    for (long i = 0; i < cellCount_; ++i) {
        const size_t at = static_cast<size_t>(i);
        // A cell that only touches the edge of the view does not count: with starts 0, 40, 100,
        // 150 and a view from 40 to 100, only index 1 is in range.
        if (starts_[at + 1] > from && starts_[at] < to) {
            if (first < 0) {
                first = i;
            }
            last = i;
        }
    }
    return first >= 0;
}

void TableView::layoutCells() {
    // The flag also stops re-entry, since calls made below to the delegate, the data source or the
    // container may lead back here while cellsUsed_ is changing.
    if (dataSource_ == nullptr || refreshing_) {
        return;
    }
    refreshing_ = true;
    long first = 0;
    long last = -1;
    const bool any = visibleRange(first, last);
    // Collected first because recycle() changes cellsUsed_, which would break the loop over it.
    std::vector<TableViewCell*> outOfView;
    for (TableViewCell* cell : cellsUsed_) {
        if (!any || cell->getIdx() < first || cell->getIdx() > last) {
            outOfView.push_back(cell);
        }
    }
    for (TableViewCell* cell : outOfView) {
        recycle(cell);
    }
    for (long idx = first; any && idx <= last; ++idx) {
        if (cellAtIndex(idx) != nullptr) {
            continue;
        }
        TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
        // The index stays empty and is asked for again at the next layout.
        if (cell == nullptr) {
            continue;
        }
        cell->setIdx(idx);
        cell->setPosition(cellCorner(idx));
        if (cell->getParent() != getInnerContainer()) {
            if (cell->getParent() != nullptr) {
                cell->removeFromParentAndCleanup(false);
            }
            getInnerContainer()->addChild(cell);
        }
        // A cell the data source reused without dequeueCell() may still be listed as free; left
        // there, it could be handed out a second time while on show.
        cellsFreed_.eraseObject(cell);
        cellsUsed_.pushBack(cell);
    }
    refreshing_ = false;
}

void TableView::onContentMoved() {
    ScrollView::onContentMoved();
    layoutCells();
}

void TableView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutCells();
}

TableViewCell* TableView::cellAtWorldPoint(const Vec2& worldPoint) const {
    const Vec2 inContainer = getInnerContainer()->convertToNodeSpace(worldPoint);
    for (TableViewCell* cell : cellsUsed_) {
        const long idx = cell->getIdx();
        const size_t at = static_cast<size_t>(idx);
        const float length = starts_[at + 1] - starts_[at];
        const Vec2 corner = cellCorner(idx);
        const Size& inner = getInnerContainerSize();
        // The area is the whole slot across the container, taken from starts_ and not from the
        // cell's own size, so a narrow cell is hit anywhere along its row.
        const Rect area = getDirection() == Direction::Horizontal ? Rect(corner.x, 0.0f, length, inner.height)
                                                                  : Rect(0.0f, corner.y, inner.width, length);
        if (area.containsPoint(inContainer)) {
            return cell;
        }
    }
    return nullptr;
}

void TableView::highlight(TableViewCell* cell, bool on) {
    if (delegate_ == nullptr || cell == nullptr) {
        return;
    }
    if (on) {
        delegate_->tableCellHighlight(this, cell);
    } else {
        delegate_->tableCellUnhighlight(this, cell);
    }
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) {
        return false;
    }
    touchedCell_ = cellAtWorldPoint(touch->getLocation());
    highlight(touchedCell_, true);
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    if (touchedCell_ != nullptr && isTouchMoved()) {
        TableViewCell* cell = touchedCell_;
        touchedCell_ = nullptr;
        highlight(cell, false);
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    // The delegate may remove the table or reload it during these calls, so both the table and the
    // cell are held. touchedCell_ is cleared beforehand, so the delegate already finds the touch
    // forgotten.
    retain();
    TableViewCell* cell = touchedCell_;
    touchedCell_ = nullptr;
    if (cell != nullptr) {
        cell->retain();
        highlight(cell, false);
        // Lifted outside the table, the touch is no tap.
        if (delegate_ != nullptr && hitTest(touch->getLocation())) {
            delegate_->tableCellTouched(this, cell);
        }
        cell->release();
    }
    ScrollView::onTouchEnded(touch, event);
    release();
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    TableViewCell* cell = touchedCell_;
    touchedCell_ = nullptr;
    highlight(cell, false);
    ScrollView::onTouchCancelled(touch, event);
}

std::string TableView::describe() const {
    return "cells=" + std::to_string(cellCount_) + " shown=" + std::to_string(cellsUsed_.size()) + " " +
           ScrollView::describe();
}

}  // namespace engine::ui
