/*
 * Builds and runs a dialog: a see-through black backdrop holding a stretchable frame with a title,
 * three footer buttons and an optional body. init creates the parts, a body then resizes the
 * frame, and one of the setup methods picks and places the buttons for that width. showDialog
 * brings the frame in from above. A tap goes through touchEvent to the delegate and then to
 * dismissDialog, which hands removeAll over to clear the parts. The closing_ flag lets only the
 * first finished tap count.
 */
#include "ui/BaseDialog.h"

#include "Utils/LanguageHelper.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "ui/DialogFrameSupport.h"
#include "ui/NewDialogDelegate.h"
#include "ui/kTagNewDialog_Button.h"

namespace {
using TextureResType = engine::ui::Widget::TextureResType;
using TouchEventType = engine::ui::Widget::TouchEventType;

constexpr const char* kFramePicture = "bg_dialog.png";
constexpr float kTitleFontSize = 28.0f;
constexpr float kButtonFontSize = 22.0f;
constexpr float kMessageFontSize = 22.0f;
const engine::Color4B kTitleColour(229, 161, 4, 255);
constexpr float kSlideInSeconds = 0.15f;
constexpr float kFadeSeconds = 0.25f;

int tagOf(kTagNewDialog_Button button) { return static_cast<int>(button); }
}  // namespace

bool BaseDialog::init(std::string titleValue) {
    if (!engine::ui::Layout::init()) return false;
    titleText = titleValue;
    setBackGroundColorType(BackGroundColorType::Solid);
    setBackGroundColor(engine::Color3B::BLACK);
    setBackGroundColorOpacity(kBackdropOpacity);
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    // The order matters: title and buttons are added to the frame, and laying out the body
    // measures the Yes button.
    createBackground();
    createHeader_UI();
    createFooter_UI();
    createBody_UI();
    return true;
}

engine::Size BaseDialog::frameNaturalSize() const {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Avoids asking the cache for a picture it does not hold; callers then work with a zero size.
    if (!cache->hasSpriteFrame(kFramePicture)) return engine::Size::ZERO;
    return cache->getSpriteFrameByName(kFramePicture)->getOriginalSize();
}

void BaseDialog::createBackground() {
    frame = engine::ui::ImageView::create(kFramePicture, TextureResType::Plist);
    frame->setPosition(engine::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
    addChild(frame);
    const engine::Size natural = frameNaturalSize();
    // Keeps 8 units at each side and 48 at top and bottom unstretched. For a picture of 100 by
    // 200, the stretching centre is 84 by 104.
    frame->setCapInsets(engine::Rect(8.0f, 48.0f, natural.width - 16.0f, natural.height - 96.0f));
    frame->setScale9Enabled(true);
    // Title, buttons and body fade with the frame.
    frame->setCascadeOpacityEnabled(true);
}

void BaseDialog::createHeader_UI() {
    LanguageHelper* language = LanguageHelper::getInstance();
    title = engine::ui::Text::create(titleText, language->getFontBold(), kTitleFontSize);
    title->setTextColor(kTitleColour);
    frame->addChild(title);
    placeTitle();
    language->convertUITextKhmer(title);
}

void BaseDialog::placeTitle() {
    const engine::Size size = frame->getContentSize();
    // The title's centre sits three quarters of its height below the top edge, leaving a quarter
    // free above it. In a frame 300 high, a title 40 high is centred at 270. This has to be worked
    // out again whenever the frame's height changes, as createBody_UI does.
    title->setPosition(engine::Vec2(size.width / 2.0f, size.height - 0.75f * title->getContentSize().height));
}

engine::ui::Button* BaseDialog::createFooterButton(const std::string& normal, const std::string& pressed, float x,
                                                   int tag, const std::string& titleKey) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::Button* button = engine::ui::Button::create(normal, pressed, "", TextureResType::Plist);
    // Leaves a quarter of the button's height free below it: a button 60 high is centred at 45,
    // with its lower edge at 15.
    button->setPosition(engine::Vec2(x, 0.75f * button->getContentSize().height));
    frame->addChild(button, 0, tag);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { touchEvent(sender, type); });
    // titleKey is looked up in the language table here, whereas the setup methods take text that
    // is shown as given.
    button->setTitleText(language->getString(titleKey));
    button->setTitleFontName(language->getFontBold());
    button->setTitleFontSize(kButtonFontSize);
    button->setPressedActionEnabled(true);
    language->convertButtonKhmer(button);
    return button;
}

