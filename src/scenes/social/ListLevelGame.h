/*
 * Declares a layer that is data source and delegate of the table it creates, so the table's
 * questions come back to the entries held here.
 */
#pragma once

#include "Controller/NewPlayerController/GameAchivementObj.h"
#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class UIEditTableView;

// The friend details' scrolling list of games: one row per game entry, in the server's order,
// showing the game's name and the friend's rank in it.
class ListLevelGame : public engine::Layer,
                      public engine::ui::TableViewDataSource,
                      public engine::ui::TableViewDelegate {
public:
    static constexpr float kWidth = 474.0f;
    // Multiplied by the height ratio when used, as is kRowHeight, so the share stays the same at
    // every ratio: 310 / 40 gives room for 7.75 rows. The width is not scaled.
    static constexpr float kHeight = 310.0f;
    static constexpr float kRowHeight = 40.0f;

    static ListLevelGame* create();

    bool init() override;
    virtual engine::RefVector<GameAchivementObj> getListData() const { return entries_; }
    // Only stores the list; call reloadData() afterwards, or the table goes on with the rows it
    // has.
    virtual void setListData(const engine::RefVector<GameAchivementObj>& list) { entries_ = list; }
    void reloadData();

    long numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, long idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, long idx) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    UIEditTableView* getTableView() const { return tableView_; }

    std::string getTypeName() const override { return "ListLevelGame"; }

protected:
    ListLevelGame() = default;

private:
    engine::RefVector<GameAchivementObj> entries_;
    // Null until init() has run, which is why reloadData() tests it first.
    UIEditTableView* tableView_ = nullptr;
};
