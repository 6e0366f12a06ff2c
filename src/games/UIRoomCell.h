#pragma once

#include "engine/RefPtr.h"
#include "engine/ui/Layout.h"

namespace engine {
class Scale9Sprite;
}  // namespace engine
class RoomObj;

// One bet level of the room list: the bet, the rooms and the players at it. Releasing a touch on it
// joins that bet.
class UIRoomCell : public engine::ui::Layout {
public:
    static UIRoomCell* create();
    ~UIRoomCell() override;

    bool init() override;
    // Shows `room` (kept while shown).
    void setData(RoomObj* room);
    RoomObj* getRoom() const { return room; }
    engine::Scale9Sprite* getBgCell() const { return bgCell; }
    void onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    std::string getTypeName() const override { return "UIRoomCell"; }

private:
    bool beginJoin();
    UIRoomCell() = default;
    // An icon then its text, the pair centred across the cell.
    void addLine(engine::Node* icon, engine::Node* text, float y);

    engine::RefPtr<RoomObj> room;
    engine::Scale9Sprite* bgCell = nullptr;
};
