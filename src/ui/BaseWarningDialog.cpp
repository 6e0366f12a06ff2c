/*
 * Builds the frame, close button and title in init, but keeps the frame out of the node tree until
 * addComponent has sized it to its content. A subclass runs init first and then addComponent with
 * its layout; showDialog turns touch on. Releasing the close button leads through touchEvent to
 * dismissDialog and, once the fade is over, to removeAll, which drops the children and leaves the
 * dialog itself in its parent.
 */
#include "ui/BaseWarningDialog.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "ui/DialogFrameSupport.h"

namespace {
using TextureResType = engine::ui::Widget::TextureResType;
constexpr uint8_t kBackdropOpacity = 155;
constexpr float kTitleFontSize = 26.0f;
constexpr float kFadeSeconds = 0.35f;
}  // namespace

// Gives back the reference init took; the check covers a dialog whose init stopped before the
// frame was made.
BaseWarningDialog::~BaseWarningDialog() {
    if (frame) frame->release();
}

bool BaseWarningDialog::init() {
    if (!engine::ui::Layout::init()) return false;
    setBackGroundColorType(BackGroundColorType::Solid);
    setBackGroundColor(engine::Color3B::BLACK);
    setBackGroundColorOpacity(kBackdropOpacity);
    setContentSize(engine::Director::getInstance()->getVisibleSize());

    frame = engine::ui::ImageView::create("bg_dialog.png", TextureResType::Plist);
    frame->retain();
    frame->setPosition(engine::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
    const engine::Size frameSize = frame->getContentSize();

    closeButton =
        engine::ui::Button::create("button_circle_red.png", "button_circle_redtap.png", "", TextureResType::Plist);
    const engine::Size button = closeButton->getContentSize();
    closeButton->setPosition(
        engine::Vec2(frameSize.width - button.width / 2.0f, frameSize.height - button.height / 2.0f));
    frame->addChild(closeButton);
    closeButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { touchEvent(sender, type); });
    engine::Sprite* cross = engine::Sprite::createWithSpriteFrameName("button_icon_cross.png");
    cross->setPosition(button.width / 2.0f, button.height / 2.0f);
    closeButton->addChild(cross);

    LanguageHelper* language = LanguageHelper::getInstance();
    title = engine::ui::Text::create("", language->getFontBold(), kTitleFontSize);
    title->setTextColor(engine::Color4B(255, 192, 0, 255));
    // Placed from the label's height at this moment. addComponent repeats the sum, because the
    // frame's size changes there.
    title->setPosition(engine::Vec2(frameSize.width / 2.0f, frameSize.height - title->getContentSize().height));
    frame->addChild(title);
    language->convertUITextKhmer(title);
    return true;
}

void BaseWarningDialog::setTitle(std::string text) {
    // Before init there is no label, so the text is dropped.
    if (title) title->setString(text);
}

void BaseWarningDialog::addComponent(engine::ui::Layout* layout) {
    if (!layout || !frame) return;
    const float scaleX = Utility::sharedUtility()->getScaleX();
    const float scaleY = Utility::sharedUtility()->getScaleY();
    // Measured before the layout is shrunk below. At scale 1 a 646 by 360 layout gives a 646 by
    // 420 frame; the layout then becomes 626 by 340 at (10, 10), which leaves 70 above it for the
    // title.
    const engine::Size content = layout->getBoundingBox().size;

    // Nine-slice drawing lets the frame take the content's size without distorting its corners.
    frame->setScale9Enabled(true);
    frame->setContentSize(engine::Size(content.width, content.height + 60.0f * scaleY));
    addChild(frame);
    const engine::Size frameSize = frame->getContentSize();
    title->setPosition(engine::Vec2(frameSize.width / 2.0f, frameSize.height - title->getContentSize().height));
    const engine::Size button = closeButton->getContentSize();
    // A quarter of the button in from the corner, where init used half, so it now overhangs the
    // frame: a 40 wide button has its centre 10 inside the edge and sticks out by 10.
    closeButton->setPosition(
        engine::Vec2(frameSize.width - button.width / 4.0f, frameSize.height - button.height / 4.0f));

    layout->setContentSize(engine::Size(content.width - 20.0f * scaleX, content.height - 20.0f * scaleY));
    layout->setPosition(engine::Vec2(10.0f * scaleX, 10.0f * scaleY));
    frame->addChild(layout);
}

void BaseWarningDialog::showDialog() { setTouchEnabled(true); }

void BaseWarningDialog::dismissDialog() {
    // removeAll runs from the frame's own action and removes that frame; the reference held since
    // init keeps the frame alive through it.
    DialogFrameSupport::dismissLayoutDialog(this, frame, kFadeSeconds, [this] { removeAll(); });
}

void BaseWarningDialog::removeAll() { removeAllChildrenWithCleanup(true); }

void BaseWarningDialog::touchEvent(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    // The other touch phases are ignored, so pressing or dragging alone closes nothing.
    if (type != engine::ui::Widget::TouchEventType::Ended) return;
    DialogFrameSupport::playTapSound();
    dismissDialog();
}
