#pragma once

#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "ui/UIEmptyDialog.h"

namespace engine::ui {
class EditBox;
}  // namespace engine::ui

// The second account-activation step: one box for the one-time password; OK sends it (with the Wing
// ID and phone of the server's last answer) once it holds something. The code is a secret: never
// logged.
class PanelOTP : public UIEmptyDialog, public engine::ui::EditBoxDelegate {
public:
    static constexpr const char* kOtpPlaceholder = "OTP";

    PanelOTP() = default;
    using UIEmptyDialog::init;
    bool init(std::string title);

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override {}
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override {}
    void editBoxReturn(engine::ui::EditBox* box) override;
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) override;
    void sendMoney();

protected:
    engine::ui::EditBox* firstBox = nullptr;
    engine::Label* firstLabel = nullptr;
    // Built and hidden; never filled.
    engine::ui::EditBox* secondBox = nullptr;
    engine::Label* secondLabel = nullptr;
    engine::Label* warning = nullptr;
    std::string otp;
    std::string phone;
};
