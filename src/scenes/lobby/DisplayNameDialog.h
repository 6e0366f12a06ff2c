#pragma once

#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "ui/UIEmptyDialog.h"

namespace engine {
class Label;
}  // namespace engine

class ActionLock;

// Asks the player for the name other players will see, when the server wants one. OK sends the
// name shown on the label (the last confirmed text, or the default name) as a create-profile
// request and leaves the dialog open for the server's answer; while that answer is awaited (the
// send lock, which its screen owns, is held) OK sends nothing more. Cancel closes the dialog and the
// connection.
//
// Made with `new` and init(title, defaultName); its parent's node tree owns it.
class DisplayNameDialog : public UIEmptyDialog, public engine::ui::EditBoxDelegate {
public:
    static constexpr int kMaxNameLength = 15;

    DisplayNameDialog();

    using UIEmptyDialog::init;
    bool init(std::string title, std::string defaultName);
    // The screen's lock of the name request; not owned. Without one every OK sends.
    void setSendLock(ActionLock* lock) { sendLock_ = lock; }

    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) override;
    void sendDisplayName();

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

    engine::ui::EditBox* getNameBox() const { return nameBox_; }
    engine::Label* getNameLabel() const { return nameLabel_; }

private:
    void createNameBox();

    engine::ui::EditBox* nameBox_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    std::string defaultName_;
    ActionLock* sendLock_ = nullptr;
};
