#pragma once

#include <functional>

#include "ui/NewDialogDelegate.h"

// One open confirmation of the shop: its Yes does what the dialog was opened for, whatever was
// tapped since; the shop's own handling of the dialog's buttons still runs first.
class ShopConfirmation final : public NewDialogDelegate {
public:
    ShopConfirmation(NewDialogDelegate* screen, std::function<void()> onYes);

    void onOkBtnAction(int dialogTag) override;
    void onYesBtnAction(int dialogTag) override;

private:
    NewDialogDelegate* screen_;
    std::function<void()> onYes_;
};
