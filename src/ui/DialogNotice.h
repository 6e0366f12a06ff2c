#pragma once

#include <string>

#include "ui/UIEmptyDialog.h"

class NoticeDelegate;

// A framed notice with OK alone or Yes and Cancel, whose centred text sets its height; the buttons
// report to a NoticeDelegate with the dialog's node tag.
class DialogNotice : public UIEmptyDialog {
public:
    DialogNotice() = default;
    using UIEmptyDialog::init;
    // OK alone, the default frame width.
    bool init(std::string title);
    // Yes and Cancel, 550 wide.
    bool initWithYesNoButton(std::string title);
    // Sets the text and lays the dialog out; nothing before one of the inits.
    void setContent(std::string text);
    void setShowDialog(bool shown) { shown_ = shown; }
    void setDelegate(NoticeDelegate* delegate) { delegate_ = delegate; }

    virtual engine::Label* getLbContent() const { return lbContent; }
    virtual void setLbContent(engine::Label* label) { lbContent = label; }
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) override;
    void autoRemove() override;

protected:
    engine::Label* lbContent = nullptr;

private:
    bool build(const std::string& title);

    NoticeDelegate* delegate_ = nullptr;
    bool shown_ = false;
};
