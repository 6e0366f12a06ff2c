/*
 * Builds the entry box inside the shared dialog frame and leads two ways of submitting, the OK
 * button and the box's return event, into sendGiftCode. The dialog's closing state keeps them from
 * delivering twice: the first one through starts the close, and later ones return early.
 */
#include "ui/PanelGiftCode.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/EditBox.h"
#include "ui/GiftCodeDelegate.h"

namespace {
constexpr float kFontSize = 24.0f;
}  // namespace

bool PanelGiftCode::init(std::string title) {
    const float ratio = Utility::getHeightRatio();
    // The width is fixed and the height scales: at ratio 0.8 the panel is 410 by 200.
    sizeDialog = engine::Size(410.0f, 250.0f * ratio);
    if (!UIEmptyDialog::init(title)) return false;

    LanguageHelper* language = LanguageHelper::getInstance();
    codeBox = engine::ui::EditBox::create(engine::Size(370.0f, 60.0f * ratio), "dialog_textbox_nhapcuoc.png",
                                          engine::ui::Widget::TextureResType::Plist);
    codeBox->setFont(language->getFontBold(), kFontSize);
    codeBox->setFontColor(engine::Color3B::BLACK);
    codeBox->setPlaceHolder("Gift Code");
    codeBox->setPlaceholderFont(language->getFontBold(), kFontSize);
    codeBox->setPlaceholderFontColor(engine::Color3B(104, 104, 104));
    const engine::Size frame = sizeDialog;
    // With ratio 1 and a box 60 high, the centre is 250 - 30 - 53 - 25 = 142 above the frame's
    // bottom.
    codeBox->setPosition(engine::Vec2(frame.width / 2.0f,
                                      frame.height - codeBox->getContentSize().height / 2.0f - 53.0f - 25.0f * ratio));
    codeBox->setDelegate(this);
    codeBox->setMaxLength(kMaxCodeLength);
    codeBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::Done);
    codeBox->setInputMode(engine::ui::EditBox::InputMode::SingleLine);
    codeBox->setInputFlag(engine::ui::EditBox::InputFlag::InitialCapsSentence);
    bgDialog->addChild(codeBox, 100);
    return true;
}

void PanelGiftCode::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) {
    UIEmptyDialog::touchUpButton(sender, event);
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == kTagButtonYes) {
        sendGiftCode();
    } else if (tag == kTagButtonCancel) {
        codeBox->setText("");
    }
}

void PanelGiftCode::editBoxReturn(engine::ui::EditBox*) { sendGiftCode(); }

void PanelGiftCode::sendGiftCode() {
    // The keyboard closing after OK or Cancel reports a return too; it must not send again.
    if (isClosing()) return;
    // The close starts before the delegate runs. The box is read after it, so autoRemove must not
    // destroy the panel on the spot.
    autoRemove();
    if (delegate_) delegate_->afterGiftCodeYes(codeBox->getText());
}
