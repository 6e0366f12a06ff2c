/*
 * Lays a notice out from its text: setContent wraps the label, measures it, and derives the frame
 * height and the places of title and buttons. One of the inits must come first; they share build
 * and differ in width and in whether Cancel stays visible, which setContent reads to place one
 * button or two. A press is reported to the delegate before the dialog closes.
 */
#include "ui/DialogNotice.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "ui/DialogFrameSupport.h"
#include "ui/NoticeDelegate.h"

namespace {
constexpr float kContentFontSize = 25.0f;
constexpr float kYesNoWidth = 550.0f;
}  // namespace

bool DialogNotice::init(std::string title) {
    if (!build(title)) return false;
    btnCancle->setVisible(false);
    return true;
}

bool DialogNotice::initWithYesNoButton(std::string title) {
    // A starting height without any text; setContent replaces it and keeps the width.
    sizeDialog = engine::Size(kYesNoWidth, 130.0f * Utility::getHeightRatio() + 64.0f);
    return build(title);
}

bool DialogNotice::build(const std::string& title) {
    if (!UIEmptyDialog::init(title)) return false;
    LanguageHelper* language = LanguageHelper::getInstance();
    lbContent = engine::Label::createWithTTF("", language->getFontNormal(), kContentFontSize, engine::Size::ZERO,
                                             engine::TextHAlignment::Center);
    bgDialog->addChild(lbContent, 100);
    language->convertLabelKhmer(lbContent);
    return true;
}

void DialogNotice::setContent(std::string text) {
    if (!lbContent) return;
    const float width = sizeDialog.width;
    lbContent->setString(text);
    // Must come before the height is read: a fixed width with height 0 makes the label wrap and
    // report the height it needs.
    lbContent->setDimensions(width - 20.0f, 0.0f);
    const float contentHeight = lbContent->getContentSize().height;
    // With a height ratio of 1 and text 100 high this gives 294; the label's centre is then at
    // 170, so the text spans 120 to 220 and stays clear of title and buttons.
    const float height = contentHeight + 64.0f + 130.0f * Utility::getHeightRatio();
    sizeDialog = engine::Size(width, height);
    setContentSize(sizeDialog);
    bgDialog->setPreferredSize(sizeDialog);

    lbContent->setPosition(width / 2.0f, height - contentHeight / 2.0f - 74.0f);
    lbTitle->setPosition(width / 2.0f,
                         height - lbTitle->getContentSize().height / 2.0f - 15.0f * Utility::getHeightRatio());
    const engine::Size yes = btnYes->getContentSize();
    if (btnCancle->isVisible()) {
        // The buttons stand 40 apart, both placed by the Yes width: in a 550 wide frame with 160
        // wide buttons the centres are 375 and 175.
        btnYes->setPosition(width / 2.0f + 20.0f + yes.width / 2.0f, yes.height / 2.0f + 15.0f);
        btnCancle->setPosition(width / 2.0f - 20.0f - yes.width / 2.0f, btnYes->getPositionY());
    } else {
        btnYes->setPosition(width / 2.0f, yes.height / 2.0f + 15.0f);
    }
    shown_ = true;
}

void DialogNotice::autoRemove() {
    shown_ = false;
    UIEmptyDialog::autoRemove();
}

void DialogNotice::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType) {
    auto* button = static_cast<engine::Node*>(sender);
    // The button sits in the frame and the frame in the dialog, hence two steps up. If either
    // parent is missing, INVALID_TAG is reported.
    engine::Node* dialog = button->getParent() ? button->getParent()->getParent() : nullptr;
    const int dialogTag = dialog ? dialog->getTag() : engine::Node::INVALID_TAG;
    DialogFrameSupport::playTapSound();
    // Yes without a delegate leaves the dialog open, and the return protects the call below;
    // another button closes it even when nobody listens.
    if (button->getTag() == kTagButtonYes && !delegate_) return;
    // The delegate may take the dialog off its screen; it stays alive until it has closed itself.
    retain();
    if (button->getTag() == kTagButtonYes) {
        delegate_->afterTouchYesNoticeDialog(dialogTag);
    } else if (delegate_) {
        delegate_->afterTouchCLoseNoticeDialog(dialogTag);
    }
    autoRemove();
    release();
}
