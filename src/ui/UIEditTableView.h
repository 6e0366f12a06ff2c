#pragma once

#include <string>

#include "engine/ui/TableView.h"

// The engine's table view with a dead zone for taps: the content starts to follow the finger only
// once it has moved more than 5.5 points (in the content's own space) from where it went down, so a
// short, slightly wobbly tap still selects a cell. It follows the touch that began last.
class UIEditTableView : public engine::ui::TableView {
public:
    static constexpr float kDeadZone = 5.5f;

    // No delegate is set; callers set one, the direction and the fill order.
    static UIEditTableView* create(engine::ui::TableViewDataSource* dataSource, const engine::Size& viewSize);

    // Switches the table's own touch listener.
    void setTouchEventEnable(bool enable);

    virtual std::string getDescript() const { return descript_; }
    virtual void setDescript(const std::string& text) { descript_ = text; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    bool isScrolling() const { return scrolling_; }

    std::string getTypeName() const override { return "UIEditTableView"; }

protected:
    UIEditTableView() = default;

private:
    std::string descript_;
    engine::Vec2 touchStart_;
    int touchId_ = -1;
    bool scrolling_ = false;
};
