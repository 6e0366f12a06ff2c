/*
 * Filters the touches of a table view before the engine's own handling sees them. A claimed touch
 * records its start point and id; moves are passed on only outside the dead zone, and an end or
 * cancel only for the recorded id.
 */
#include "ui/UIEditTableView.h"

#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Touch.h"

using engine::Touch;
using engine::Vec2;

UIEditTableView* UIEditTableView::create(engine::ui::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    auto* table = new UIEditTableView();
    if (!table->initWithViewSize(viewSize)) {
        delete table;
        return nullptr;
    }
    table->setDataSource(dataSource);
    table->autorelease();
    return table;
}

void UIEditTableView::setTouchEventEnable(bool enable) {
    // Does nothing when the table has no listener.
    if (engine::EventListenerTouchOneByOne* listener = getTouchListener()) listener->setEnabled(enable);
}

bool UIEditTableView::onTouchBegan(Touch* touch, engine::Event* event) {
    if (!isVisible()) return false;
    const bool claimed = TableView::onTouchBegan(touch, event);
    if (claimed) {
        // The start is kept in the container's space, the same space in which onTouchMoved
        // measures the travel.
        touchStart_ = getInnerContainer()->convertToNodeSpace(touch->getLocation());
        touchId_ = touch->getId();
    }
    return claimed;
}

void UIEditTableView::onTouchMoved(Touch* touch, engine::Event* event) {
    const Vec2 travel = getInnerContainer()->convertToNodeSpace(touch->getLocation()) - touchStart_;
    // Each axis is tested by itself and afresh on every move: a travel of (5, 5) is still a tap,
    // (6, 0) is a scroll.
    scrolling_ = travel.x > kDeadZone || travel.x < -kDeadZone || travel.y > kDeadZone || travel.y < -kDeadZone;
    // The table's own handling scrolls and, once the content moved, lets go of the touched cell.
    if (scrolling_) TableView::onTouchMoved(touch, event);
}

void UIEditTableView::onTouchEnded(Touch* touch, engine::Event* event) {
    // Another finger's end is dropped, so it cannot finish the touch being followed; -1 stands for
    // no touch.
    if (touch->getId() != touchId_) return;
    touchId_ = -1;
    TableView::onTouchEnded(touch, event);
}

void UIEditTableView::onTouchCancelled(Touch* touch, engine::Event* event) {
    if (touch->getId() != touchId_) return;
    touchId_ = -1;
    TableView::onTouchCancelled(touch, event);
}
