#pragma once

#include <functional>
#include <vector>

#include "engine/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

// A menu of tappable items with its own one-by-one touch listener at a fixed priority (-128 when
// made), so it hears touches before the screen. A touch that lands on a visible item is swallowed:
// it selects that item, moving the finger switches the selection to the item under it (or none),
// and lifting the finger activates the selected item. A touch elsewhere goes on to other listeners.
class PopupMenuHelper : public engine::Node {
public:
    using Activation = std::function<void()>;
    static constexpr int kDefaultTouchPriority = -128;

    static PopupMenuHelper* create();
    ~PopupMenuHelper() override;

    // Adds `item` as a child; `activate` runs when a touch on it is lifted over it.
    void addItem(engine::Node* item, Activation activate);
    void setTouchFixedPriority(int priority);
    int getTouchFixedPriority() const { return touchPriority_; }
    // The item under the finger during a touch, else null.
    engine::Node* getSelectedItem() const { return selected_; }

    void onEnter() override;
    void onExit() override;

private:
    struct Item {
        engine::Node* node;
        Activation activate;
    };

    PopupMenuHelper() = default;
    const Item* itemAt(const engine::Touch* touch) const;
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    std::vector<Item> items_;
    engine::Node* selected_ = nullptr;
    engine::EventListenerTouchOneByOne* listener_ = nullptr;
    int touchPriority_ = kDefaultTouchPriority;
};
