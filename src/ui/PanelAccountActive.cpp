/*
 * Builds the Wing ID and phone form on the shared two-box panel; confirming it either shows the
 * warning or sends both entries and closes.
 */
#include "ui/PanelAccountActive.h"

#include <utility>

#include "Controller/NewPlayerController/NewPlayerController.h"
#include "engine/Label.h"
#include "engine/ui/EditBox.h"

bool PanelAccountActive::init(std::string title) {
    if (!buildBoxes(std::move(title), 338.0f)) return false;
    firstBox->setInputMode(engine::ui::EditBox::InputMode::Any);
    firstBox->setInputFlag(engine::ui::EditBox::InputFlag::InitialCapsSentence);
    placeWarningUnder(secondBox, 5.0f);
    return true;
}

void PanelAccountActive::sendMoney() {
    // One empty entry is enough to stop the send and leave the panel open.
    if (firstIsEmpty() || phoneIsEmpty()) {
        warning->setVisible(true);
        return;
    }
    NewPlayerController::getInstance()->request_SendWindIdAndPhoneNumber(firstEntry, phone);
    closeAfterSending();
}
