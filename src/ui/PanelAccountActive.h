#pragma once

#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "ui/UIEmptyDialog.h"

namespace engine::ui {
class EditBox;
}  // namespace engine::ui

// The first account-activation step: a Wing ID box and a phone box; OK sends both to the server
// once each holds something, else shows a warning. The entered values are secrets: never logged.
class PanelAccountActive : public UIEmptyDialog, public engine::ui::EditBoxDelegate {
public:
    static constexpr const char* kWingPlaceholder = "WING ID";

    PanelAccountActive() = default;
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
    engine::ui::EditBox* secondBox = nullptr;
    engine::Label* secondLabel = nullptr;
    engine::Label* warning = nullptr;
    std::string wingId;
    std::string phone;
};
