#include "ui/PanelAccountActive.h"

#include "Controller/NewPlayerController/NewPlayerController.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/EditBox.h"
#include "ui/ActivationEntry.h"
#include "Utils/LanguageHelper.h"

namespace {
constexpr int kTagFirstBox = 1;
constexpr int kTagSecondBox = 2;

std::string phonePlaceholder() { return LanguageHelper::getInstance()->getString("Số điện thoại"); }
}  // namespace

bool PanelAccountActive::init(std::string title) {
    sizeDialog = engine::Size(434.0f, 338.0f);
    if (!UIEmptyDialog::init(title)) return false;
    using engine::ui::EditBox;
    const float width = sizeDialog.width;

    firstBox = ActivationEntry::createBox(bgDialog, engine::Vec2(width / 2.0f, sizeDialog.height - 28.0f - 95.0f), 15,
                                          kTagFirstBox, this);
    firstBox->setInputMode(EditBox::InputMode::Any);
    firstBox->setInputFlag(EditBox::InputFlag::InitialCapsSentence);
    firstLabel = ActivationEntry::createLabel(firstBox, kWingPlaceholder);

    const float secondY = firstBox->getPositionY() - ActivationEntry::kBoxHeight - 15.0f;
    secondBox = ActivationEntry::createBox(bgDialog, engine::Vec2(width / 2.0f, secondY), 20, kTagSecondBox, this);
    secondBox->setInputMode(EditBox::InputMode::Numeric);
    secondBox->setReturnType(EditBox::KeyboardReturnType::Done);
    secondLabel = ActivationEntry::createLabel(secondBox, phonePlaceholder());

    const float left = secondBox->getPositionX() - ActivationEntry::kBoxWidth / 2.0f;
    const float bottom = secondY - ActivationEntry::kBoxHeight / 2.0f;
    warning = ActivationEntry::createWarning(bgDialog, left, bottom, 5.0f);
    return true;
}

void PanelAccountActive::editBoxEditingDidBegin(engine::ui::EditBox* box) {
    engine::Label* label = box->getTag() == kTagFirstBox ? firstLabel : secondLabel;
    if (label) label->setVisible(false);
}

void PanelAccountActive::editBoxReturn(engine::ui::EditBox* box) {
    if (box->getTag() == kTagFirstBox) {
        wingId = ActivationEntry::takeOver(box, firstLabel, kWingPlaceholder);
    } else if (secondLabel) {
        phone = ActivationEntry::takeOver(box, secondLabel, phonePlaceholder());
    }
}

void PanelAccountActive::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) {
    UIEmptyDialog::touchUpButton(sender, event);
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == kTagButtonYes) {
        sendMoney();
    } else if (tag == kTagButtonCancel) {
        firstBox->setText("");
    }
}

void PanelAccountActive::sendMoney() {
    // A label still showing its placeholder means nothing was entered (typing the placeholder's
    // words counts as nothing too).
    const bool missingPhone = !secondLabel || secondLabel->getString() == phonePlaceholder();
    if (firstLabel->getString() == kWingPlaceholder || missingPhone) {
        warning->setVisible(true);
        return;
    }
    NewPlayerController::getInstance()->request_SendWindIdAndPhoneNumber(wingId, phone);
    bgDialog->removeChild(secondBox);
    secondBox = nullptr;
    secondLabel = nullptr;
    autoRemove();
}
