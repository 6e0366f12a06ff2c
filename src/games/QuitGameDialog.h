#pragma once

#include <functional>

#include "ui/UIEmptyDialog.h"

// The leave-table confirmation: a fixed Vietnamese warning in the framed notice. OK calls the
// owner back and leaves the dialog in place; "Hủy" and the close button fade it away.
class QuitGameDialog : public UIEmptyDialog {
public:
    // The same in every interface language: it is not looked up in the language table.
    static constexpr const char* kMessage = "Nếu bạn rời bàn, sẽ bị xét Cháy. Bạn có muốn rời bàn không?";
    static constexpr float kFontSize = 25.0f;

    QuitGameDialog() = default;

    bool init() override;
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) override;

    // Called on every press of OK; empty until the owner sets it.
    std::function<void()> callbackConfirm;

    engine::Label* getMessageLabel() const { return message_; }

    std::string getTypeName() const override { return "QuitGameDialog"; }

private:
    engine::Label* message_ = nullptr;
    // Once it fades away its buttons do nothing.
    bool closing_ = false;
};
