#pragma once

// Hears the Ok and Yes buttons of a layout dialog (BaseDialog); the No button reports nothing.
// `dialogTag` is the node tag under which the dialog was added to its scene.
class NewDialogDelegate {
public:
    virtual void onOkBtnAction(int dialogTag) = 0;
    virtual void onYesBtnAction(int dialogTag) = 0;

protected:
    ~NewDialogDelegate() = default;
};
