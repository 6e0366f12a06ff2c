#pragma once

#include <vector>

#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class EmoticonDelegate;
class NewUIGridView;
class UIEditTableView;

// The emoticon tab of the table chat: a scrolling grid of the 72 emoticons, ten to a row. A tap
// on one reports its number to the delegate. Positioned by its centre.
class MyNewGridViewEmoticon : public engine::Layer,
                              public engine::ui::TableViewDataSource,
                              public engine::ui::TableViewDelegate {
public:
    static constexpr int kColumns = 10;
    static constexpr int kTagGrid = 10;

    static MyNewGridViewEmoticon* create(int width, int height);
    bool init(int width, int height);
    using engine::Layer::init;

    void setDelegate(EmoticonDelegate* delegate) { delegate_ = delegate; }
    void setTouchEventEnable(bool enable);
    void onTouchButtonEmoticon(engine::Node* cell);

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, long idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, long idx) override;
    long numberOfCellsInTableView(engine::ui::TableView* table) override;

    NewUIGridView* getGrid() const { return grid_; }
    UIEditTableView* getTableView() const { return tableView_; }

    std::string getTypeName() const override { return "MyNewGridViewEmoticon"; }

private:
    MyNewGridViewEmoticon() = default;
    NewUIGridView* createListEmoticon();

    UIEditTableView* tableView_ = nullptr;
    // Kept for the layer's life: the table's cell adds it as a child when the table first loads.
    engine::RefPtr<NewUIGridView> grid_;
    // The emoticon number of each grid cell, by the cell's tag (an emoticon without its frame has
    // no cell, so the two can differ).
    std::vector<int> numbers_;
    EmoticonDelegate* delegate_ = nullptr;
};