void BaseDialog::createFooter_UI() {
    // These x positions are only provisional: left edge, middle and right edge of the unstretched
    // picture. The setup methods move the buttons they keep visible.
    const float naturalWidth = frameNaturalSize().width;
    buttonYes = createFooterButton("bg_btn_yes_normal.png", "bg_btn_yes_press.png", 0.0f,
                                   tagOf(kTagNewDialog_Button::Yes), "Yes");
    buttonNo = createFooterButton("bg_btn_no_normal.png", "bg_btn_no_press.png", naturalWidth / 2.0f,
                                  tagOf(kTagNewDialog_Button::No), "No");
    buttonOk = createFooterButton("bg_btn_xanh_normal.png", "bg_btn_xanh_press.png", naturalWidth,
                                  tagOf(kTagNewDialog_Button::Ok), "OK");
    // All three take the Yes button's size for their insets.
    const engine::Size yes = buttonYes->getContentSize();
    const engine::Rect insets(8.0f, 8.0f, yes.width - 16.0f, yes.height - 16.0f);
    for (engine::ui::Button* button : {buttonYes, buttonNo, buttonOk}) {
        button->setScale9Enabled(true);
        button->setCapInsets(insets);
    }
}

void BaseDialog::createBody_UI() {
    engine::Log::write("BaseDialog::createBody_UI");
    // Without a body the frame keeps its present size, and the title and buttons stay where they
    // are.
    if (!body) {
        engine::Log::write("BaseDialog::createBody_UI: no body to lay out");
        return;
    }
    const float buttonHeight = buttonYes->getBoundingBox().size.height;
    const engine::Size bodySize = body->getBoundingBox().size;
    // The 2.5 button heights are split into 1.5 below the body for the footer and 1 above it for
    // the title. With buttons 60 high and a body of 400 by 200, the frame becomes 400 by 350, the
    // body starts at 90 and ends at 290, and 60 remain on top.
    frame->setContentSize(engine::Size(bodySize.width, bodySize.height + 2.5f * buttonHeight));
    body->setPosition(engine::Vec2(0.0f, 1.5f * buttonHeight));
    placeTitle();
}

engine::ui::Text* BaseDialog::createMessage(const std::string& content) const {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::Text* message = engine::ui::Text::create(content, language->getFontNormal(), kMessageFontSize);
    message->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    message->setTextVerticalAlignment(engine::TextVAlignment::Center);
    // Wraps at four fifths of the frame's current width, so a frame 500 wide gives lines of up to
    // 400. The zero height lets the text grow with its lines. The message is not attached to
    // anything yet; createMessageBody does that.
    message->setTextAreaSize(engine::Size(frame->getContentSize().width * 4.0f / 5.0f, 0.0f));
    language->convertUITextKhmer(message);
    return message;
}

void BaseDialog::createMessageBody(engine::ui::Text* message, float bodyWidth) {
    body = engine::ui::Layout::create();
    // One button height on top of the message's own gives half a button of space above and below
    // it: a message 80 high with buttons 60 high makes a body of 140.
    body->setContentSize(
        engine::Size(bodyWidth, message->getContentSize().height + buttonYes->getContentSize().height));
    frame->addChild(body);
    message->setPosition(engine::Vec2(body->getContentSize().width / 2.0f, body->getContentSize().height / 2.0f));
    body->addChild(message);
    // The qualified call runs this class's layout even if a subclass overrides it, so an override
    // may itself use createMessageBody without calling itself again.
    BaseDialog::createBody_UI();
}

void BaseDialog::setTitle(std::string value) {
    titleText = value;
    // With no title label, before the header is built or after removeAll, the text is only stored.
    if (title) title->setString(value);
}

