/*
 * Shows a message by sliding a strip into view while a ticker inside it runs the text. init parks
 * the strip above the screen; setContent starts the ticker and the slide down, and the ticker
 * reports its end through afterRun, which slides the strip back to the parked position. The close
 * button takes the same way out.
 */
#include "ui/UIPanelPushMessage.h"

#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "ui/UILabelRun.h"

using engine::Size;
using engine::Vec2;

namespace {

const char* const kBackground = "thanhthongbao.png";
const char* const kCloseImage = "Image/icon_close.png";
constexpr uint8_t kBackgroundOpacity = 150;
constexpr float kAboveScreen = 100.0f;
constexpr float kBoxWidth = 1000.0f;
constexpr float kMarqueeX = 30.0f;
constexpr float kCloseMargin = 10.0f;
constexpr int kCloseZOrder = 100;

}  // namespace

UIPanelPushMessage::~UIPanelPushMessage() { engine::TextureCache::getInstance()->removeTextureForKey(kCloseImage); }

UIPanelPushMessage* UIPanelPushMessage::s_instance = nullptr;

UIPanelPushMessage* UIPanelPushMessage::shareInstance() {
    if (s_instance == nullptr) s_instance = new UIPanelPushMessage();
    return s_instance;
}

void UIPanelPushMessage::destroyInstance() {
    UIPanelPushMessage* instance = s_instance;
    // Cleared before the release, so the static pointer does not refer to a banner that is being
    // destroyed. The release gives up the reference that `new` created in shareInstance.
    s_instance = nullptr;
    if (instance == nullptr) return;
    instance->removeFromParent();
    instance->release();
}

Vec2 UIPanelPushMessage::hiddenPosition() const {
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    // On a screen 720 high with a height ratio of 1 this is y = 820.
    return Vec2(visible.width / 2, visible.height + kAboveScreen * Utility::getHeightRatio());
}

bool UIPanelPushMessage::init() {
    if (!Layer::init()) return false;
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    setContentSize(Size(visible.width, kHeight));
    setPosition(hiddenPosition());

    background_ = engine::Sprite::createWithSpriteFrameName(kBackground);
    background_->setOpacity(kBackgroundOpacity);
    background_->setPosition(0, 0);
    addChild(background_);

    marquee_ = new UILabelRun("", Size(kBoxWidth, kAboveScreen * Utility::getHeightRatio()), kRunSeconds);
    // The ticker keeps a plain pointer to the banner, which as its parent holds the reference to
    // it.
    marquee_->setDelegate(this);
    marquee_->setPosition(kMarqueeX, 0);
    marquee_->init();
    addChild(marquee_);
    marquee_->release();  // the banner holds the only reference

    closeButton_ = Utility::createButton(nullptr, engine::Scale9Sprite::create(kCloseImage), nullptr, this,
                                         &UIPanelPushMessage::onTouchButton);
    // Measured from the strip's centre: on a screen 1280 wide a button 40 wide sits at 640 - 20 -
    // 10 = 610, leaving 10 between it and the screen's edge.
    closeButton_->setPosition(visible.width / 2 - closeButton_->getContentSize().width / 2 - kCloseMargin, 0);
    addChild(closeButton_, kCloseZOrder);
    return true;
}

// Does nothing before init. The ticker waits kStartDelay, as long as the slide takes, so the text
// starts to move when the strip has arrived. With a screen 720 high and a background 60 high the
// strip stops at y = 690, its top edge level with the screen's.
void UIPanelPushMessage::setContent(const std::string& text) {
    if (marquee_ == nullptr) return;
    marquee_->setContent(text);
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    runAction(engine::MoveTo::create(
        kSlideSeconds, Vec2(visible.width / 2, visible.height - background_->getContentSize().height / 2)));
}

void UIPanelPushMessage::afterRun() { runAction(engine::MoveTo::create(kSlideSeconds, hiddenPosition())); }

// The ticker is not stopped here; when its run ends, afterRun moves the strip to the place where
// it already is.
void UIPanelPushMessage::onTouchButton(engine::Ref*, engine::ui::Control::EventType) { afterRun(); }
