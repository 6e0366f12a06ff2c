#pragma once

#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "ui/UIEmptyDialog.h"

namespace engine::ui {
class EditBox;
}  // namespace engine::ui

// What the two account-activation steps share: a first entry box (tag 1) over a numeric phone box
// (tag 2), the labels that show their placeholders or the entered values, and the hidden warning.
// OK hands over to sendMoney; Cancel empties the first box. The entered values are secrets: never
// logged.
class ActivationPanel : public UIEmptyDialog, public engine::ui::EditBoxDelegate {
public:
    using UIEmptyDialog::init;

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override {}
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override {}
    void editBoxReturn(engine::ui::EditBox* box) override;
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) override;
    // Sends what was entered, or shows the warning when something is missing.
    virtual void sendMoney() = 0;

protected:
    explicit ActivationPanel(std::string firstPlaceholder);

    // The frame (434 wide, `height` high) with both boxes and their labels; false when the dialog
    // fails to initialise. The caller sets the first box's input and places the warning.
    bool buildBoxes(std::string title, float height);
    // The hidden warning under `box`, `gap` below its bottom edge.
    void placeWarningUnder(engine::ui::EditBox* box, float gap);
    // The first label still shows its placeholder, so nothing was entered (typing the
    // placeholder's words counts as nothing too).
    bool firstIsEmpty() const;
    bool phoneIsEmpty() const;
    // After the request went out: the phone box goes and the panel closes.
    void closeAfterSending();

    static std::string phonePlaceholder();

    const std::string firstPlaceholder;
    engine::ui::EditBox* firstBox = nullptr;
    engine::Label* firstLabel = nullptr;
    engine::ui::EditBox* secondBox = nullptr;
    engine::Label* secondLabel = nullptr;
    engine::Label* warning = nullptr;
    std::string firstEntry;
    std::string phone;
};
