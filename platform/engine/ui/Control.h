#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {

// The base of the control-style widgets (control buttons, switches): touch is on from the start,
// the listener swallows, and instead of touch phases a control reports control events to the
// handlers registered for them. A touch begins on a control under the widget rules (visible with
// its ancestors, enabled, inside its rectangle); touch phases are not passed to widget ancestors.
//
// Events: TouchDown when a touch begins; DragInside / DragOutside on each move, DragEnter /
// DragExit when the finger crosses the edge (the control is highlighted only while the finger is
// over it); TouchUpInside or TouchUpOutside when the finger lifts, by where it lifts; TouchCancel
// when the system cancels the touch; ValueChanged from controls with a value.
class Control : public Widget {
public:
    enum class EventType : unsigned {
        TouchDown = 1u << 0,
        DragInside = 1u << 1,
        DragOutside = 1u << 2,
        DragEnter = 1u << 3,
        DragExit = 1u << 4,
        TouchUpInside = 1u << 5,
        TouchUpOutside = 1u << 6,
        TouchCancel = 1u << 7,
        ValueChanged = 1u << 8,
    };
    enum class State { Normal, Highlighted, Disabled, Selected };
    using Handler = std::function<void(Ref* sender, EventType event)>;

    bool init() override;

    // `target` only identifies the handler for removal; it may be null.
    void addTargetWithActionForControlEvents(Ref* target, Handler handler, EventType events);
    template <class T>
    void addTargetWithActionForControlEvents(T* target, void (T::*method)(Ref*, EventType), EventType events) {
        addTargetWithActionForControlEvents(
            target, [target, method](Ref* sender, EventType event) { (target->*method)(sender, event); }, events);
    }
    // Removes the target's handlers for those events (every handler of the events for a null target).
    void removeTargetWithActionForControlEvents(Ref* target, EventType events);
    // Calls the handlers registered for each of the events, in the order they were added.
    void sendActionsForControlEvents(EventType events);

    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    State getState() const;
    bool isTouchInside(Touch* touch) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string getTypeName() const override { return "Control"; }

protected:
    Control() = default;
    // The state may have changed: show its look.
    virtual void onStateChanged() {}
    void onPressStateChangedToNormal() override { onStateChanged(); }
    void onPressStateChangedToPressed() override { onStateChanged(); }
    void onPressStateChangedToDisabled() override { onStateChanged(); }

private:
    struct Registration {
        Ref* target;
        Handler handler;
        unsigned events;
    };
    std::vector<Registration> registrations_;
    bool selected_ = false;
};

inline Control::EventType operator|(Control::EventType a, Control::EventType b) {
    return static_cast<Control::EventType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

}  // namespace engine::ui
