#include "ui/PanelOTP.h"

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

bool PanelOTP::init(std::string title) {
    sizeDialog = engine::Size(434.0f, 250.0f);
    if (!UIEmptyDialog::init(title)) return false;
    using engine::ui::EditBox;
    const float width = sizeDialog.width;

    firstBox = ActivationEntry::createBox(bgDialog, engine::Vec2(width / 2.0f, sizeDialog.height - 28.0f - 95.0f), 15,
                                          kTagFirstBox, this);
    firstBox->setInputMode(EditBox::InputMode::Numeric);
    firstLabel = ActivationEntry::createLabel(firstBox, kOtpPlaceholder);

    const float secondY = firstBox->getPositionY() - ActivationEntry::kBoxHeight - 15.0f;
    secondBox = ActivationEntry::createBox(bgDialog, engine::Vec2(width / 2.0f, secondY), 20, kTagSecondBox, this);
    secondBox->setInputMode(EditBox::InputMode::Numeric);
    secondBox->setReturnType(EditBox::KeyboardReturnType::Done);
    secondLabel = ActivationEntry::createLabel(secondBox, phonePlaceholder());
    secondBox->setVisible(false);

    const float left = firstBox->getPositionX() - ActivationEntry::kBoxWidth / 2.0f;
    const float bottom = firstBox->getPositionY() - ActivationEntry::kBoxHeight / 2.0f;
    warning = ActivationEntry::createWarning(bgDialog, left, bottom, 0.0f);
    return true;
}

void PanelOTP::editBoxEditingDidBegin(engine::ui::EditBox* box) {
    engine::Label* label = box->getTag() == kTagFirstBox ? firstLabel : secondLabel;
    if (label) label->setVisible(false);
}

void PanelOTP::editBoxReturn(engine::ui::EditBox* box) {
    if (box->getTag() == kTagFirstBox) {
        otp = ActivationEntry::takeOver(box, firstLabel, kOtpPlaceholder);
    } else if (secondLabel) {
        phone = ActivationEntry::takeOver(box, secondLabel, phonePlaceholder());
    }
}

void PanelOTP::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) {
    UIEmptyDialog::touchUpButton(sender, event);
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == kTagButtonYes) {
        sendMoney();
    } else if (tag == kTagButtonCancel) {
        firstBox->setText("");
    }
}

void PanelOTP::sendMoney() {
    if (firstLabel->getString() == kOtpPlaceholder) {
        warning->setVisible(true);
        return;
    }
    NewPlayerController::getInstance()->request_SendOTP(otp);
    if (secondBox) bgDialog->removeChild(secondBox);
    secondBox = nullptr;
    secondLabel = nullptr;
    autoRemove();
}