void BaseDialog::setup_YesNo_Button(std::string yesText, std::string noText) {
    // Uses the frame's width at this moment, so call it after the body has been laid out. In a
    // frame 400 wide with buttons 120 wide, Yes is centred at 110 and No at 290, leaving 60
    // between them.
    const float centre = frame->getContentSize().width / 2.0f;
    buttonYes->setPositionX(centre - 0.75f * buttonYes->getContentSize().width);
    buttonYes->setTitleText(yesText);
    buttonNo->setPositionX(centre + 0.75f * buttonNo->getContentSize().width);
    buttonNo->setTitleText(noText);
    buttonOk->setVisible(false);
}

void BaseDialog::setup_OK_Button(std::string okText) {
    // Like the Yes/No setup, this reads the current frame width and needs the buttons to exist, so
    // it belongs after the body layout and before dismissal.
    buttonOk->setPositionX(frame->getContentSize().width / 2.0f);
    buttonOk->setTitleText(okText);
    buttonYes->setVisible(false);
    buttonNo->setVisible(false);
}

void BaseDialog::showDialog() {
    // A dismissed dialog has been emptied and is not shown again.
    if (!frame) return;
    setTouchEnabled(true);
    // Starts with the frame's lower edge on the top of the visible area: for a screen 720 high and
    // a frame 350 high, the centre starts at 895.
    frame->setPositionY(engine::Director::getInstance()->getVisibleSize().height +
                        frame->getContentSize().height / 2.0f);
    frame->setOpacity(0);
    const engine::Vec2 centre(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    // The actions run one after the other, so the frame reaches the centre after 0.15 seconds and
    // full opacity after 0.4.
    frame->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideInSeconds, centre),
                                              engine::FadeTo::create(kFadeSeconds, 255)));
}

void BaseDialog::dismissDialog() {
    // Also set here for a dialog dismissed without a tap, so that taps arriving during the fade
    // are ignored.
    closing_ = true;
    DialogFrameSupport::dismissLayoutDialog(this, frame, kFadeSeconds, [this] { removeAll(); });
}

void BaseDialog::removeAll() {
    removeAllChildrenWithCleanup(true);
    // The children are gone, so the pointers to them must not survive. showDialog and setTitle
    // rely on these nulls to do nothing on an emptied dialog.
    frame = nullptr;
    title = nullptr;
    body = nullptr;
    buttonYes = nullptr;
    buttonNo = nullptr;
    buttonOk = nullptr;
}

void BaseDialog::touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* button = static_cast<engine::Node*>(sender);
    const int buttonTag = button->getTag();
    // The button's parent is the frame, and the frame's parent is the dialog. The delegate
    // receives the dialog's tag, not the button's, so one delegate can tell several dialogs apart.
    engine::Node* dialog = button->getParent() ? button->getParent()->getParent() : nullptr;
    const int dialogTag = dialog ? dialog->getTag() : engine::Node::INVALID_TAG;
    if (type != TouchEventType::Ended || closing_) return;
    // Set before the delegate runs, and whether or not a subclass's dismissDialog calls the base's.
    closing_ = true;

    DialogFrameSupport::playTapSound();
    // The delegate may take the dialog off its scene; it stays alive until it has dismissed itself.
    retain();
    // No is not reported to the delegate; it only closes the dialog.
    if (buttonTag == tagOf(kTagNewDialog_Button::No)) {
        engine::Log::write("BaseDialog::touchEvent , kTagNewDialog_Button::No");
    } else if (buttonTag == tagOf(kTagNewDialog_Button::Ok)) {
        engine::Log::write("BaseDialog::touchEvent , kTagNewDialog_Button::Ok");
        if (delegate_) delegate_->onOkBtnAction(dialogTag);
    } else if (buttonTag == tagOf(kTagNewDialog_Button::Yes)) {
        engine::Log::write("BaseDialog::touchEvent , kTagNewDialog_Button::Yes");
        if (delegate_) delegate_->onYesBtnAction(dialogTag);
    }
    dismissDialog();
    // Balances the retain above. This may be the last reference, so nothing may use the dialog
    // after it.
    release();
}
