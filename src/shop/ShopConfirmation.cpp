/*
 * Relays a dialog's buttons to the shop's delegate and, after Yes but not after OK, runs the
 * stored action.
 */
#include "shop/ShopConfirmation.h"

ShopConfirmation::ShopConfirmation(NewDialogDelegate* screen, std::function<void()> onYes)
    : screen_(screen), onYes_(std::move(onYes)) {}

void ShopConfirmation::onOkBtnAction(int dialogTag) { screen_->onOkBtnAction(dialogTag); }

void ShopConfirmation::onYesBtnAction(int dialogTag) {
    screen_->onYesBtnAction(dialogTag);
    onYes_();
}
