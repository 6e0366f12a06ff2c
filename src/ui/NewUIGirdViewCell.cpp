/*
 * Implements a grid cell that shows one of up to three stretchable images and reports touches by
 * its tag. Both creation paths meet in build, which differs only in how a name becomes an image,
 * then sets the first look and registers the touch listener. The normal image sets the cell's size
 * and is also the one that the resize and pop effects work on. The grid must give each cell its
 * tag, since callbacks pass it on and the effects derive their delay from it.
 */
#include "ui/NewUIGirdViewCell.h"

#include <cstdint>

#include "engine/Actions.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Scale9Sprite.h"
#include "engine/Touch.h"

using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;
using engine::Vec2;

namespace {

constexpr float kPressedGrowth = 0.1f;
// Serves both as the delay per tag and as the length of each scaling step.
constexpr float kPopStepSeconds = 0.1f;

// Takes over a newly made cell: deleted and null if init fails, otherwise autoreleased. The init
// step is passed in so that both kinds of creation share this handling.
template <class Init>
NewUIGirdViewCell* makeCell(NewUIGirdViewCell* cell, Init init) {
    if (!init(cell)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

}  // namespace

NewUIGirdViewCell* NewUIGirdViewCell::create(const std::string& normal, const std::string& pressed,
                                             const std::string& disabled) {
    return makeCell(new NewUIGirdViewCell(),
                    [&](NewUIGirdViewCell* cell) { return cell->init(normal, pressed, disabled); });
}

NewUIGirdViewCell* NewUIGirdViewCell::create() { return create("", "", ""); }

NewUIGirdViewCell* NewUIGirdViewCell::createWithSpriteFrame(const std::string& normal, const std::string& pressed,
                                                            const std::string& disabled, const Rect& capInsets) {
    return makeCell(new NewUIGirdViewCell(), [&](NewUIGirdViewCell* cell) {
        return cell->initWithSpriteFrame(normal, pressed, disabled, capInsets);
    });
}

NewUIGirdViewCell::~NewUIGirdViewCell() {
    if (data_ != nullptr) data_->release();
}

// Here names go to Scale9Sprite::create, while initWithSpriteFrame treats them as sprite frame
// names. No insets apply, so the second argument is ignored.
bool NewUIGirdViewCell::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    return build(normal, pressed, disabled, [&](const std::string& name, bool) {
        return name.empty() ? Scale9Sprite::create() : Scale9Sprite::create(name);
    });
}

bool NewUIGirdViewCell::initWithSpriteFrame(const std::string& normal, const std::string& pressed,
                                            const std::string& disabled, const Rect& capInsets) {
    // One non-zero dimension is enough. A rectangle with an origin but no size, such as (5, 5, 0,
    // 0), counts as no insets.
    const bool useInsets = capInsets.size.width != 0.0f || capInsets.size.height != 0.0f;
    return build(normal, pressed, disabled, [&](const std::string& name, bool isNormal) {
        if (name.empty()) return Scale9Sprite::create();
        // The caller's insets apply to the normal image alone; the others get Rect::ZERO.
        return Scale9Sprite::createWithSpriteFrameName(name, isNormal && useInsets ? capInsets : Rect::ZERO);
    });
}

template <class Make>
bool NewUIGirdViewCell::build(const std::string& normal, const std::string& pressed, const std::string& disabled,
                              Make make) {
    if (!Layer::init()) return false;
    normalName_ = normal;
    pressedName_ = pressed;
    disabledName_ = disabled;

    // Made even for an empty name, so normal_ is never null after a successful build and later
    // code uses it unchecked. The other two images stay null without a name.
    normal_ = make(normal, true);
    const Size size = normal_->getContentSize();
    normal_->setPosition(size.width / 2, size.height / 2);
    addChild(normal_);
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);

    if (!pressed.empty()) pressed_ = addHiddenImage(make(pressed, false));
    if (!disabled.empty()) disabled_ = addHiddenImage(make(disabled, false));

    // Runs after all images exist, because it also centres the pressed and disabled ones.
    setStatusButton(NORMAL);
    processTouch();
    return true;
}

Scale9Sprite* NewUIGirdViewCell::addHiddenImage(Scale9Sprite* image) {
    image->setVisible(false);
    addChild(image);
    return image;
}

void NewUIGirdViewCell::setData(engine::Ref* data) {
    if (data_ == data) return;
    if (data_ != nullptr) data_->release();
    data_ = data;
}

