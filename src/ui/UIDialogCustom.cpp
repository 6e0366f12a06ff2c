/*
 * Builds a message box with a title, two buttons and an optional close button, sizes it to its
 * message and reports presses to a delegate. createDialogCustom() is the entry: it stores the kind
 * and error code, has init() build the frame and controls, then adds the message through
 * setContent(), which grows the frame and lays everything out again. A press goes from
 * touchUpButton() to reportPress(), where the kind decides about analytics, the delegate call and
 * closing. Errors are reported both when the box is shown and when it is pressed.
 */
#include "ui/UIDialogCustom.h"

#include <string>

#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "ui/DialogFrameSupport.h"
#include "ui/UIDialogCustomDelegate.h"

namespace {
const engine::Size kButtonSize(140.0f, 50.0f);
constexpr float kBoxWidth = 550.0f;
constexpr float kTitleFontSize = 30.0f;
constexpr float kButtonFontSize = 25.0f;
constexpr float kContentFontSize = 25.0f;
// The message keeps this font in every language.
constexpr const char* kContentFont = "fonts/Roboto-Regular.ttf";
const engine::Color3B kTitleColour(255, 192, 0);

// The box kinds that act on a press: 0 plain, 1 the support box (acts only with a delegate; analytics
// count its presses as Yes), 2 (analytics count its presses as No).
constexpr int kKindPlain = 0;
constexpr int kKindSupport = 1;
constexpr int kKindCountedNo = 2;

// The fixed part is the height of a box without a message: at a ratio of 1, 64 + 130 = 194, so a
// message 60 high gives 254.
float frameHeightFor(float contentHeight) { return contentHeight + 64.0f + 130.0f * Utility::getHeightRatio(); }

// Call it after the button has its preferred size, since the title is centred on the size read
// here.
engine::Label* addButtonTitle(engine::ui::ControlButton* button, const std::string& text) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label = engine::Label::createWithTTF(text, language->getFontBold(), kButtonFontSize);
    label->setPosition(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f);
    button->addChild(label);
    language->convertLabelKhmer(label);
    return label;
}
}  // namespace

void UIDialogCustom::createDialogCustom(int tag, std::string title, std::string cancelText, std::string yesText,
                                        std::string content, bool hasClose, int errorCode) {
    std::string message = content;
    // Only codes from 1 up are kept and shown: "Lost" with code 5 becomes "Lost", then "Error Code
    // : 5" on a new line. With 0 or less the message stays as given.
    if (errorCode >= 1) {
        message = content + "\nError Code : " + std::to_string(errorCode);
        errorCode_ = errorCode;
    }
    // The kind of the box, which reportPress() switches on; the tags of the buttons are separate
    // numbers.
    tag_ = tag;
    sizeDialog = engine::Size(kBoxWidth, 130.0f * Utility::getHeightRatio() + 64.0f);
    // If the frame cannot be built, there is no message label, no placing and no report.
    if (!init(title, cancelText, yesText, hasClose)) return;

    // Created empty and filled by setContent(), so the first layout and later text changes take
    // the same path.
    lbContent = engine::Label::createWithTTF("", kContentFont, kContentFontSize, engine::Size::ZERO,
                                             engine::TextHAlignment::Center);
    bgDialog->addChild(lbContent, 100);
    setContent(message);

    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    // The visible area need not start at zero: with origin (0, 40) and size 960x560 the centre is
    // (480, 320).
    setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);

    if (errorCode > 0) reportError("SHOW_DIALOG");
}

// Creates the title and both buttons even when the caller will hide one, because setContent()
// positions them without checking that they exist.
bool UIDialogCustom::init(std::string title, std::string cancelText, std::string yesText, bool hasClose) {
    if (!buildFrame()) return false;

    LanguageHelper* language = LanguageHelper::getInstance();
    lbTitle = engine::Label::createWithTTF(title, language->getFontBold(), kTitleFontSize);
    lbTitle->setColor(kTitleColour);
    lbTitle->setPosition(bgDialog->getContentSize().width / 2.0f, bgDialog->getContentSize().height - 32.0f);
    bgDialog->addChild(lbTitle, 100);
    language->convertLabelKhmer(lbTitle);

    createButtons(cancelText, yesText);
    if (hasClose) createCloseButton();
    return true;
}

void UIDialogCustom::createButtons(const std::string& cancelText, const std::string& yesText) {
    const engine::Size frame = bgDialog->getContentSize();
    const float ratio = Utility::getHeightRatio();

    btnYes = Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName("button_square_blue.png"),
                                   engine::Scale9Sprite::createWithSpriteFrameName("button_square_blue_tap.png"), this,
                                   whileOpen(&UIDialogCustom::touchUpButton));
    btnYes->setBackgroundSpriteForState(engine::Scale9Sprite::createWithSpriteFrameName("dialog_button_ok_disable.png"),
                                        engine::ui::Control::State::Disabled);
    btnYes->setPreferredSize(kButtonSize);
    const engine::Size yes = btnYes->getContentSize();
    // A first placing, 8 to each side of the middle; setContent() later moves the buttons 20 to
    // each side.
    btnYes->setPosition(frame.width / 2.0f + yes.width / 2.0f + 8.0f, yes.height / 2.0f + 15.0f * ratio);
    // The button tags, 1 for yes, 2 for cancel and 0 for close, are what the delegate receives as
    // the pressed button.
    bgDialog->addChild(btnYes, 102, 1);
    yesTitle = addButtonTitle(btnYes, yesText);

    btnCancle =
        Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName("button_square_green.png"),
                              engine::Scale9Sprite::createWithSpriteFrameName("button_square_green_tap.png"), this,
                              whileOpen(&UIDialogCustom::touchUpButton));
    btnCancle->setPreferredSize(kButtonSize);
    const engine::Size cancel = btnCancle->getContentSize();
    btnCancle->setPosition(frame.width / 2.0f - cancel.width / 2.0f - 8.0f, btnYes->getPositionY());
    bgDialog->addChild(btnCancle, 102, 2);
    addButtonTitle(btnCancle, cancelText);
}

