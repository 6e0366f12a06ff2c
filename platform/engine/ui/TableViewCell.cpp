#include "engine/ui/TableViewCell.h"

namespace engine::ui {

TableViewCell* TableViewCell::create() {
    auto* cell = new TableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool TableViewCell::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ZERO);
    return true;
}

}  // namespace engine::ui
