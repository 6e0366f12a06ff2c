/*
 * Runs the two-box entry form shared by the activation steps. buildBoxes lays out the boxes and
 * labels; from then on the edit callbacks hide a label during typing and store the entered value
 * afterwards. Whether a box is empty is judged by comparing its label with the placeholder, so
 * label and placeholder must come from the same text. The Yes button leads to sendMoney, and
 * closeAfterSending ends the form.
 */
#include "ui/ActivationPanel.h"

#include <utility>

#include "Utils/LanguageHelper.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/EditBox.h"
#include "ui/ActivationEntry.h"

namespace {
constexpr int kTagFirstBox = 1;
constexpr int kTagSecondBox = 2;
constexpr float kDialogWidth = 434.0f;
}  // namespace

ActivationPanel::ActivationPanel(std::string firstPlaceholder) : firstPlaceholder(std::move(firstPlaceholder)) {}

// buildBoxes, editBoxReturn and phoneIsEmpty all take the prompt from here, which keeps the
// comparison in phoneIsEmpty valid.
std::string ActivationPanel::phonePlaceholder() { return LanguageHelper::getInstance()->getString("Số điện thoại"); }

bool ActivationPanel::buildBoxes(std::string title, float height) {
    sizeDialog = engine::Size(kDialogWidth, height);
    if (!UIEmptyDialog::init(std::move(title))) return false;
    using engine::ui::EditBox;
    const float centreX = sizeDialog.width / 2.0f;

    firstBox = ActivationEntry::createBox(bgDialog, engine::Vec2(centreX, sizeDialog.height - 28.0f - 95.0f), 15,
                                          kTagFirstBox, this);
    firstLabel = ActivationEntry::createLabel(firstBox, firstPlaceholder);

    // One box height plus a gap of 15 below the first box: with a dialog 400 high, the centres are
    // at 277 and 206.
    const float secondY = firstBox->getPositionY() - ActivationEntry::kBoxHeight - 15.0f;
    secondBox = ActivationEntry::createBox(bgDialog, engine::Vec2(centreX, secondY), 20, kTagSecondBox, this);
    secondBox->setInputMode(EditBox::InputMode::Numeric);
    secondBox->setReturnType(EditBox::KeyboardReturnType::Done);
    secondLabel = ActivationEntry::createLabel(secondBox, phonePlaceholder());
    return true;
}

void ActivationPanel::placeWarningUnder(engine::ui::EditBox* box, float gap) {
    // Box positions are centres, so half the width and half the height lead to the left and bottom
    // edges.
    const float left = box->getPositionX() - ActivationEntry::kBoxWidth / 2.0f;
    const float bottom = box->getPositionY() - ActivationEntry::kBoxHeight / 2.0f;
    warning = ActivationEntry::createWarning(bgDialog, left, bottom, gap);
}

void ActivationPanel::editBoxEditingDidBegin(engine::ui::EditBox* box) {
    engine::Label* label = box->getTag() == kTagFirstBox ? firstLabel : secondLabel;
    if (label) label->setVisible(false);
}

void ActivationPanel::editBoxReturn(engine::ui::EditBox* box) {
    if (box->getTag() == kTagFirstBox) {
        // takeOver returns an empty string when nothing was typed, and that replaces the earlier
        // entry.
        firstEntry = ActivationEntry::takeOver(box, firstLabel, firstPlaceholder);
    } else if (secondLabel) {
        phone = ActivationEntry::takeOver(box, secondLabel, phonePlaceholder());
    }
}

void ActivationPanel::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) {
    UIEmptyDialog::touchUpButton(sender, event);
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == kTagButtonYes) {
        sendMoney();
    } else if (tag == kTagButtonCancel) {
        firstBox->setText("");
    }
}

bool ActivationPanel::firstIsEmpty() const { return firstLabel->getString() == firstPlaceholder; }

// A phone label that is gone counts as empty, so after closeAfterSending the phone reads as
// missing.
bool ActivationPanel::phoneIsEmpty() const { return !secondLabel || secondLabel->getString() == phonePlaceholder(); }

void ActivationPanel::closeAfterSending() {
    if (secondBox) bgDialog->removeChild(secondBox);
    // The label went with its parent box. Clearing both pointers makes the edit callbacks skip the
    // phone box from here on.
    secondBox = nullptr;
    secondLabel = nullptr;
    autoRemove();
}
