/*
 * Puts an edit box with a label on top into the base dialog and sends the label's text when OK is
 * tapped. The box only collects typing: when an edit ends with a return, its text moves to the
 * label and the box is emptied. The buttons arrive through touchUpButton, which tells them apart
 * by tag after the base class has handled the tap.
 */
#include "scenes/lobby/DisplayNameDialog.h"

#include <utility>

#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/ActionLock.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/EditBox.h"

namespace {
constexpr float kDialogWidth = 450.0f;
constexpr float kDialogHeight = 250.0f;
constexpr float kBoxWidth = 370.0f;
constexpr float kBoxHeight = 60.0f;
constexpr float kNameFontSize = 24.0f;
constexpr const char* kBoxFrame = "dialog_textbox_nhapcuoc.png";
}  // namespace

using engine::ui::EditBox;

DisplayNameDialog::DisplayNameDialog() = default;

bool DisplayNameDialog::init(std::string title, std::string defaultName) {
    sizeDialog = engine::Size(kDialogWidth, kDialogHeight * Utility::getHeightRatio());
    // The default name has to be stored before createNameBox(), which gives it to the label as its
    // first text.
    defaultName_ = std::move(defaultName);
    if (!UIEmptyDialog::init(title)) return false;
    createNameBox();
    return true;
}

// The box stays empty between edits: what OK sends is always the label's text.
void DisplayNameDialog::createNameBox() {
    const float ratio = Utility::getHeightRatio();
    const engine::Size boxSize(kBoxWidth, kBoxHeight * ratio);
    nameBox_ = EditBox::create(boxSize, engine::Scale9Sprite::createWithSpriteFrameName(kBoxFrame));
    const float height = getContentSize().height;
    // Half the box height and the two margins are taken from half the dialog height: with a
    // content height of 250 and a ratio of 1, y is 125 - 30 - 53 - 25 = 17.
    nameBox_->setPosition(engine::Vec2(0.0f, height / 2.0f - boxSize.height / 2.0f - 53.0f - 25.0f * ratio));
    nameBox_->setFontColor(engine::Color3B::WHITE);
    LanguageHelper* language = LanguageHelper::getInstance();
    nameBox_->setFont(language->getFontBold(), kNameFontSize);
    nameBox_->setMaxLength(kMaxNameLength);
    nameBox_->setInputMode(EditBox::InputMode::SingleLine);
    nameBox_->setInputFlag(EditBox::InputFlag::InitialCapsSentence);
    nameBox_->setReturnType(EditBox::KeyboardReturnType::Done);
    nameBox_->setDelegate(this);
    addChild(nameBox_);

    nameLabel_ = engine::Label::createWithTTF(defaultName_, language->getFontBold(), kNameFontSize);
    // The label is a child of the box, so this is the middle of the box in the box's own
    // coordinates.
    nameLabel_->setPosition(boxSize.width / 2.0f, boxSize.height / 2.0f);
    nameBox_->addChild(nameLabel_);
    language->convertLabelKhmer(nameLabel_);
}

void DisplayNameDialog::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) {
    UIEmptyDialog::touchUpButton(sender, event);
    switch (static_cast<engine::Node*>(sender)->getTag()) {
        case kTagButtonYes:
            sendDisplayName();
            break;
        case kTagButtonCancel:
            NetworkController::sharedNetworkController()->closeSocket();
            break;
        default:
            break;
    }
}

void DisplayNameDialog::sendDisplayName() {
    if (sendLock_ != nullptr && !sendLock_->acquire()) {
        engine::Log::write("DisplayNameDialog: the name sent is still unanswered; nothing sent");
        return;
    }
    NewLoginController::getInstance()->request_CreateProfilePlayer(nameLabel_->getString());
}

// The label lies over the box, so it is hidden while the player types and shown again in
// editBoxReturn().
void DisplayNameDialog::editBoxEditingDidBegin(EditBox*) { nameLabel_->setVisible(false); }

void DisplayNameDialog::editBoxEditingDidEnd(EditBox*) {}

void DisplayNameDialog::editBoxTextChanged(EditBox*, const std::string&) {}

void DisplayNameDialog::editBoxReturn(EditBox* box) {
    const std::string typed = box->getText();
    // Returning from an empty box brings back the default name, not the text confirmed before it.
    nameLabel_->setString(typed.empty() ? defaultName_ : typed);
    nameLabel_->setVisible(true);
    box->setText("");
}
