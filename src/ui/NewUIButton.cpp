/*
 * Runs a sprite button from touch to callback. A touch inside the button shows the pressed look,
 * too much travel cancels it, and lifting the finger restores the normal look and calls
 * callbackTouch. Every change of look goes through setStatusButton, which starts from scaleButton_
 * and swaps the frame if there is one. The enabled flag, separate from the look, decides whether
 * touches count.
 */
#include "ui/NewUIButton.h"

#include <cmath>
#include <cstdint>

#include "engine/Create.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr int kDefaultPriority = 10;
// Added to the scale, not multiplied: 1.0 becomes 1.1 and 0.5 becomes 0.6.
constexpr float kPressedGrowth = 0.1f;

}  // namespace

NewUIButton* NewUIButton::create(const std::string& normal, const char* pressed, int priority,
                                 const std::string& disabled) {
    auto* button = new NewUIButton();
    return engine::finishCreate(button, button->init(normal, pressed, priority, disabled));
}

NewUIButton* NewUIButton::create() { return create("", "", kDefaultPriority, ""); }

NewUIButton::~NewUIButton() {
    // A fixed-priority listener belongs to no node, so the dispatcher would keep it.
    if (listener_ != nullptr) engine::EventDispatcher::getInstance()->removeEventListener(listener_);
}

bool NewUIButton::init(const std::string& normal, const char* pressed, int priority, const std::string& disabled) {
    if (!Layer::init()) return false;
    normalName_ = normal;
    // Building a std::string from a null pointer is undefined, so null becomes the empty name.
    pressedName_ = pressed != nullptr ? pressed : "";
    disabledName_ = disabled;

    sprite_ = normal.empty() ? engine::Sprite::create() : engine::Sprite::createWithSpriteFrameName(normal);
    const Size size = sprite_->getContentSize();
    sprite_->setPosition(size.width / 2, size.height / 2);
    addChild(sprite_);
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);

    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // The handlers hold a bare this, so the listener must not outlive the button.
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](engine::Touch*, engine::Event*) { onTouchEnded(); };
    engine::EventDispatcher::getInstance()->addEventListenerWithFixedPriority(listener_, priority);
    return true;
}

// Use this to block touches; setStatusButton(DISABLED) alone changes only the look.
void NewUIButton::setEnable(bool enable) {
    enabled_ = enable;
    setStatusButton(enable ? NORMAL : DISABLED);
}

void NewUIButton::setStatusButton(StatusButton status) {
    status_ = status;
    // Resetting first stops the growth of repeated presses from adding up.
    setScale(scaleButton_);
    const std::string* frame = nullptr;
    switch (status) {
        case PRESSED:
            if (!pressedName_.empty()) {
                frame = &pressedName_;
            } else {
                setScale(scaleButton_ + kPressedGrowth);
            }
            break;
        case DISABLED:
            if (!disabledName_.empty()) frame = &disabledName_;
            break;
        case NORMAL:
            if (!normalName_.empty()) frame = &normalName_;
            break;
    }
    // With no frame for the state, the sprite keeps the one it has.
    if (frame == nullptr) return;
    sprite_->setSpriteFrame(*frame);
    // Frames may differ in size, so the centring and the touch area follow the new one.
    const Size size = sprite_->getContentSize();
    sprite_->setPosition(size.width / 2, size.height / 2);
    setContentSize(size);
}

void NewUIButton::setPath(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    normalName_ = normal;
    pressedName_ = pressed;
    disabledName_ = disabled;
    setStatusButton(status_);
}

void NewUIButton::setScaleButton(float scale) {
    scaleButton_ = scale;
    setScale(scale);
}

void NewUIButton::setOpacityButton(int opacity) {
    // Clamped before narrowing: 300 gives 255, where a bare cast would wrap to 44.
    sprite_->setOpacity(static_cast<uint8_t>(opacity < 0 ? 0 : (opacity > 255 ? 255 : opacity)));
}

bool NewUIButton::onTouchBegan(engine::Touch* touch) {
    if (!isVisible() || !enabled_) return false;
    moved_ = false;
    touchStart_ = touch->getLocation();
    // In the sprite's own space the unscaled content size is the right bound at any button scale.
    touchPoint_ = sprite_->convertToNodeSpace(touch->getLocation());
    const Size& size = getContentSize();
    if (!Rect(0, 0, size.width, size.height).containsPoint(touchPoint_)) return false;
    setStatusButton(PRESSED);
    return true;
}

void NewUIButton::onTouchMoved(engine::Touch* touch) {
    if (!enabled_) return;
    const Vec2 travel = touch->getLocation() - touchStart_;
    // Each axis is tested alone: a move of (12, 12) still taps, (16, 0) does not, and exactly 15
    // is allowed. Moving back doesn't revive the tap, as moved_ is cleared only by the next touch.
    if (std::fabs(travel.x) > kTapTravel || std::fabs(travel.y) > kTapTravel) {
        setStatusButton(NORMAL);
        moved_ = true;
    }
}

void NewUIButton::onTouchEnded() {
    // Done before the callback, so a look the callback sets is not overwritten.
    setStatusButton(NORMAL);
    if (moved_ || !callbackTouch || !enabled_) return;
    // A copy, so the callback may replace callbackTouch while it runs.
    const auto callback = callbackTouch;
    retain();  // the callback may drop the button
    callback(this);
    release();
}
