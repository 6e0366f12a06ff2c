/*
 * Builds the feedback bar in code and runs it from slide-in to removal. init() creates the parts
 * in a fixed order, because each is placed by the ones before it, and ends with show(), which
 * starts the animation and the chime. The icon, buttons and text are children of the bar, so
 * moving or fading the bar carries them along. A finished tap on either button leads through
 * touchEvent() to dismiss(), whose last action removes the whole pop-up.
 */
#include "ui/PopupFeedBack.h"

#include "Utils/LanguageHelper.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "ui/DialogFrameSupport.h"
#include "ui/FeedBackModel.h"

namespace {
using TextureResType = engine::ui::Widget::TextureResType;
constexpr float kTextFontSize = 20.0f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kFadeSeconds = 0.7f;
constexpr float kJumpSeconds = 3.0f;
constexpr int kJumps = 10;
// Longer than both the fade (0.7 s) and the slide (0.3 s), so the bar is already gone from view
// when the pop-up is removed.
constexpr float kRemoveDelaySeconds = 1.0f;
constexpr int kTagAgree = 1;
constexpr int kTagDecline = 2;
}  // namespace

PopupFeedBack* PopupFeedBack::create(const engine::Size& size, FeedBackModel* model) {
    auto* popup = new PopupFeedBack();
    return engine::finishCreate(popup, popup->init(size, model));
}

// The order of the calls matters: the bar must exist before anything is added to it, the buttons
// take their height from the icon, and the text is fitted between the icon and the decline button.
// A null model gives an empty text.
bool PopupFeedBack::init(const engine::Size& size, FeedBackModel* feedback) {
    if (!engine::ui::Layout::init()) return false;
    model = feedback;
    setContentSize(size);
    createEventListener();
    createBackground();
    createIconFreeBack();
    createButtons();
    createTextFeebBack(model ? model->getContent() : std::string());
    show();
    return true;
}

void PopupFeedBack::createEventListener() {
    touchListener = engine::EventListenerTouchOneByOne::create();
    // Touches that onTouchBegan() accepts go no further, so whatever lies beneath the bar does not
    // react to them.
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

// Converts the touch to the pop-up's own space and claims it only inside the content size; touches
// elsewhere pass on to the rest of the screen. The area tested is the pop-up's, not the bar's, so
// it stays put while the bar slides.
bool PopupFeedBack::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    return engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(point);
}

void PopupFeedBack::createBackground() {
    const engine::Size size = getContentSize();
    bar = engine::ui::ImageView::create("topbar_feedback.png", TextureResType::Plist);
    bar->setScale9Enabled(true);
    bar->setContentSize(size);
    // One height above its place; show() slides it down.
    bar->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f + size.height));
    // The icon, text and buttons fade with the bar.
    bar->setCascadeOpacityEnabled(true);
    addChild(bar);
}

void PopupFeedBack::createIconFreeBack() {
    icon = engine::ui::ImageView::create("topbar_feedback_icon1.png", TextureResType::Plist);
    // The centre sits one icon width from the left edge, which leaves half an icon of margin.
    icon->setPosition(engine::Vec2(icon->getContentSize().width, getContentSize().height / 2.0f));
    bar->addChild(icon);
}

void PopupFeedBack::createButtons() {
    auto handler = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { touchEvent(sender, type); };
    agreeButton = engine::ui::Button::create("button_dongy.png", "", "", TextureResType::Plist);
    agreeButton->setPosition(
        engine::Vec2(getContentSize().width - agreeButton->getContentSize().width, icon->getPositionY()));
    agreeButton->addTouchEventListener(handler);
    bar->addChild(agreeButton, 100, kTagAgree);

    declineButton = engine::ui::Button::create("button_tuchoi.png", "", "", TextureResType::Plist);
    // With buttons of equal width, 1.5 widths between centres leaves a gap of half a button.
    declineButton->setPosition(engine::Vec2(agreeButton->getPositionX() - 1.5f * declineButton->getContentSize().width,
                                            agreeButton->getPositionY()));
    declineButton->addTouchEventListener(handler);
    bar->addChild(declineButton, 100, kTagDecline);
}

void PopupFeedBack::createTextFeebBack(const std::string& content) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::Text* text = engine::ui::Text::create(content, language->getFontBold(), kTextFontSize);
    text->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // Text starts half an icon to the right of the icon's edge, since its anchor is at the left.
    // For an 800 wide bar, a 60 wide icon and 120 wide buttons: x is 120, the decline button is
    // centred at 500, and the width below is 500 - 120 - 120 = 260, ending 60 short of the button.
    const float x = icon->getPositionX() + icon->getContentSize().width;
    text->setPosition(engine::Vec2(x, icon->getPositionY()));
    // Cut to the room between the icon and the decline button.
    const float width = declineButton->getPositionX() - x - declineButton->getContentSize().width;
    text->setTextAreaSize(engine::Size(width, getContentSize().height));
    text->setTextHorizontalAlignment(engine::TextHAlignment::Left);
    text->setTextVerticalAlignment(engine::TextVAlignment::Center);
    bar->addChild(text);
    language->convertUITextKhmer(text);
}

void PopupFeedBack::touchEvent(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    // Only a completed tap counts; the began, moved and cancelled stages are ignored.
    if (type != engine::ui::Widget::TouchEventType::Ended) return;
    DialogFrameSupport::playTapSound();
    dismiss();
}

void PopupFeedBack::show() {
    // Hidden before the first frame, so the fade starts from nothing. With a height of 100 the bar
    // starts centred at 150 and the move of -100 brings it to 50.
    bar->setOpacity(0);
    const float height = bar->getContentSize().height;
    bar->runAction(engine::Spawn::create(engine::FadeTo::create(kFadeSeconds, 255),
                                         engine::MoveBy::create(kSlideSeconds, engine::Vec2(0.0f, -height))));
    // A jump by zero ends where it began: ten hops of a quarter of the icon's height, 0.3 s each.
    icon->runAction(
        engine::JumpBy::create(kJumpSeconds, engine::Vec2::ZERO, icon->getContentSize().height / 4.0f, kJumps));
    engine::AudioEngine::getInstance()->playEffect(kChime);
}

// The reverse of show(): fade and slide run together while the delay in the same spawn counts down
// to the removal.
void PopupFeedBack::dismiss() {
    const float height = bar->getContentSize().height;
    bar->runAction(engine::Spawn::create(
        engine::FadeTo::create(kFadeSeconds, 0), engine::MoveBy::create(kSlideSeconds, engine::Vec2(0.0f, height)),
        engine::Sequence::create(engine::DelayTime::create(kRemoveDelaySeconds),
                                 engine::CallFunc::create([this] { callBackAction(); }))));
}

void PopupFeedBack::callBackAction() { removeFromParent(); }
