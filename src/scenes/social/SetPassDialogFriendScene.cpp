/*
 * Takes a password in an edit box and shows the outcome in a label lying over it. Starting an edit
 * hides the label; return stores a non-empty text, writes its mask into the label and empties the
 * box. The entry then waits in password_ for whoever asks for it.
 */
#include "scenes/social/SetPassDialogFriendScene.h"

#include "Utils/LanguageHelper.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/EditBox.h"

namespace {

const engine::Size kDialogSize(400.0f, 230.0f);
const engine::Size kBoxSize(337.0f, 56.0f);
constexpr int kMaxLength = 20;
const engine::Color4B kGrey(105, 105, 105, 255);
constexpr const char* kNothingEntered = "(Chưa có)";

// One mask per character, not per byte.
size_t codePoints(const std::string& text) {
    size_t count = 0;
    // UTF-8 continuation bytes look like 10xxxxxx and are skipped: "mật" has five bytes and counts
    // as 3.
    for (unsigned char byte : text) count += (byte & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

SetPassDialogFriendScene* SetPassDialogFriendScene::create(const std::string& title) {
    auto* dialog = new SetPassDialogFriendScene();
    if (!dialog->init(title)) {
        // Nothing else holds the dialog yet, so this release destroys it.
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

SetPassDialogFriendScene::~SetPassDialogFriendScene() {
    // The box is null if init failed early. Clearing the delegate keeps a box that outlives the
    // dialog from calling into a destroyed object.
    if (passwordBox_ != nullptr) passwordBox_->setDelegate(nullptr);
    removeAllChildrenWithCleanup(true);
}

bool SetPassDialogFriendScene::init(std::string title) {
    // Set ahead of the base init so that it runs with this size in place.
    sizeDialog = kDialogSize;
    if (!UIEmptyDialog::init(std::move(title))) return false;
    createPasswordBox();
    return true;
}

void SetPassDialogFriendScene::createPasswordBox() {
    LanguageHelper* language = LanguageHelper::getInstance();
    passwordBox_ = engine::ui::EditBox::create(
        kBoxSize, engine::Scale9Sprite::createWithSpriteFrameName("dialog_textbox_nhapcuoc.png"));
    // The height works out as 115 - 112 = 3, just above the dialog's origin.
    passwordBox_->setPosition(0.0f, kDialogSize.height / 2 - 2 * kBoxSize.height);
    passwordBox_->setFont(language->getFontBold(), 24.0f);
    passwordBox_->setFontColor(engine::Color4B::WHITE);
    passwordBox_->setMaxLength(kMaxLength);
    passwordBox_->setDelegate(this);
    passwordBox_->setReturnType(engine::ui::EditBox::KeyboardReturnType::Done);
    passwordBox_->setInputMode(engine::ui::EditBox::InputMode::SingleLine);
    passwordBox_->setInputFlag(engine::ui::EditBox::InputFlag::Password);
    addChild(passwordBox_);

    echo_ = engine::Label::createWithTTF("BE", language->getFontBold(), 22.0f);
    echo_->setTextColor(kGrey);
    const engine::Size& box = passwordBox_->getContentSize();
    // The label is a child of the box, so this is the centre in the box's own coordinates.
    echo_->setPosition(box.width / 2, box.height / 2);
    passwordBox_->addChild(echo_);
    language->convertLabelKhmer(echo_);
}

void SetPassDialogFriendScene::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) {
    UIEmptyDialog::touchUpButton(sender, event);
    const int tag = sender != nullptr ? static_cast<engine::Node*>(sender)->getTag() : -1;
    if (tag == kTagButtonCancel) passwordBox_->setText("");
    // The base handler runs first and may have started the closing; the test avoids starting it
    // twice.
    if (!isClosing()) autoRemove();
}

void SetPassDialogFriendScene::editBoxEditingDidBegin(engine::ui::EditBox* /*box*/) { echo_->setVisible(false); }

void SetPassDialogFriendScene::editBoxEditingDidEnd(engine::ui::EditBox* /*box*/) {}

void SetPassDialogFriendScene::editBoxTextChanged(engine::ui::EditBox* /*box*/, const std::string& /*text*/) {}

void SetPassDialogFriendScene::editBoxReturn(engine::ui::EditBox* box) {
    // A null box is treated like an empty entry.
    const std::string text = box != nullptr ? box->getText() : std::string();
    if (text.empty()) {
        echo_->setString(kNothingEntered);
        echo_->setTextColor(kGrey);
    } else {
        password_ = text;
        std::string masked;
        for (size_t i = 0; i < codePoints(text); ++i) masked += kMask;
        echo_->setString(masked);
        echo_->setTextColor(engine::Color4B::WHITE);
    }
    echo_->setVisible(true);
    // Leaves the label alone to show the result; the box's own text would otherwise be drawn along
    // with it.
    if (box != nullptr) box->setText("");
}
