#pragma once

#include <functional>
#include <string>

#include "Controller/NewGameCoreController/QuickChatModel.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class NewUIGridView;
class UIEditTableView;

// The quick-phrase tab of the table chat: the room controller's phrases in two columns. The grid
// is built the first time the table loads with phrases and kept; a tap sends the text at the
// tapped position of the controller's current list.
class MyQuickChatLayer : public engine::Layer,
                         public engine::ui::TableViewDataSource,
                         public engine::ui::TableViewDelegate {
public:
    static constexpr int kColumns = 2;
    static constexpr int kTagGrid = 10;

    static MyQuickChatLayer* create(const engine::Size& size);
    bool init(const engine::Size& size);
    using engine::Layer::init;

    // Called with the text of the tapped phrase.
    std::function<void(const std::string&)> callbackTouchPhrase;

    void setTouchEventEnable(bool enable);
    void updateList();
    void onTouchButtonQuickChat(engine::Node* cell);

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, long idx) override;
    long numberOfCellsInTableView(engine::ui::TableView* table) override;

    NewUIGridView* getGrid() const { return grid_; }
    UIEditTableView* getTableView() const { return tableView_; }

    std::string getTypeName() const override { return "MyQuickChatLayer"; }

private:
    MyQuickChatLayer() = default;
    // Null when the controller has no phrases.
    NewUIGridView* createListQuickChat();
    // The phrases of the table's own room controller; none outside a room.
    engine::RefVector<QuickChatModel> tablePhrases() const;

    UIEditTableView* tableView_ = nullptr;
    engine::RefPtr<NewUIGridView> grid_;
};
