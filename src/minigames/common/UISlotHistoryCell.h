#pragma once

#include "engine/ui/Layout.h"

class SlotMachineHistoryObj;

// One row of the play-history table: session, time, bet, amount, currency and description. The row
// is read when the cell is built and not kept.
class UISlotHistoryCell : public engine::ui::Layout {
public:
    static UISlotHistoryCell* create(float width, float height, engine::Ref* row);

    using engine::ui::Layout::init;
    virtual bool init(float width, float height, engine::Ref* row);

    // Kept for the members nothing calls: they do nothing.
    void startEffect() {}
    void createButton() {}
    void createMenuIcon() {}
    void setTabFocus(bool focus) { tabFocus_ = focus; }
    void touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onZoomAction(engine::Node* node, float s);

protected:
    UISlotHistoryCell() = default;

    void onPressStateChangedToNormal() override {}
    void onPressStateChangedToPressed() override {}

private:
    void addText(const std::string& text, float x, bool leftAligned);

    float cellWidth_ = 0;
    float cellHeight_ = 0;
    bool tabFocus_ = false;
};
