#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "ui/FramedDialog.h"

class UIDialogCustomDelegate;

// The message box of every screen: a title, a centred message (with an "Error Code" line when a
// code is attached), a Yes and a Cancel button with the caller's texts and an optional close
// button. A press reports the box's kind (its tag member), the error code and the pressed button to
// the delegate and closes the box; boxes with an error code report their showing and presses to
// analytics. Framed, dimmed and animated as every FramedDialog.
//
// Made with `new`, then createDialogCustom; the creator adds it and drops its reference.
class UIDialogCustom : public FramedDialog {
public:
    using engine::Layer::init;

    // The whole build; the texts arrive translated. An error code below 1 attaches none.
    void createDialogCustom(int tag, std::string title, std::string cancelText, std::string yesText,
                            std::string content, bool hasClose, int errorCode);
    void setDelegate(UIDialogCustomDelegate* delegate) { delegate_ = delegate; }
    // The frame part of the build; false only when the layer fails to initialise.
    bool init(std::string title, std::string cancelText, std::string yesText, bool hasClose);
    // The message; the box grows with it. Nothing happens before the content label exists.
    void setContent(std::string text);

    virtual int get_errorcode() const { return errorCode_; }
    virtual void set_errorcode(int code) { errorCode_ = code; }
    virtual engine::Label* getLbContent() const { return lbContent; }
    virtual void setLbContent(engine::Label* label) { lbContent = label; }
    virtual int get_tag() const { return tag_; }
    virtual void set_tag(int tag) { tag_ = tag; }
    virtual void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);

protected:
    engine::Label* lbContent = nullptr;

private:
    void createButtons(const std::string& cancelText, const std::string& yesText);
    void createCloseButton();
    void reportError(const char* action) const;
    // The delegate's call and the closing, by the box's kind.
    void reportPress(int button);

    int errorCode_ = 0;
    int tag_ = 0;
    UIDialogCustomDelegate* delegate_ = nullptr;
};
