#pragma once

// Hears the buttons of a message box (UIDialogCustom).
class UIDialogCustomDelegate {
public:
    // `dialogTag` is the box's kind as its creator chose it; `button` the pressed button's tag
    // (1 Yes, 2 Cancel, 0 close).
    virtual void afterTouchDialogCustomeButton(int errorCode, int dialogTag, int button) = 0;

protected:
    ~UIDialogCustomDelegate() = default;
};
