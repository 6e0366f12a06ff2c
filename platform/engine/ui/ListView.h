#pragma once

#include <functional>
#include <string>

#include "engine/RefVector.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

// A scroll view whose children are a list of items laid out one after another: from the top down
// (vertical) or from left to right (horizontal), separated by the items margin. The list is laid
// out again at once after every change; the inner container grows to hold the items.
//
// Gravity places each item across the list: left, right or centred in a vertical list (left by
// default), top, bottom or centred in a horizontal one (centred by default).
//
// Selection: a touch that begins on an item (or on a widget inside it) selects that item's index
// and reports OnSelectedItemStart; when the finger is lifted over it without the list having
// scrolled, OnSelectedItemEnd follows.
class ListView : public ScrollView {
public:
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };
    enum class EventType { OnSelectedItemStart, OnSelectedItemEnd };
    using SelectionCallback = std::function<void(Ref* sender, EventType type)>;

    static ListView* create();

    void pushBackCustomItem(Widget* item);
    // An index past the end appends.
    void insertCustomItem(Widget* item, long index);
    // An index out of range is ignored.
    void removeItem(long index);
    void removeLastItem();
    void removeAllItems();
    // Null when out of range.
    Widget* getItem(long index) const;
    const RefVector<Widget>& getItems() const { return items_; }
    // -1 when the item is not in the list.
    long getIndex(const Widget* item) const { return items_.getIndex(item); }

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    void setDirection(Direction direction) override;
    // Places the items now (every change already does).
    void doLayout();

    void addSelectionEventListener(SelectionCallback callback) { selectionCallback_ = std::move(callback); }
    // The index of the item last touched; -1 before any.
    long getCurSelectedIndex() const { return selectedIndex_; }

    // Items are added with pushBackCustomItem; these keep the list and the items in step.
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void removeChild(Node* child, bool cleanup = true) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

    std::string getTypeName() const override { return "ListView"; }
    std::string describe() const override;

protected:
    ListView() = default;
    void onSizeChanged() override;

private:
    long itemIndexContaining(const Node* node) const;
    long itemIndexAt(const Vec2& worldPoint) const;
    void select(long index);
    void fireSelection(EventType type);

    RefVector<Widget> items_;
    float margin_ = 0.0f;
    Gravity gravity_ = Gravity::CenterVertical;
    long selectedIndex_ = -1;
    bool ownSelectionPending_ = false;
    SelectionCallback selectionCallback_;
    bool layingOut_ = false;
};

}  // namespace engine::ui
