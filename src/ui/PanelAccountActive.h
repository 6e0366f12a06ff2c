#pragma once

#include <string>

#include "ui/ActivationPanel.h"

// The first account-activation step: a Wing ID box and a phone box; OK sends both to the server
// once each holds something, else shows a warning.
class PanelAccountActive : public ActivationPanel {
public:
    static constexpr const char* kWingPlaceholder = "WING ID";

    PanelAccountActive() : ActivationPanel(kWingPlaceholder) {}
    using ActivationPanel::init;
    bool init(std::string title);

    void sendMoney() override;
};
