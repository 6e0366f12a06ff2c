#pragma once

#include <vector>

#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class GameCellDelegate;
class GameModel;
class NewUIGridView;
class UIEditTableView;

// A horizontally scrolling strip with one icon per game of the player's game list; a tap on an
// icon reports its game id to the listener. Nothing in the lobby opens it at present.
class GameListView : public engine::Layer,
                     public engine::ui::TableViewDataSource,
                     public engine::ui::TableViewDelegate {
public:
    static constexpr int kTagGrid = 10;

    // The argument is not used.
    explicit GameListView(int unused);
    ~GameListView() override;
    bool init() override;

    void setDelegate(GameCellDelegate* delegate) { listener_ = delegate; }
    void reloadData();
    // Does nothing.
    void reloadData(std::vector<int> gameIds);
    void effectAppear();
    void effectDisappear();
    void onTouchButtonGame(engine::Node* node);

    long numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, long idx) override;
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    UIEditTableView* getTableView() const { return tableView_; }
    NewUIGridView* getGrid() const { return grid_; }
    const engine::RefVector<GameModel>& getEntries() const { return entries_; }

    std::string getTypeName() const override { return "GameListView"; }

private:
    void createGameListLayer();
    void callbackDisappear();

    UIEditTableView* tableView_ = nullptr;
    // Retained from its creation; the table cell adds it as a child.
    NewUIGridView* grid_ = nullptr;
    GameCellDelegate* listener_ = nullptr;
    engine::RefVector<GameModel> entries_;
};
