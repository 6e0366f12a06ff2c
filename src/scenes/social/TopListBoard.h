#pragma once

namespace engine {
class Layer;
namespace ui {
class TableViewDataSource;
class TableViewDelegate;
}  // namespace ui
}  // namespace engine

class UIEditTableView;

// The board both ranking lists stand on: "mainboard.png" ten points taller than its frame, five
// rows high, with the list's table inside it. The list takes the board's size, positioned by its
// centre.
class TopListBoard {
public:
    TopListBoard() = delete;

    // Returns the table; `rowHeight` receives the height of one row.
    template <class List>
    static UIEditTableView* build(List* list, float& rowHeight) {
        return build(list, list, list, rowHeight);
    }

private:
    static UIEditTableView* build(engine::Layer* list, engine::ui::TableViewDataSource* source,
                                  engine::ui::TableViewDelegate* delegate, float& rowHeight);
};
