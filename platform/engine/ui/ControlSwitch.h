#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace engine::ui {

// An on/off switch control made of a mask, an on part, an off part, a thumb and optional captions
// (held, not children); it is as large as the mask. A tap flips it; a finger that slides and lifts
// leaves it on when it lifts over the right half, off over the left half. A change by a finger
// reports ValueChanged; setOn reports nothing.
class ControlSwitch : public Control {
public:
    static ControlSwitch* create(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb,
                                 Label* onLabel = nullptr, Label* offLabel = nullptr);
    bool initWithSprites(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb, Label* onLabel,
                         Label* offLabel);
    ~ControlSwitch() override;

    void setOn(bool on, bool animated = false);
    bool isOn() const { return on_; }

    Sprite* getMaskSprite() const { return mask_; }
    Sprite* getOnSprite() const { return onSprite_; }
    Sprite* getOffSprite() const { return offSprite_; }
    Sprite* getThumbSprite() const { return thumb_; }
    Label* getOnLabel() const { return onLabel_; }
    Label* getOffLabel() const { return offLabel_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;

    std::string getTypeName() const override { return "ControlSwitch"; }
    std::string describe() const override;

protected:
    ControlSwitch() = default;

private:
    void changeByFinger(bool on);

    Sprite* mask_ = nullptr;
    Sprite* onSprite_ = nullptr;
    Sprite* offSprite_ = nullptr;
    Sprite* thumb_ = nullptr;
    Label* onLabel_ = nullptr;
    Label* offLabel_ = nullptr;
    bool on_ = true;
    bool moved_ = false;
};

}  // namespace engine::ui
