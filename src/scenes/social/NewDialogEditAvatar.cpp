/*
 * Builds a modal panel over a darkening backdrop and passes the player's pick to a delegate. The
 * init step creates the nodes fully transparent, fades them in and starts listening for touches.
 * Both kinds of button callback lead to actByTag, which tells the buttons apart by node tag,
 * starts the closing fade and then calls the delegate. The closing_ flag is shared by these paths
 * and is never reset, so a dialog closes once and a new one must be created to ask again. The
 * delegate is a plain pointer, so it must outlive the dialog or be cleared.
 */
#include "scenes/social/NewDialogEditAvatar.h"

#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/CallFunc.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "scenes/social/NewChangeAvatarDelegate.h"

namespace {

constexpr const char* kTapSound = "Sound/general/button_tap.mp3";
const engine::Size kPanelSize(420.0f, 244.0f);
const engine::Size kButtonSize(360.0f, 45.0f);
constexpr float kBackdropSide = 1000.0f;
constexpr uint8_t kBackdropOpacity = 155;

// Centres the caption from the button's current size, so the button must be sized before this
// call. The key is looked up in the current language, and the button owns the label.
engine::Label* captionOn(engine::Node* button, const std::string& key) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* caption = engine::Label::createWithTTF(language->getString(key), language->getFontBold(), 25);
    caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(caption);
    language->convertLabelKhmer(caption);
    return caption;
}

}  // namespace

NewDialogEditAvatar* NewDialogEditAvatar::create() {
    auto* dialog = new NewDialogEditAvatar();
    if (!dialog->init()) {
        dialog->release();
        return nullptr;
    }
    // Gives up the reference made by new, so the caller must add the dialog to a parent or retain
    // it before the autorelease pool is drained.
    dialog->autorelease();
    return dialog;
}

bool NewDialogEditAvatar::init() {
    if (!Layer::init()) return false;
    createPanel();
    backdrop_->runAction(engine::FadeTo::create(kSeconds, kBackdropOpacity));
    background_->runAction(engine::FadeIn::create(kSeconds));
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    // Scene graph priority lets the buttons, drawn above this layer, get a touch first, and ties
    // the listener's life to the node, which keeps the captured pointer valid.
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void NewDialogEditAvatar::createPanel() {
    LanguageHelper* language = LanguageHelper::getInstance();
    backdrop_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), kBackdropSide, kBackdropSide);
    // Honouring the anchor point centres the square on the dialog's origin, as the panel is, so it
    // reaches 500 units to each side.
    backdrop_->setIgnoreAnchorPointForPosition(false);
    backdrop_->setPosition(0.0f, 0.0f);
    addChild(backdrop_);

    background_ = engine::Scale9Sprite::createWithSpriteFrameName("bg_dialog.png");
    background_->setPreferredSize(kPanelSize);
    background_->setPosition(0.0f, 0.0f);
    // Passes the panel's opacity on to the buttons and title; without it they would show at full
    // strength before the panel fades in.
    background_->setCascadeOpacityEnabled(true);
    background_->setOpacity(0);
    addChild(background_);

    engine::ui::ControlButton* close =
        Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName("button_circle_red.png"),
                              engine::Scale9Sprite::createWithSpriteFrameName("button_circle_redtap.png"), this,
                              &NewDialogEditAvatar::touchUpButton);
    close->setPosition(kPanelSize.width - 10, kPanelSize.height - 10);
    engine::Sprite* cross = engine::Sprite::createWithSpriteFrameName("button_icon_cross.png");
    cross->setPosition(close->getContentSize().width / 2, close->getContentSize().height / 2);
    close->addChild(cross);
    background_->addChild(close, 100, kTagClose);

    engine::Label* title =
        engine::Label::createWithTTF(language->getString("Cập nhật Avatar"), language->getFontBold(), 24);
    title->setTextColor(engine::Color4B(255, 192, 0, 255));
    title->setPosition(kPanelSize.width / 2, kPanelSize.height - title->getContentSize().height / 2 - 20);
    background_->addChild(title, 100);
    language->convertLabelKhmer(title);

    engine::ui::Button* facebook =
        Utility::createButtonWithNoText(this, &NewDialogEditAvatar::onTouchEvent, kButtonSize, "button_square_blue.png",
                                        "button_square_blue_tap.png", "button_square_blue_disabled.png");
    facebook->setPosition(kPanelSize.width / 2, kPanelSize.height / 2 + 10);
    captionOn(facebook, "Tải lại Avatar Facebook");
    facebook->setTitleColor(engine::Color3B(135, 135, 135));
    facebook->setEnabled(false);
    background_->addChild(facebook, 100, kTagFacebook);

    engine::ui::Button* free =
        Utility::createButtonWithNoText(this, &NewDialogEditAvatar::onTouchEvent, kButtonSize,
                                        "button_square_green.png", "button_square_green_tap.png", "");
    free->setPosition(kPanelSize.width / 2, kPanelSize.height / 4);
    captionOn(free, "Free Avatar");
    background_->addChild(free, 100, kTagFreeAvatar);
}

// The touch is converted to the panel's own space, so the test holds wherever the dialog is
// placed: x = 430 is past the width of 420 and closes it, while (10, 10) does not. Returning true
// in both cases keeps the touch from the layers below, even during the fade.
bool NewDialogEditAvatar::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Vec2 point = background_->convertToNodeSpace(touch->getLocation());
    if (!engine::Rect(0, 0, kPanelSize.width, kPanelSize.height).containsPoint(point)) disAppearAction();
    return true;
}

void NewDialogEditAvatar::onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::Ended) actByTag(sender);
}

void NewDialogEditAvatar::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    actByTag(sender);
}

void NewDialogEditAvatar::actByTag(engine::Ref* sender) {
    if (closing_ || sender == nullptr) return;
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    PhoneHelper* phone = PhoneHelper::sharedInstace();
    if (tag == kTagFreeAvatar) phone->sendEventToGA("Free Avatar", "Click", "Use Free Avatar");
    if (tag == kTagFacebook) phone->sendEventToGA("Facebook Avatar", "Click", "Use Facebook Avatar");
    if (tag != kTagFreeAvatar && tag != kTagFacebook && tag != kTagClose) return;
    // Closing comes before the delegate call, so closing_ already blocks a second tap; the dialog
    // itself stays until its fade ends.
    disAppearAction();
    engine::AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f);
    if (delegate_ == nullptr) return;
    if (tag == kTagFreeAvatar) delegate_->afterChangeFreeAvatar(sender);
    if (tag == kTagFacebook) delegate_->afterChangeRefreshAvatar(sender);
}

void NewDialogEditAvatar::disAppearAction() {
    if (closing_) return;
    closing_ = true;
    // A fade-in may still be running and would compete with the fade-out over the same opacity.
    backdrop_->stopAllActions();
    background_->stopAllActions();
    backdrop_->runAction(engine::FadeTo::create(kSeconds, 0));
    background_->runAction(engine::Sequence::create(
        engine::FadeOut::create(kSeconds), engine::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
}
