/*
 * Turns touch phases into control events and passes them to the registered handlers. The touch
 * methods first update the highlight, which feeds getState(), and then send the event, so handlers
 * see the new state. Registrations hold an event bit mask, and one entry can serve several events.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/Touch.h"

namespace engine::ui {

bool Control::init() {
    if (!Widget::init()) {
        return false;
    }
    setPropagateTouchEvents(false);
    setTouchEnabled(true);
    return true;
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler handler, EventType events) {
    // Nothing is merged: registering the same handler twice for an event makes it run twice.
    registrations_.push_back({target, std::move(handler), static_cast<unsigned>(events)});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, EventType events) {
    const unsigned removed = static_cast<unsigned>(events);
    for (Registration& registration : registrations_) {
        if (target == nullptr || registration.target == target) {
            // Takes away only the given bits: an entry for TouchDown and DragExit (1 + 16 = 17)
            // keeps 16 when TouchDown is removed. Entries that reach 0 are erased below.
            registration.events &= ~removed;
        }
    }
    registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(),
                                        [](const Registration& r) { return r.events == 0; }),
                         registrations_.end());
}

void Control::sendActionsForControlEvents(EventType events) {
    // Keeps the control alive until the loop ends, even if a handler lets go of the last other
    // reference.
    retain();
    // A copy: a handler may register, remove or destroy handlers.
    const std::vector<Registration> registrations = registrations_;
    // Goes from the lowest bit up and hands each handler a single event, never a combination.
    // ValueChanged is the upper bound, so an event with a higher bit would not be sent unless this
    // limit moves too.
    for (unsigned bit = 1; bit <= static_cast<unsigned>(EventType::ValueChanged); bit <<= 1) {
        if ((static_cast<unsigned>(events) & bit) == 0) {
            continue;
        }
        for (const Registration& registration : registrations) {
            if ((registration.events & bit) != 0 && registration.handler) {
                registration.handler(this, static_cast<EventType>(bit));
            }
        }
    }
    release();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    onStateChanged();
}

// The order of the tests is the priority: a disabled control reports Disabled even if selected,
// and a selected one reports Highlighted while pressed.
Control::State Control::getState() const {
    if (!isEnabled()) {
        return State::Disabled;
    }
    if (isHighlighted()) {
        return State::Highlighted;
    }
    return selected_ ? State::Selected : State::Normal;
}

bool Control::isTouchInside(Touch* touch) const { return hitTest(touch->getLocation()); }

bool Control::onTouchBegan(Touch* touch, Event*) {
    if (!isRunning() || !canTakeTouchAt(touch->getLocation())) {
        return false;
    }
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TouchDown);
    return true;
}

void Control::onTouchMoved(Touch* touch, Event*) {
    // A control disabled in the middle of a touch sends no more drag events.
    if (!isEnabled()) {
        return;
    }
    const bool inside = isTouchInside(touch);
    // The highlight doubles as the memory of where the finger was, so DragEnter and DragExit fire
    // only on a crossing. The plain DragInside or DragOutside follows in the same move.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DragEnter);
    } else if (!inside && isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DragExit);
    }
    sendActionsForControlEvents(inside ? EventType::DragInside : EventType::DragOutside);
}

void Control::onTouchEnded(Touch* touch, Event*) {
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? EventType::TouchUpInside : EventType::TouchUpOutside);
}

void Control::onTouchCancelled(Touch*, Event*) {
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TouchCancel);
}

}  // namespace engine::ui
