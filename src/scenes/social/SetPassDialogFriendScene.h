#pragma once

#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "ui/UIEmptyDialog.h"

namespace engine {
class Label;
namespace ui {
class EditBox;
}  // namespace ui
}  // namespace engine

// The friend screen's room-password dialog: one masked line whose confirmed entry is echoed masked
// inside the box. It sends nothing; every button closes it.
class SetPassDialogFriendScene : public UIEmptyDialog, public engine::ui::EditBoxDelegate {
public:
    static constexpr const char* kMask = "*";

    // Autoreleased; null when init fails.
    static SetPassDialogFriendScene* create(const std::string& title);
    ~SetPassDialogFriendScene() override;

    bool init(std::string title);
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) override;
    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

    void setRow(int row) { row_ = row; }
    int getRow() const { return row_; }
    const std::string& getEnteredPassword() const { return password_; }
    engine::ui::EditBox* getPasswordBox() const { return passwordBox_; }
    engine::Label* getEchoLabel() const { return echo_; }

    std::string getTypeName() const override { return "SetPassDialogFriendScene"; }

protected:
    SetPassDialogFriendScene() = default;

private:
    void createPasswordBox();

    int row_ = 0;
    engine::ui::EditBox* passwordBox_ = nullptr;
    engine::Label* echo_ = nullptr;
    std::string password_;
};
