/*
 * Turns raw touches into a selected item and at most one activation per touch. Began, moved and
 * ended each ask itemAt afresh, so what counts is where the finger is now, not where it started.
 * The listener is made on the first onEnter and kept until destruction, but it is registered only
 * between onEnter and onExit.
 */
#include "MessageLog/PopupMenuHelper.h"

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Touch.h"

namespace {

// An item inside a hidden parent is not drawn although its own flag says visible, so the whole
// chain up to the root is checked.
bool isShownWithAncestors(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace

PopupMenuHelper* PopupMenuHelper::create() {
    auto* menu = new PopupMenuHelper();
    menu->init();
    menu->autorelease();
    return menu;
}

// Balances the retain of each item in addItem and of the listener in onEnter. The item pointers
// therefore stay valid even after an item is removed as a child.
PopupMenuHelper::~PopupMenuHelper() {
    if (listener_) listener_->release();
    for (Item& item : items_) item.node->release();
}

void PopupMenuHelper::addItem(engine::Node* item, Activation activate) {
    if (!item) return;
    item->retain();
    addChild(item);
    items_.push_back(Item{item, std::move(activate)});
}

void PopupMenuHelper::setTouchFixedPriority(int priority) {
    touchPriority_ = priority;
    // Outside the scene the listener is not registered; the stored priority is then applied by the
    // next onEnter.
    if (listener_ && isRunning()) engine::EventDispatcher::getInstance()->setPriority(listener_, priority);
}

void PopupMenuHelper::onEnter() {
    engine::Node::onEnter();
    if (!listener_) {
        listener_ = engine::EventListenerTouchOneByOne::create();
        listener_->retain();
        listener_->setSwallowTouches(true);
        listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
        listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
        listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
        listener_->onTouchCancelled = [this](engine::Touch*, engine::Event*) { selected_ = nullptr; };
    }
    engine::EventDispatcher::getInstance()->addEventListenerWithFixedPriority(listener_, touchPriority_);
}

void PopupMenuHelper::onExit() {
    engine::EventDispatcher::getInstance()->removeEventListener(listener_);
    selected_ = nullptr;
    engine::Node::onExit();
}

const PopupMenuHelper::Item* PopupMenuHelper::itemAt(const engine::Touch* touch) const {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    // The item drawn last lies on top.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        // A removed item stays in items_, so its parent is checked as well. The bounding box is in
        // the parent's coordinates, hence the touch is converted to this node's space first.
        if (item->node->getParent() == this && isShownWithAncestors(item->node) &&
            item->node->getBoundingBox().containsPoint(point)) {
            return &*item;
        }
    }
    return nullptr;
}

bool PopupMenuHelper::onTouchBegan(engine::Touch* touch) {
    const Item* item = itemAt(touch);
    selected_ = item ? item->node : nullptr;
    return item != nullptr;
}

void PopupMenuHelper::onTouchMoved(engine::Touch* touch) {
    const Item* item = itemAt(touch);
    selected_ = item ? item->node : nullptr;
}

void PopupMenuHelper::onTouchEnded(engine::Touch* touch) {
    const Item* item = itemAt(touch);
    // Cleared before the activation runs, so code called from there already sees no selection.
    selected_ = nullptr;
    if (item && item->activate) {
        // A copy: the activation may change the menu.
        Activation activate = item->activate;
        activate();
    }
}
