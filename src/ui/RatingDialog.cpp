/*
 * Builds a three-answer dialog on top of the empty dialog and stores what the player picks. One
 * table gives the text and images of the answers, and each button's tag comes from its place in
 * that table, which is how the single press handler tells them apart. The handler writes to the
 * settings first and then closes the dialog.
 */
#include "ui/RatingDialog.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Settings.h"
#include "engine/ui/ControlButton.h"
#include "ui/DialogFrameSupport.h"

namespace {
struct Answer {
    const char* textKey;
    const char* normal;
    const char* pressed;
};
// The order must match kTagNo, kTagLater and kTagYes (137 to 139), because the loop in init() tags
// the buttons by index.
const Answer kAnswers[] = {
    {"Không", "button_square_red.png", "button_square_red_tap.png"},
    {"Lần Sau", "button_square_green.png", "button_square_green_tap.png"},
    {"Có", "button_square_blue.png", "button_square_blue_tap.png"},
};
const engine::Size kAnswerSize(140.0f, 47.0f);
constexpr float kQuestionFontSize = 25.0f;
constexpr float kAnswerFontSize = 22.0f;
// Counts the "later" answer resets and the "yes" answer sets.
constexpr int kCountAfterYes = 31;
}  // namespace

bool RatingDialog::init() {
    sizeDialog = engine::Size(500.0f, 200.0f * Utility::getHeightRatio() + 64.0f);
    LanguageHelper* language = LanguageHelper::getInstance();
    if (!UIEmptyDialog::init(language->getString("Đánh Giá"))) return false;
    // The base's buttons are hidden rather than removed: btnYes still supplies the height for the
    // answer row.
    btnYes->setVisible(false);
    btnCancle->setVisible(false);

    // A height of 0 lets the label grow with its lines, wrapped at 500 - 70 = 430.
    engine::Label* question = engine::Label::createWithTTF(
        language->getString("Bạn có vui lòng gửi đánh giá để game được tốt hơn không?"), language->getFontNormal(),
        kQuestionFontSize, engine::Size(sizeDialog.width - 70.0f, 0.0f), engine::TextHAlignment::Center,
        engine::TextVAlignment::Top);
    language->convertLabelKhmer(question);
    question->runAction(engine::FadeIn::create(0.3f));
    question->setPosition(engine::Vec2::ZERO);
    addChild(question);

    for (int i = 0; i < 3; ++i) {
        const Answer& answer = kAnswers[i];
        engine::ui::ControlButton* button =
            Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName(answer.normal),
                                  engine::Scale9Sprite::createWithSpriteFrameName(answer.pressed), this,
                                  whileOpen(&RatingDialog::onTouchButtonRating));
        button->setPreferredSize(kAnswerSize);
        const float width = kAnswerSize.width;
        // Centres fall at 100, 255 and 410: each button is 140 wide with 15 between, so the row
        // runs from 30 to 480 in the 500 wide dialog.
        button->setPosition(width / 2.0f + 30.0f + i * (width + 15.0f), btnYes->getPositionY());
        bgDialog->addChild(button, 100, kTagNo + i);

        engine::Label* title =
            engine::Label::createWithTTF(language->getString(answer.textKey), language->getFontBold(), kAnswerFontSize);
        // Read after setPreferredSize(), so the title is centred on the final button size.
        title->setPosition(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f);
        button->addChild(title);
        language->convertLabelKhmer(title);
    }
    return true;
}

// "Later" and "yes" change only the count, "no" only the flag. An unknown tag stores nothing, yet
// the dialog still closes.
void RatingDialog::onTouchButtonRating(engine::Ref* sender, engine::ui::Control::EventType) {
    engine::Settings* settings = engine::Settings::getInstance();
    switch (static_cast<engine::Node*>(sender)->getTag()) {
        case kTagLater:
            settings->setInteger(kCountKey, 0);
            break;
        case kTagYes:
            settings->setInteger(kCountKey, kCountAfterYes);
            break;
        case kTagNo:
            settings->setBool(kNoDisplayKey, true);
            break;
        default:
            break;
    }
    autoRemove();
    DialogFrameSupport::playTapSound();
}
