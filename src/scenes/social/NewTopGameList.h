#pragma once

#include "Controller/NewPlayerController/GameAchivementObj.h"
#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class UIEditTableView;

// One game's ranking on its board, under the column captions: one row per entry of the ranking the
// player controller keeps for the game shown, the last entry (the player's own) left out. It reads
// the ranking again at every reload.
class NewTopGameList : public engine::Layer,
                       public engine::ui::TableViewDataSource,
                       public engine::ui::TableViewDelegate {
public:
    static NewTopGameList* create();

    bool init() override;
    void reloadData();
    void setGameID(int gameId) { gameId_ = gameId; }
    int getGameID() const { return gameId_; }

    long numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, long idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, long idx) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    UIEditTableView* getTableView() const { return tableView_; }
    float getRowHeight() const { return rowHeight_; }

    std::string getTypeName() const override { return "NewTopGameList"; }

protected:
    NewTopGameList() = default;

private:
    void createCaptions(const engine::Size& board);
    engine::RefVector<GameAchivementObj> entries() const;

    UIEditTableView* tableView_ = nullptr;
    float rowHeight_ = 0.0f;
    int gameId_ = 0;
};
