#pragma once

#include <string>

#include "ui/ActivationPanel.h"

// The second account-activation step: one box for the one-time password; OK sends it (with the Wing
// ID and phone of the server's last answer) once it holds something. The phone box is built and
// hidden; never filled.
class PanelOTP : public ActivationPanel {
public:
    static constexpr const char* kOtpPlaceholder = "OTP";

    PanelOTP() : ActivationPanel(kOtpPlaceholder) {}
    using ActivationPanel::init;
    bool init(std::string title);

    void sendMoney() override;
};
