#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine

class NewUIGirdViewCell;
class NewUIGridView;
class UIEditTableView;

// The combo-box list of the payment dialogs: a framed panel that slides open under a field, one row
// per choice, and closes when a row is chosen or a touch lands outside the frame. The rows are the
// cells of a one-column grid inside the single cell of a tap-or-scroll table view. While open the
// list swallows every touch, so nothing under it reacts. Positioned by its centre.
class UIDropDownList : public engine::Layer,
                       public engine::ui::TableViewDataSource,
                       public engine::ui::TableViewDelegate {
public:
    static constexpr float kEffectSeconds = 0.15f;
    static constexpr float kDropBelow = 30.0f;

    static UIDropDownList* create();
    ~UIDropDownList() override;
    bool init() override;

    // Rows built from the texts. An empty list keeps the rows there are.
    void updateList(const std::vector<std::string>& texts);
    // Rows the caller built, in order. An empty list keeps the rows there are.
    void updateList(const engine::RefVector<NewUIGirdViewCell>& cells);

    void displayEffect();
    void disappearEffect();
    void setTouchEventEnable(bool enable);
    void callbackDisplay();
    void callbackDisappear();
    void onTouchUpContentCell(engine::Node* row);

    long numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, long idx) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    engine::Sprite* getFrame() const { return frame_; }
    UIEditTableView* getTableView() const { return tableView_; }
    NewUIGridView* getGrid() const { return grid_; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return listener_; }

    // Called with the chosen row's index.
    std::function<void(int)> callbackSelect;

    std::string getTypeName() const override { return "UIDropDownList"; }

protected:
    UIDropDownList() = default;

private:
    void createListContent();
    void createListCell();
    // Resets the grid for `count` rows, or makes it (and holds it until the table cell takes it).
    void prepareGrid(int count);
    bool onTouchBegan(engine::Touch* touch);

    engine::Sprite* frame_ = nullptr;
    UIEditTableView* tableView_ = nullptr;
    NewUIGridView* grid_ = nullptr;
    bool holdsGrid_ = false;
    engine::EventListenerTouchOneByOne* listener_ = nullptr;
    std::vector<std::string> texts_;
    engine::RefVector<NewUIGirdViewCell> cells_;
};
