/*
 * Runs an on/off switch whose state is one flag, mirrored by where the thumb sits. Creation
 * retains the sprites and optional labels, and the destructor releases them. A touch passes
 * through began, moved and ended, which share a flag telling a slide from a tap; the end of the
 * touch picks the new state and reports it if it differs.
 */
#include "engine/ui/ControlSwitch.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace engine::ui {

namespace {

// Overwrites the slot without releasing what was there, so it suits only an empty slot. A null
// object, such as an omitted label, is stored as null.
template <class T>
void hold(T*& slot, T* object) {
    if (object != nullptr) {
        object->retain();
    }
    slot = object;
}

template <class T>
void drop(T*& slot) {
    if (slot != nullptr) {
        slot->release();
        slot = nullptr;
    }
}

}  // namespace

ControlSwitch* ControlSwitch::create(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb, Label* onLabel,
                                     Label* offLabel) {
    auto* control = new ControlSwitch();
    if (!control->initWithSprites(mask, onSprite, offSprite, thumb, onLabel, offLabel)) {
        delete control;
        return nullptr;
    }
    control->autorelease();
    return control;
}

bool ControlSwitch::initWithSprites(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb, Label* onLabel,
                                    Label* offLabel) {
    if (mask == nullptr || onSprite == nullptr || offSprite == nullptr || thumb == nullptr || !Control::init()) {
        return false;
    }
    hold(mask_, mask);
    hold(onSprite_, onSprite);
    hold(offSprite_, offSprite);
    hold(thumb_, thumb);
    hold(onLabel_, onLabel);
    hold(offLabel_, offLabel);
    // The size must be set before setOn, which places the thumb from the content width.
    setContentSize(mask->getContentSize());
    setOn(true);
    return true;
}

ControlSwitch::~ControlSwitch() {
    drop(mask_);
    drop(onSprite_);
    drop(offSprite_);
    drop(thumb_);
    drop(onLabel_);
    drop(offLabel_);
}

void ControlSwitch::setOn(bool on, bool) {
    on_ = on;
    const float width = getContentSize().width;
    if (thumb_ != nullptr) {
        // The thumb is centred on one half: on a 100 by 40 switch it sits at (75, 20) when on and
        // (25, 20) when off.
        thumb_->setPosition(on ? width * 0.75f : width * 0.25f, getContentSize().height / 2.0f);
    }
}

void ControlSwitch::changeByFinger(bool on) {
    // Compared before setOn overwrites on_. Handlers then run after the update, so isOn() gives
    // them the new value.
    const bool changed = on != on_;
    setOn(on, true);
    if (changed) {
        sendActionsForControlEvents(EventType::ValueChanged);
    }
}

bool ControlSwitch::onTouchBegan(Touch* touch, Event* event) {
    moved_ = false;
    return Control::onTouchBegan(touch, event);
}

void ControlSwitch::onTouchMoved(Touch* touch, Event* event) {
    if (touch->getLocation() != touch->getStartLocation()) {
        // Stays set until the next touch begins, so a finger that slides away and returns to its
        // start still counts as a slide.
        moved_ = true;
    }
    Control::onTouchMoved(touch, event);
}

void ControlSwitch::onTouchEnded(Touch* touch, Event* event) {
    // Keeps the switch alive if a handler drops the last other reference, since members are still
    // used after the base call.
    retain();
    Control::onTouchEnded(touch, event);
    if (moved_) {
        changeByFinger(convertToNodeSpace(touch->getLocation()).x >= getContentSize().width / 2.0f);
    } else {
        changeByFinger(!on_);
    }
    release();
}

std::string ControlSwitch::describe() const { return std::string(on_ ? "on" : "off") + describeState(); }

}  // namespace engine::ui
