/*
 * Builds a framed dialog with a title and three buttons, Yes, Cancel and a close cross, for other
 * dialogs to fill. init makes the frame first, since the title and the buttons are placed by its
 * size and added to it. The three buttons share touchUpButton, which tells them apart by the tags
 * they were added with.
 */
#include "ui/UIEmptyDialog.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "ui/DialogFrameSupport.h"

namespace {
const engine::Size kButtonSize(140.0f, 50.0f);
// Left free on each side of the frame's middle, so the two buttons stand 16 apart.
constexpr float kButtonGap = 8.0f;
constexpr float kTitleFontSize = 30.0f;
constexpr float kButtonFontSize = 25.0f;
// Khmer glyphs sit lower in their line; the title is lifted by this much.
constexpr float kKhmerTitleLift = 7.0f;
const engine::Color3B kTitleColour(255, 192, 0);
}  // namespace

bool UIEmptyDialog::init(std::string title) {
    if (!buildFrame()) return false;
    createTitle(title);
    createButtons();
    return true;
}

void UIEmptyDialog::createTitle(const std::string& title) {
    LanguageHelper* language = LanguageHelper::getInstance();
    lbTitle = engine::Label::createWithTTF(title, language->getFontBold(), kTitleFontSize);
    language->convertLabelKhmer(lbTitle);
    lbTitle->setColor(kTitleColour);
    const engine::Size frame = bgDialog->getContentSize();
    const float lift = language->isLanguageKhmer() ? kKhmerTitleLift : 0.0f;
    // The label is measured after the Khmer conversion, so its height is that of the final text.
    // In a frame 300 high, a label 36 high goes to 300 - 36 + 5 = 269, or to 276 in Khmer.
    lbTitle->setPosition(frame.width / 2.0f, frame.height - lbTitle->getContentSize().height + 5.0f + lift);
    bgDialog->addChild(lbTitle, 100);
}

namespace {
// Centres the text by the button's present size, so the button must have its preferred size before
// this is called. As a child of the button, the label moves with it.
engine::Label* createButtonTitle(engine::ui::ControlButton* button, const std::string& text, int z) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label = engine::Label::createWithTTF(text, language->getFontBold(), kButtonFontSize);
    label->setPosition(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f);
    button->addChild(label, z);
    language->convertLabelKhmer(label);
    return label;
}
}  // namespace

void UIEmptyDialog::createButtons() {
    const engine::Size frame = bgDialog->getContentSize();
    const float ratio = Utility::getHeightRatio();
    LanguageHelper* language = LanguageHelper::getInstance();

    btnYes = Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName("bg_btn_yes_normal.png"),
                                   engine::Scale9Sprite::createWithSpriteFrameName("bg_btn_yes_press.png"), this,
                                   whileOpen(&UIEmptyDialog::touchUpButton));
    btnYes->setBackgroundSpriteForState(
        engine::Scale9Sprite::createWithSpriteFrameName("button_square_blue_disabled.png"),
        engine::ui::Control::State::Disabled);
    btnYes->setPreferredSize(kButtonSize);
    const engine::Size yes = btnYes->getContentSize();
    // In a frame 500 wide, a button 140 wide gets its centre at 250 + 70 + 8 = 328, and Cancel
    // mirrors it at 172. Only the bottom margin of 15 scales with the height ratio.
    btnYes->setPosition(frame.width / 2.0f + yes.width / 2.0f + kButtonGap, yes.height / 2.0f + 15.0f * ratio);
    bgDialog->addChild(btnYes, 102, kTagButtonYes);
    yesTitle = createButtonTitle(btnYes, language->getString("OK"), 0);

    btnCancle =
        Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName("bg_btn_xanh_normal.png"),
                              engine::Scale9Sprite::createWithSpriteFrameName("bg_btn_xanh_press.png"), this,
                              whileOpen(&UIEmptyDialog::touchUpButton));
    // Takes the size and, below, the height of the Yes button, so Yes has to be built first and
    // the two stay level.
    btnCancle->setPreferredSize(yes);
    const engine::Size cancel = btnCancle->getContentSize();
    btnCancle->setPosition(frame.width / 2.0f - cancel.width / 2.0f - kButtonGap, btnYes->getPositionY());
    bgDialog->addChild(btnCancle, 102, kTagButtonCancel);
    noTitle = createButtonTitle(btnCancle, language->getString("Hủy"), 1);

    btnClose = Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName("button_icon_cross.png"),
                                     engine::Scale9Sprite::createWithSpriteFrameName("button_icon_cross.png"), this,
                                     whileOpen(&UIEmptyDialog::touchUpButton));
    // Centred on the frame's top right corner. It starts hidden, and a dialog that wants it has to
    // show it.
    btnClose->setPosition(frame.width, frame.height);
    btnClose->setVisible(false);
    bgDialog->addChild(btnClose, 100, kTagButtonClose);
}

// Cancel and the cross remove the dialog. Yes only plays the sound here and leaves it open, so a
// dialog that acts on Yes needs its own handling. The sender must be a node, as the cast is not
// checked.
void UIEmptyDialog::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType) {
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == kTagButtonCancel || tag == kTagButtonClose) autoRemove();
    DialogFrameSupport::playTapSound();
}
