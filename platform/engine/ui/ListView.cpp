/*
 * Lays widgets out in a row or column inside a scroll view and turns touches into selection
 * events. items_ records the order while the inner container holds the same widgets as children,
 * so adding and removing change both and then call doLayout. Touches come by two routes:
 * onTouchBegan and onTouchEnded for the list itself, interceptTouchEvent for a widget inside it.
 * Both routes end in select and fireSelection and share selectedIndex_.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/Create.h"
#include "engine/Touch.h"

namespace engine::ui {

namespace {

// The room an item takes in its parent, scale included; rotation is not counted.
float scaledWidth(const Node* node) { return node->getContentSize().width * node->getScaleX(); }

float scaledHeight(const Node* node) { return node->getContentSize().height * node->getScaleY(); }

}  // namespace

ListView* ListView::create() {
    auto* list = new ListView();
    return engine::finishCreate(list, list->init());
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, static_cast<long>(items_.size())); }

void ListView::insertCustomItem(Widget* item, long index) {
    if (item == nullptr) {
        return;
    }
    // Raised to 0 before the cast, since a negative long would become a huge size_t and append.
    // With three items, -2 inserts at 0 and 9 at 3.
    const size_t at = std::min(static_cast<size_t>(std::max(0L, index)), items_.size());
    items_.insert(at, item);
    getInnerContainer()->addChild(item);
    doLayout();
}

void ListView::removeItem(long index) {
    Widget* item = getItem(index);
    if (item == nullptr) {
        return;
    }
    // Keeps the item alive until both holders have let go of it; otherwise erasing it from items_
    // or removing it from the container could destroy it while the pointer is still in use.
    item->retain();
    items_.erase(static_cast<size_t>(index));
    getInnerContainer()->removeChild(item, true);
    item->release();
    // Drops a selection that now lies past the end: with three items and index 2 selected,
    // removing one leaves two, and 2 becomes -1.
    if (selectedIndex_ >= static_cast<long>(items_.size())) {
        selectedIndex_ = -1;
    }
    doLayout();
}

// On an empty list this asks for index -1, which getItem answers with null, so nothing happens.
void ListView::removeLastItem() { removeItem(static_cast<long>(items_.size()) - 1); }

void ListView::removeAllItems() {
    items_.clear();
    getInnerContainer()->removeAllChildren();
    selectedIndex_ = -1;
    doLayout();
}

void ListView::removeAllChildren() { removeAllItems(); }

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    items_.clear();
    getInnerContainer()->removeAllChildrenWithCleanup(cleanup);
    selectedIndex_ = -1;
    doLayout();
}

void ListView::removeChild(Node* child, bool cleanup) {
    // A child that is not a widget casts to null, and insertCustomItem never stores null, so such
    // a child is not found and goes to the base class.
    const long index = items_.getIndex(dynamic_cast<Widget*>(child));
    if (index >= 0) {
        removeItem(index);
    } else {
        ScrollView::removeChild(child, cleanup);
    }
}

Widget* ListView::getItem(long index) const { return index < 0 ? nullptr : items_.at(static_cast<size_t>(index)); }

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    doLayout();
}

void ListView::setDirection(Direction direction) {
    // The base class stores the direction first because doLayout reads it back through
    // getDirection.
    ScrollView::setDirection(direction);
    doLayout();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    doLayout();
}

// Sums the lengths, sizes the inner container, then places the items from a moving cursor. Three
// items 40 high with anchor 0.5 and margin 10 need 140; y grows upwards, so the cursor starts at
// 140 and the items land at 120, 70 and 20. Directions other than Horizontal are laid out as a
// column.
void ListView::doLayout() {
    // There may be no inner container yet, and resizing it below could lead back here; layingOut_
    // stops such a nested call.
    if (getInnerContainer() == nullptr || layingOut_) {
        return;
    }
    layingOut_ = true;
    const bool horizontal = getDirection() == Direction::Horizontal;
    float total = 0.0f;
    for (Widget* item : items_) {
        total += horizontal ? scaledWidth(item) : scaledHeight(item);
    }
    // Margins lie between items, one fewer than the items. Without the check, size() - 1 would
    // wrap around on an empty list.
    if (!items_.empty()) {
        total += margin_ * static_cast<float>(items_.size() - 1);
    }
    const Size& view = getContentSize();
    setInnerContainerSize(horizontal ? Size(total, view.height) : Size(view.width, total));
    const Size& inner = getInnerContainerSize();
    float cursor = horizontal ? 0.0f : inner.height;
    for (Widget* item : items_) {
        const float w = scaledWidth(item);
        const float h = scaledHeight(item);
        const Vec2& anchor = item->getAnchorPoint();
        float x = 0.0f;
        float y = 0.0f;
        if (horizontal) {
            x = cursor + w * anchor.x;
            cursor += w + margin_;
            switch (gravity_) {
                case Gravity::Top:
                    y = inner.height - h * (1.0f - anchor.y);
                    break;
                case Gravity::Bottom:
                    y = h * anchor.y;
                    break;
                // Gravities meant for a column, and CenterVertical, centre the item in a row.
                default:
                    y = (inner.height - h) / 2.0f + h * anchor.y;
                    break;
            }
        } else {
            y = cursor - h * (1.0f - anchor.y);
            cursor -= h + margin_;
            switch (gravity_) {
                case Gravity::Right:
                    x = inner.width - w * (1.0f - anchor.x);
                    break;
                case Gravity::CenterHorizontal:
                    x = (inner.width - w) / 2.0f + w * anchor.x;
                    break;
                // Left, and the gravities meant for a row, align to the left edge.
                default:
                    x = w * anchor.x;
                    break;
            }
        }
        item->setPosition(x, y);
    }
    layingOut_ = false;
}

// Climbs from a nested widget to the direct child of the inner container and looks that one up.
// Gives -1 when the node is outside the container or its branch is not an item.
long ListView::itemIndexContaining(const Node* node) const {
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        if (n->getParent() == getInnerContainer()) {
            return items_.getIndex(dynamic_cast<const Widget*>(n));
        }
    }
    return -1;
}

long ListView::itemIndexAt(const Vec2& worldPoint) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        const Widget* item = items_.at(i);
        const Size& size = item->getContentSize();
        // The point is converted into the item's own space, which accounts for its scale, so the
        // unscaled size is the right one to compare with. Where items overlap, the first wins.
        if (Rect(0.0f, 0.0f, size.width, size.height).containsPoint(item->convertToNodeSpace(worldPoint))) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

void ListView::select(long index) {
    selectedIndex_ = index;
    fireSelection(EventType::OnSelectedItemStart);
}

void ListView::fireSelection(EventType type) {
    // Calls a copy, so a listener may replace the callback while it runs.
    SelectionCallback callback = selectionCallback_;
    if (callback) {
        callback(this, type);
    }
}

bool ListView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) {
        return false;
    }
    const long index = itemIndexAt(touch->getLocation());
    // Remembers that this touch began on an item; a touch in a margin leaves the earlier selection
    // as it was and reports nothing.
    ownSelectionPending_ = index >= 0;
    if (ownSelectionPending_) {
        select(index);
    }
    return true;
}

void ListView::onTouchEnded(Touch* touch, Event* event) {
    // Decided before the base class handles the release, which may change the touch state. The
    // finger must lift over the same item it selected.
    const bool tapped = ownSelectionPending_ && !isTouchMoved() && itemIndexAt(touch->getLocation()) == selectedIndex_;
    ownSelectionPending_ = false;
    // The base class or the listener may drop the last reference to the list, so it holds one on
    // itself until the end.
    retain();
    ScrollView::onTouchEnded(touch, event);
    if (tapped) {
        fireSelection(EventType::OnSelectedItemEnd);
    }
    release();
}

void ListView::onTouchCancelled(Touch* touch, Event* event) {
    ownSelectionPending_ = false;
    ScrollView::onTouchCancelled(touch, event);
}

// Handles touches owned by a widget inside an item. The end is reported if the sender is still
// highlighted, the finger is over it and the list has not scrolled.
void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    retain();
    ScrollView::interceptTouchEvent(type, sender, touch);
    if (isTouchEnabled() && isEnabled()) {
        const long index = itemIndexContaining(sender);
        if (type == TouchEventType::Began && index >= 0) {
            select(index);
        } else if (type == TouchEventType::Ended && index >= 0 && index == selectedIndex_ && sender->isHighlighted() &&
                   sender->hitTest(touch->getLocation()) && !isTouchMoved()) {
            fireSelection(EventType::OnSelectedItemEnd);
        }
    }
    release();
}

std::string ListView::describe() const {
    return "items=" + std::to_string(items_.size()) + " " + ScrollView::describe();
}

}  // namespace engine::ui
