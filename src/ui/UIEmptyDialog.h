#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "ui/FramedDialog.h"

// The older framed dialog: the frame with a title, a Yes button ("OK", tag 1), a Cancel button
// ("Hủy", tag 2) and a hidden close button (tag 0). A subclass may set `sizeDialog` before it calls
// init(title), then adds its content to the frame and overrides touchUpButton for its OK button.
//
// Made with `new` (one reference held by the creator) or by a subclass's create.
class UIEmptyDialog : public FramedDialog {
public:
    using engine::Layer::init;
    // Builds the dim layer, frame, title and buttons; false only when the layer fails to initialise.
    bool init(std::string title);

    virtual engine::Label* getNoTitle() const { return noTitle; }
    virtual void setNoTitle(engine::Label* label) { noTitle = label; }
    // All three buttons: Cancel (2) and close (0) close the dialog; every button plays the tap sound.
    virtual void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);

    static constexpr int kTagButtonClose = 0;
    static constexpr int kTagButtonYes = 1;
    static constexpr int kTagButtonCancel = 2;

protected:
    engine::Label* noTitle = nullptr;

private:
    void createTitle(const std::string& title);
    void createButtons();
};
