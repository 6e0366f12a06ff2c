/*
 * Creates cells anchored at their bottom-left corner, which lets the table use the result of
 * cellCorner directly as their position.
 */
#include "engine/ui/TableViewCell.h"

#include "engine/Create.h"

namespace engine::ui {

TableViewCell* TableViewCell::create() {
    auto* cell = new TableViewCell();
    return engine::finishCreate(cell, cell->init());
}

bool TableViewCell::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ZERO);
    return true;
}

}  // namespace engine::ui
