/*
 * Builds a dialog that is sized to fit its message, and passes a Yes touch on to callbackConfirm.
 */
#include "games/QuitGameDialog.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"

bool QuitGameDialog::init() {
    LanguageHelper* language = LanguageHelper::getInstance();
    message_ = engine::Label::createWithTTF(kMessage, language->getFontNormal(), kFontSize,
                                            engine::Size(sizeDialog.width - 50, 0), engine::TextHAlignment::Center,
                                            engine::TextVAlignment::Top);
    language->convertLabelKhmer(message_);
    // Needs the converted label's height, so the text comes first, and sizeDialog.width must be
    // set before init. With a height ratio of 1 and a 40-high message, the dialog is 130 + 64 + 40
    // = 234 high.
    sizeDialog.height = 130 * Utility::getHeightRatio() + 64 + message_->getContentSize().height;
    if (!UIEmptyDialog::init(language->getString("Thông Báo"))) return false;
    const engine::Size frame = bgDialog->getContentSize();
    message_->setPosition(frame.width / 2, frame.height / 2);
    bgDialog->addChild(message_, 100);
    return true;
}

void QuitGameDialog::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) {
    if (closing_) return;
    UIEmptyDialog::touchUpButton(sender, event);
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    // The base class has already handled this touch; setting closing_ makes every later one return
    // at the top.
    if (tag == kTagButtonCancel || tag == kTagButtonClose) {
        closing_ = true;
    } else if (tag == kTagButtonYes && callbackConfirm) {
        callbackConfirm();
    }
}
