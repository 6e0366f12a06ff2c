#pragma once

#include "Controller/NewPlayerController/PlayerAchivementObj.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class UIEditTableView;

// The profile's table of results per game under its header line; the rows read the results it is
// made with, which it keeps, so a friend's results that the player controller keeps later never
// reach it. The row count is fixed when it is made.
class NewListViewGameInfo : public engine::Layer,
                            public engine::ui::TableViewDataSource,
                            public engine::ui::TableViewDelegate {
public:
    static constexpr float kWidth = 633.0f;
    static constexpr float kHeight = 460.0f;
    static constexpr int kDefaultGameId = 7;

    // Made and initialised, autoreleased; null when init fails. No results, no rows.
    static NewListViewGameInfo* create(PlayerAchivementObj* results);
    explicit NewListViewGameInfo(PlayerAchivementObj* results);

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

    engine::RefPtr<PlayerAchivementObj> results_;
    int count_;
    UIEditTableView* tableView_ = nullptr;
};
