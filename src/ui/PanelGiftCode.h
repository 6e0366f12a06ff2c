#pragma once

#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "ui/UIEmptyDialog.h"

namespace engine::ui {
class EditBox;
}  // namespace engine::ui

class GiftCodeDelegate;

// A framed panel with one entry box for a gift code. OK, or the end of editing, closes the panel
// and hands the box's text to the delegate; Cancel clears the box and closes.
class PanelGiftCode : public UIEmptyDialog, public engine::ui::EditBoxDelegate {
public:
    static constexpr int kMaxCodeLength = 15;

    PanelGiftCode() = default;
    using UIEmptyDialog::init;
    bool init(std::string title);
    void setDelegate(GiftCodeDelegate* delegate) { delegate_ = delegate; }

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override {}
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override {}
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override {}
    void editBoxReturn(engine::ui::EditBox* box) override;
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) override;
    // Closes the panel, then passes the box's text to the delegate; nothing once the panel is closing.
    void sendGiftCode();

protected:
    engine::ui::EditBox* codeBox = nullptr;

private:
    GiftCodeDelegate* delegate_ = nullptr;
};
