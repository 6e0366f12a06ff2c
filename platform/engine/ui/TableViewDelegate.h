#pragma once

namespace engine::ui {

class TableView;
class TableViewCell;

// Hears about touches on a table view's cells.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    // A touch that began on the cell ended without scrolling the table.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
    // The cell scrolled out of view and is put aside for reuse.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

}  // namespace engine::ui