// Hides every image and then reveals the one for the state, so two are never shown together. The
// scale restarts from scaleButton_, which undoes an earlier press.
void NewUIGirdViewCell::setStatusButton(StatusButton status) {
    status_ = status;
    setScale(scaleButton_);

    const Size size = normal_->getContentSize();
    normal_->setPosition(size.width / 2, size.height / 2);
    normal_->setVisible(false);
    for (Scale9Sprite* other : {pressed_, disabled_}) {
        if (other == nullptr) continue;
        other->setPosition(normal_->getPosition());
        other->setVisible(false);
    }
    // Taken from the normal image in every state, so a pressed image of another size doesn't move
    // the touch area.
    setContentSize(size);

    switch (status) {
        case NORMAL:
            normal_->setVisible(true);
            break;
        case PRESSED:
            if (pressed_ != nullptr) {
                pressed_->setVisible(true);
            } else {
                normal_->setVisible(true);
                // Without a pressed image the cell grows instead: a scale of 1.0 becomes 1.1.
                setScale(scaleButton_ + kPressedGrowth);
            }
            break;
        case DISABLED:
            if (disabled_ != nullptr) disabled_->setVisible(true);
            break;
    }
}

void NewUIGirdViewCell::setPath(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    normalName_ = normal;
    pressedName_ = pressed;
    disabledName_ = disabled;
    setStatusButton(status_);
}

void NewUIGirdViewCell::setScaleButton(float scale) {
    scaleButton_ = scale;
    setScale(scale);
}

void NewUIGirdViewCell::setOpacityButton(int opacity) {
    // Clamped before narrowing so it can't wrap: -20 gives 0 and 300 gives 255.
    const auto value = static_cast<uint8_t>(opacity < 0 ? 0 : (opacity > 255 ? 255 : opacity));
    normal_->setOpacity(value);
    if (pressed_ != nullptr) pressed_->setOpacity(value);
    if (disabled_ != nullptr) disabled_->setOpacity(value);
}

void NewUIGirdViewCell::reSize(const Size& size) {
    normal_->setPreferredSize(size);
    // Read back instead of reusing the argument, so the cell matches the size the image actually
    // took.
    const Size preferred = normal_->getPreferredSize();
    setContentSize(preferred);
    normal_->setPosition(preferred.width / 2, preferred.height / 2);
}

void NewUIGirdViewCell::effectScaleIn() {
    // Zero scale keeps the image unseen during its delay, and stopping older actions keeps them
    // from fighting over the scale. Tag 3 waits 0.3 s, reaches 1.3 at 0.4 s and settles at 1.0 at
    // 0.5 s, so cells pop in one after another.
    normal_->setScale(0.0f);
    normal_->stopAllActions();
    normal_->runAction(engine::Sequence::create(engine::DelayTime::create(getTag() * kPopStepSeconds),
                                                engine::ScaleTo::create(kPopStepSeconds, 1.3f),
                                                engine::ScaleTo::create(kPopStepSeconds, 1.0f)));
}

void NewUIGirdViewCell::effectScaleOut() {
    // Shrinks in the same tag order: tag 3 starts at 0.3 s and is gone at 0.4 s.
    normal_->runAction(engine::Sequence::create(engine::DelayTime::create(getTag() * kPopStepSeconds),
                                                engine::ScaleTo::create(kPopStepSeconds, 0.0f)));
}

// touchEnable_ silences the callbacks only; the listener still claims touches inside the cell.
void NewUIGirdViewCell::eventTouchBegan() {
    if (callbackTouchBegan && touchEnable_) callbackTouchBegan(getTag());
}

void NewUIGirdViewCell::eventTouchEnd() {
    if (callbackTouchEnd && touchEnable_) callbackTouchEnd(getTag());
}

void NewUIGirdViewCell::processTouch() {
    // A repeated call must not register a second listener, which would report each touch twice.
    if (listener_ != nullptr) return;
    listener_ = engine::EventListenerTouchOneByOne::create();
    // Touches pass on to other listeners as well, so a cell doesn't keep a drag from what lies
    // beneath it.
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // In the cell's own space, so the unscaled content size is the right bound whatever the
        // cell's scale.
        const Vec2 local = convertToNodeSpace(touch->getLocation());
        const Size& size = getContentSize();
        if (!Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
        eventTouchBegan();
        return true;
    };
    listener_->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        retain();  // the grid's user may drop the list from inside its callback
        eventTouchEnd();
        release();
    };
    // Tied to this node, unlike a fixed-priority listener, so the destructor has no removal to do.
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener_, this);
}
