/*
 * Carries one phase of a touch to the listeners' callbacks.
 */
#pragma once

#include "engine/Event.h"

namespace engine {

class Touch;

// A phase of one touch.
class EventTouch : public Event {
public:
    enum class EventCode { Began, Moved, Ended, Cancelled };

    EventTouch(EventCode code, Touch* touch) : Event(Type::Touch), code_(code), touch_(touch) {}
    EventCode getEventCode() const { return code_; }
    Touch* getTouch() const { return touch_; }

private:
    EventCode code_;
    // A plain pointer that is not retained here, so the touch must outlive the event.
    Touch* touch_;
};

}  // namespace engine
