#pragma once

#include "data.pb.h"
#include "engine/Layer.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {
class Scale9Sprite;
}  // namespace engine

class UIEditTableView;

// The gold or chip ranking on its board: one row per entry the player controller holds, the last
// entry (the player's own) left out. It reads the ranking again at every reload.
class NewTopRichList : public engine::Layer,
                       public engine::ui::TableViewDataSource,
                       public engine::ui::TableViewDelegate {
public:
    static NewTopRichList* create();

    bool init() override;
    // 1 the chip ranking, anything else the gold ranking.
    void setTypeTopRich(MoneyType type) { moneyType_ = type == PAID_MONEY ? PAID_MONEY : FREE_MONEY; }
    MoneyType getTypeTopRich() const { return moneyType_; }
    void reloadData();

    long numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, long idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, long idx) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    UIEditTableView* getTableView() const { return tableView_; }
    float getRowHeight() const { return rowHeight_; }

    std::string getTypeName() const override { return "NewTopRichList"; }

protected:
    NewTopRichList() = default;

private:
    UIEditTableView* tableView_ = nullptr;
    float rowHeight_ = 0.0f;
    MoneyType moneyType_ = FREE_MONEY;
};
