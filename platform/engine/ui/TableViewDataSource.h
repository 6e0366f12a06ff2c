#pragma once

#include "engine/Geometry.h"

namespace engine::ui {

class TableView;
class TableViewCell;

// What a table view shows: how many cells, how large each is, and the cell for an index (a new one,
// or one taken back with TableView::dequeueCell and filled again).
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual long numberOfCellsInTableView(TableView* table) = 0;
    virtual TableViewCell* tableCellAtIndex(TableView* table, long idx) = 0;
    // By default every cell has the size of cellSizeForTable.
    virtual Size tableCellSizeForIndex(TableView* table, long idx) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* table) { return Size::ZERO; }
};

}  // namespace engine::ui
