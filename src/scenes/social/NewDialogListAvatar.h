#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/ui/Control.h"
#include "scenes/social/NewConfirmSelectAvatarDelegate.h"

namespace engine {
class Event;
class LayerColor;
class Scale9Sprite;
class Touch;
}  // namespace engine

class NewGridAvatar_1;

// The free-avatar dialog: the grid of the server's free avatars under the title "Free Avatar". A
// pick goes to the delegate and leaves the dialog open; the close button or a touch outside the
// frame shrinks it away. It takes every touch while it exists.
class NewDialogListAvatar : public engine::Layer, public NewConfirmSelectAvatarDelegate {
public:
    static constexpr int kTagGrid = 12;
    static constexpr float kSeconds = 0.3f;

    // Autoreleased; null when init fails.
    static NewDialogListAvatar* create();

    bool init() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void afterChangeSelectAvatar(std::string link) override;
    void setDelegate(NewConfirmSelectAvatarDelegate* delegate) { delegate_ = delegate; }
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void reload();
    void displayAction();
    void disAppearAction();
    void callbackDisAppear();

    engine::Scale9Sprite* getBackground() const { return background_; }
    NewGridAvatar_1* getGrid() const { return grid_; }
    engine::ui::Control* getCloseButton() const { return closeButton_; }

    std::string getTypeName() const override { return "NewDialogListAvatar"; }

protected:
    NewDialogListAvatar() = default;

private:
    void createPanel();

    engine::Scale9Sprite* background_ = nullptr;
    engine::LayerColor* backdrop_ = nullptr;
    NewGridAvatar_1* grid_ = nullptr;
    engine::ui::Control* closeButton_ = nullptr;
    NewConfirmSelectAvatarDelegate* delegate_ = nullptr;
    bool closing_ = false;
};
