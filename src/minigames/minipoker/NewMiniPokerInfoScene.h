#pragma once

#include "engine/ui/Control.h"
#include "scenes/SceneBase.h"

namespace engine {
class Event;
class Scene;
class Touch;
}  // namespace engine

// Mini Poker's help page: the help picture of the current language, downloaded from the game data's
// address over a local stand-in, with a back button. It covers the screen and takes every touch.
class NewMiniPokerInfoScene : public SceneBase {
public:
    static constexpr int kTagBack = 123;
    static constexpr float kSlideSeconds = 0.3f;

    static engine::Scene* scene();
    static NewMiniPokerInfoScene* create();

    bool init() override;
    void notification(int code, engine::Ref* payload) override;
    void removeTexture() override;
    // The page over Mini Poker takes the back key, so it closes as its back button does.
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void eventBack();
    void callbackAction();

private:
    NewMiniPokerInfoScene() = default;

    void createBackground();
    void createButton();
    void createEventListener();

    bool leaving_ = false;
};
