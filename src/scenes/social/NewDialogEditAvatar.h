#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class LayerColor;
class Scale9Sprite;
class Touch;
}  // namespace engine

class NewChangeAvatarDelegate;

// The avatar chooser "Cập nhật Avatar": a "Free Avatar" button and a disabled Facebook reload
// button. Every button and a touch outside the frame fade it away; once it is closing its buttons
// do nothing. It takes every touch while it exists.
class NewDialogEditAvatar : public engine::Layer {
public:
    static constexpr int kTagFacebook = 7;
    static constexpr int kTagFreeAvatar = 8;
    static constexpr int kTagClose = 11;
    static constexpr float kSeconds = 0.3f;

    // Autoreleased; null when init fails.
    static NewDialogEditAvatar* create();

    bool init() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void set_delegate(NewChangeAvatarDelegate* delegate) { delegate_ = delegate; }
    void onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void disAppearAction();

    engine::Scale9Sprite* getBackground() const { return background_; }
    bool isClosing() const { return closing_; }

    std::string getTypeName() const override { return "NewDialogEditAvatar"; }

protected:
    NewDialogEditAvatar() = default;

private:
    void createPanel();
    void actByTag(engine::Ref* sender);

    engine::Scale9Sprite* background_ = nullptr;
    engine::LayerColor* backdrop_ = nullptr;
    NewChangeAvatarDelegate* delegate_ = nullptr;
    bool closing_ = false;
};
