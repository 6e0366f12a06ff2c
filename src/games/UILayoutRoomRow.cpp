/*
 * Lays three room cells in a row of a given width; init builds and spaces them once, and setData
 * refills the same cells for each new set of rooms.
 */
#include "games/UILayoutRoomRow.h"

#include "Controller/NewGameCoreController/RoomObj.h"
#include "engine/Create.h"

UILayoutRoomRow* UILayoutRoomRow::create(float width, float height) {
    auto* row = new UILayoutRoomRow();
    return engine::finishCreate(row, row->init(width, height));
}

// Margins of two gaps at both ends and one gap between the cells.
bool UILayoutRoomRow::init(float width, float height) {
    if (!engine::ui::Layout::init()) return false;
    rowWidth = width;
    rowHeight = height;
    setContentSize(engine::Size(width, height));
    for (int i = 0; i < kCells; ++i) {
        UIRoomCell* cell = UIRoomCell::create();
        // This x is provisional, as the gap needs a cell's width first; the y of 20 stays.
        cell->setPosition(engine::Vec2(static_cast<float>(i) * cell->getContentSize().width, 20.0f));
        addChild(cell);
        listCell.pushBack(cell);
    }
    const float cellWidth = listCell.front()->getContentSize().width;
    // Six gaps in all: two at each end and two between the cells. For a width of 960 and cells of
    // 300 the gap is 10, and the cells stand at 20, 330 and 640.
    const float gap = (width - kCells * cellWidth) / 6;
    for (int i = 0; i < kCells; ++i) {
        listCell.at(static_cast<size_t>(i))
            ->setPositionX(static_cast<float>(i) * cellWidth + static_cast<float>(i + 2) * gap);
    }
    return true;
}

void UILayoutRoomRow::setData(RoomObj* first, RoomObj* second, RoomObj* third) {
    RoomObj* rooms[kCells] = {first, second, third};
    for (int i = 0; i < kCells; ++i) {
        UIRoomCell* cell = listCell.at(static_cast<size_t>(i));
        // A null first room is still handed to its cell.
        const bool shown = i == 0 || rooms[i] != nullptr;
        cell->setVisible(shown);
        if (shown) cell->setData(rooms[i]);
    }
}