void UIDialogCustom::createCloseButton() {
    btnClose = Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName("button_circle_red.png"),
                                     engine::Scale9Sprite::createWithSpriteFrameName("button_circle_redtap.png"), this,
                                     whileOpen(&UIDialogCustom::touchUpButton));
    // The height is used for both sides, which makes the button square whatever the width of its
    // image.
    const float side = btnClose->getContentSize().height;
    btnClose->setPreferredSize(engine::Size(side, side));
    // Placed by the size before the message grows the frame.
    btnClose->setPosition(sizeDialog.width - 10.0f, sizeDialog.height + 20.0f);
    bgDialog->addChild(btnClose, 100, 0);
    engine::Sprite* cross = engine::Sprite::createWithSpriteFrameName("button_icon_cross.png");
    cross->setPosition(side / 2.0f, side / 2.0f);
    btnClose->addChild(cross);
}

// Can be called again to change the text. The label is measured at its fixed width first, because
// the frame's height and then every position follow from that measurement. Before the label exists
// the call does nothing.
void UIDialogCustom::setContent(std::string text) {
    if (!lbContent) return;
    lbContent->setString(text);
    // Wraps at 550 - 20 = 530, with the height left free to grow.
    lbContent->setDimensions(sizeDialog.width - 20.0f, 0.0f);
    const float contentHeight = lbContent->getContentSize().height;
    sizeDialog = engine::Size(sizeDialog.width, frameHeightFor(contentHeight));
    setContentSize(sizeDialog);
    bgDialog->setPreferredSize(sizeDialog);

    const engine::Size frame = bgDialog->getContentSize();
    // Puts the top of the message 74 below the top of the frame. For a frame of 254 and a message
    // of 60 the centre is at 150, so the text spans 120 to 180, clear of the 50 high buttons,
    // which end at 65.
    lbContent->setPosition(frame.width / 2.0f, frame.height - contentHeight / 2.0f - 74.0f);
    lbTitle->setPosition(frame.width / 2.0f,
                         frame.height - lbTitle->getContentSize().height / 2.0f - 15.0f * Utility::getHeightRatio());

    const engine::Size yes = btnYes->getContentSize();
    // With cancel hidden, yes moves to the middle. Code that hides btnCancle must call
    // setContent() afterwards to get this layout.
    if (!btnCancle->isVisible()) {
        btnYes->setPosition(frame.width / 2.0f, yes.height / 2.0f + 15.0f);
        return;
    }
    // In a 550 wide frame with 140 wide buttons the centres are at 365 and 165, 40 apart at the
    // edges. Cancel is placed by the yes button's width, as both share kButtonSize.
    btnYes->setPosition(frame.width / 2.0f + 20.0f + yes.width / 2.0f, yes.height / 2.0f + 15.0f);
    btnCancle->setPosition(frame.width / 2.0f - 20.0f - yes.width / 2.0f, btnYes->getPositionY());
}

// Sends the stored code, so errorCode_ has to be set before the call.
void UIDialogCustom::reportError(const char* action) const {
    PhoneHelper::sharedInstace()->sendEventToGA("ERROR", action, "Error Code : " + std::to_string(errorCode_));
}

// Shared by all three buttons; the sender's tag tells which one was pressed.
void UIDialogCustom::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType) {
    const int button = static_cast<engine::Node*>(sender)->getTag();
    DialogFrameSupport::playTapSound();
    // The delegate may take the box off its scene; it stays alive until it has closed itself.
    retain();
    reportPress(button);
    release();
}

// The delegate is called before the box closes and gets the error code, the kind and the button.
// The analytics action depends on the kind alone, so the close button counts the same as the
// others.
void UIDialogCustom::reportPress(int button) {
    switch (tag_) {
        case kKindSupport:
            // A support box without a delegate stays open, and the press is not reported.
            if (!delegate_) return;
            if (errorCode_ > 0) reportError("CLICK_DIALOG_YES");
            delegate_->afterTouchDialogCustomeButton(errorCode_, kKindSupport, button);
            break;
        case kKindCountedNo:
            if (errorCode_ > 0) reportError("CLICK_DIALOG_NO");
            if (delegate_) delegate_->afterTouchDialogCustomeButton(errorCode_, kKindCountedNo, button);
            break;
        case kKindPlain:
            if (delegate_) delegate_->afterTouchDialogCustomeButton(errorCode_, kKindPlain, button);
            break;
        default:
            // A press on a box of any other kind leaves it open.
            return;
    }
    autoRemove();
}
