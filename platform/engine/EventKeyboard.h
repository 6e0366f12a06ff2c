#pragma once

#include "engine/Event.h"

namespace engine {

// A key pressed or released. The device's back key is Back (the same code as Escape, 6).
class EventKeyboard : public Event {
public:
    enum class KeyCode : int {
        None = 0,
        Pause = 1,
        ScrollLock = 2,
        Print = 3,
        SysReq = 4,
        Break = 5,
        Escape = 6,
        Back = 6,
        Backspace = 7,
        Tab = 8,
        Enter = 35,
        Space = 59,
        Menu = 15
    };

    EventKeyboard(KeyCode code, bool pressed) : Event(Type::Keyboard), code_(code), pressed_(pressed) {}
    KeyCode getKeyCode() const { return code_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};

}  // namespace engine
