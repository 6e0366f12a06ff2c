#pragma once

#include <string>
#include <vector>

#include "engine/RefVector.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine::ui {

// A scroll view that asks its data source for the cells it shows, one after another along its
// direction: from the top down or from the bottom up (vertical), from the left (horizontal). Only
// the cells in view exist; a cell that scrolls out of view is put aside, and the data source takes
// it back with dequeueCell() to fill it for another index.
//
// The first reload shows the first cells; later reloads keep the scroll position (within range).
// Touches: the table's listener does not swallow. A touch that begins on a cell highlights it;
// once the content has moved the cell is unhighlighted and forgotten; a touch that ends inside the
// table with a cell still remembered reports it to the delegate as touched.
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TopDown, BottomUp };

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    bool initWithViewSize(const Size& viewSize);

    void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    TableViewDelegate* getDelegate() const { return delegate_; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }
    void setDirection(Direction direction) override;
    void setViewSize(const Size& size) { setContentSize(size); }
    const Size& getViewSize() const { return getContentSize(); }

    // Puts every cell aside and asks the data source again for the count, the sizes and the cells
    // in view.
    void reloadData();
    // A cell put aside, or null; the caller fills it and returns it from tableCellAtIndex.
    TableViewCell* dequeueCell();
    // The cell in view showing the index, or null.
    TableViewCell* cellAtIndex(long idx) const;
    // Asks the data source again for the cell of that index when it is in view.
    void updateCellAtIndex(long idx);
    long getNumberOfCells() const { return cellCount_; }
    const RefVector<TableViewCell>& getCellsInUse() const { return cellsUsed_; }
    size_t getFreeCellCount() const { return cellsFreed_.size(); }

    // The cell the current touch began on, while it still counts as a tap.
    TableViewCell* getTouchedCell() const { return touchedCell_; }
    void forgetTouchedCell() { touchedCell_ = nullptr; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string getTypeName() const override { return "TableView"; }
    std::string describe() const override;

protected:
    TableView() = default;
    void onContentMoved() override;
    void onSizeChanged() override;

private:
    void layoutCells();
    void recycle(TableViewCell* cell);
    void recycleAll();
    bool visibleRange(long& first, long& last) const;
    Vec2 cellCorner(long idx) const;
    TableViewCell* cellAtWorldPoint(const Vec2& worldPoint) const;
    void highlight(TableViewCell* cell, bool on);

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::BottomUp;
    long cellCount_ = 0;
    // Distance of each cell's start from the first cell's start along the direction; one more
    // entry than cells, the last being the total length.
    std::vector<float> starts_{0.0f};
    RefVector<TableViewCell> cellsUsed_;
    RefVector<TableViewCell> cellsFreed_;
    TableViewCell* touchedCell_ = nullptr;
    bool showFirstCells_ = true;
    bool refreshing_ = false;
};

}  // namespace engine::ui
