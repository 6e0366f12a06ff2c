#pragma once

#include "engine/RefVector.h"
#include "engine/ui/Layout.h"
#include "games/UIRoomCell.h"

class RoomObj;

// One row of the room list: three bet levels side by side.
class UILayoutRoomRow : public engine::ui::Layout {
public:
    static constexpr int kCells = 3;

    static UILayoutRoomRow* create(float width, float height);

    virtual bool init(float width, float height);
    // The first cell always shows `first`; a null `second` or `third` hides that cell.
    void setData(RoomObj* first, RoomObj* second, RoomObj* third);
    const engine::RefVector<UIRoomCell>& getListCell() const { return listCell; }

    std::string getTypeName() const override { return "UILayoutRoomRow"; }

private:
    UILayoutRoomRow() = default;
    using engine::ui::Layout::init;

    float rowWidth = 0.0f;
    float rowHeight = 0.0f;
    engine::RefVector<UIRoomCell> listCell;
};
