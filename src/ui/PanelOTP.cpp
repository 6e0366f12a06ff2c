/*
 * Uses the two-box activation panel for a single numeric entry: the second box is hidden, the
 * warning goes under the first, and just the first entry is checked and sent.
 */
#include "ui/PanelOTP.h"

#include <utility>

#include "Controller/NewPlayerController/NewPlayerController.h"
#include "engine/Label.h"
#include "engine/ui/EditBox.h"

bool PanelOTP::init(std::string title) {
    if (!buildBoxes(std::move(title), 250.0f)) return false;
    firstBox->setInputMode(engine::ui::EditBox::InputMode::Numeric);
    secondBox->setVisible(false);
    placeWarningUnder(firstBox, 0.0f);
    return true;
}

void PanelOTP::sendMoney() {
    if (firstIsEmpty()) {
        warning->setVisible(true);
        return;
    }
    NewPlayerController::getInstance()->request_SendOTP(firstEntry);
    closeAfterSending();
}
