#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {
class Event;
class LayerColor;
class Sprite;
class Touch;
}  // namespace engine

class NewUIGridView;
class UIEditTableView;

// The ranking screen's game chooser: one row of game icons, in the order of the server's game list,
// on a menu that slides down over a dimmed screen. It takes every touch its icons do not; a pick
// reports the icon's index in the game list and removes the chooser at once, a touch that begins
// outside slides it back to its origin point and removes it.
class NewDialogTopGame_1 : public engine::Layer,
                           public engine::ui::TableViewDataSource,
                           public engine::ui::TableViewDelegate {
public:
    static constexpr int kTagIconRow = 10;
    static constexpr float kSlideSeconds = 0.3f;

    // Autoreleased; null when init fails.
    static NewDialogTopGame_1* create();
    ~NewDialogTopGame_1() override;

    bool init() override;
    void reloadData();
    virtual engine::Vec2 getOriginPoint() const { return originPoint_; }
    virtual void setOriginPoint(const engine::Vec2& point) { originPoint_ = point; }
    void appearAction(const engine::Vec2& target);
    void disAppearAction();
    void callbackAppearAction();
    void callbackDisappearAction();
    void onTouchButtonGame(engine::Node* icon);
    NewUIGridView* createGameListLayer();

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    long numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, long idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, long idx) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    UIEditTableView* getTableView() const { return tableView_; }
    engine::LayerColor* getDimLayer() const { return dim_; }
    engine::Sprite* getMenu() const { return menu_; }

    std::function<void(int)> callbackChoice;

    std::string getTypeName() const override { return "NewDialogTopGame_1"; }

protected:
    NewDialogTopGame_1() = default;

private:
    void createEventTouch();
    // The icon row the next cell shows, built once its size is asked for.
    NewUIGridView* pendingIconRow();
    void retainPendingRow(NewUIGridView* row);

    engine::Vec2 originPoint_;
    UIEditTableView* tableView_ = nullptr;
    bool touchBeganOutside_ = false;
    engine::Sprite* menu_ = nullptr;
    engine::LayerColor* dim_ = nullptr;
    engine::RefPtr<NewUIGridView> pendingRow_;
};
