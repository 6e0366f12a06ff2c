#pragma once

#include "engine/Layer.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class UIEditTableView;

// The profile's table of results per game under its header line; the rows read the statistics the
// player controller keeps. The row count is fixed when it is made.
class NewListViewGameInfo : public engine::Layer,
                            public engine::ui::TableViewDataSource,
                            public engine::ui::TableViewDelegate {
public:
    static constexpr float kWidth = 633.0f;
    static constexpr float kHeight = 460.0f;
    static constexpr int kDefaultGameId = 7;

    // Made and initialised, autoreleased; null when init fails.
    static NewListViewGameInfo* create(int count);
    explicit NewListViewGameInfo(int count) : count_(count) {}

    bool init() override;

    long numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, long idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, long idx) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    UIEditTableView* getTableView() const { return tableView_; }
    int getCount() const { return count_; }

    std::string getTypeName() const override { return "NewListViewGameInfo"; }

private:
    void createHeader();

    int count_;
    UIEditTableView* tableView_ = nullptr;
};
