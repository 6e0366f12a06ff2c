#pragma once

#include <string>

#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

class NewDialogRegisterDelegate;

// The form in which a new player picks a user name and a password. It checks only that no field is
// empty and that the password was typed the same twice; the server decides the rest. It covers the
// visible area and, while shown, takes every touch that lands on it.
//
// Made with `new` and init(); a dismissed form stays an invisible, untouchable child of its screen.
class NewRegisterLayout : public engine::ui::Layout {
public:
    enum kTagNewRegister { Btn_Register = 1, Btn_Close = 5 };

    static constexpr int kMaxFieldLength = 30;

    NewRegisterLayout();
    ~NewRegisterLayout() override;

    bool init() override;
    virtual void showDialog();
    virtual void dismissDialog();

    // Not owned.
    void setNewDialogRegisterDelegate(NewDialogRegisterDelegate* delegate) { delegate_ = delegate; }
    void removeAll();
    void touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::EditBox* getUserNameBox() const { return userNameBox_; }
    engine::ui::EditBox* getPasswordBox() const { return passwordBox_; }
    engine::ui::EditBox* getConfirmationBox() const { return confirmationBox_; }

private:
    void createUI();
    engine::ui::EditBox* createInputBox(const std::string& placeholder, engine::ui::EditBox::InputFlag flag);
    engine::ui::Button* createButton(const std::string& frame, int tag);
    void checkAndReport();

    NewDialogRegisterDelegate* delegate_ = nullptr;
    engine::ui::EditBox* userNameBox_ = nullptr;
    engine::ui::EditBox* passwordBox_ = nullptr;
    engine::ui::EditBox* confirmationBox_ = nullptr;
};
