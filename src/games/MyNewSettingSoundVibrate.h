#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/ui/Control.h"

namespace engine::ui {
class ControlButton;
}  // namespace engine::ui

// The three-state button at the top left of a card table: sound and vibration on, vibration only,
// silent. Each tap moves to the next state and writes it to Configure, which persists it and sets
// the engine's volumes. Exactly one button shows; a button's tag is the state it stands for.
class MyNewSettingSoundVibrate : public engine::Layer {
public:
    static constexpr int kStateSound = 0;
    static constexpr int kStateVibrate = 1;
    static constexpr int kStateSilent = 2;
    static constexpr const char* kTapSound = "Sound/general/button_tap.mp3";

    static MyNewSettingSoundVibrate* create();
    ~MyNewSettingSoundVibrate() override = default;

    bool init() override;
    void OnTouchUp(engine::Ref* sender, engine::ui::Control::EventType event);
    // Shows the current state's button and writes its switches; a state outside 0..2 shows none.
    void changeState();

    int getToggleState() const { return toggleState; }
    engine::ui::ControlButton* getSoundButton() const { return soundButton; }
    engine::ui::ControlButton* getSilentButton() const { return silentButton; }
    engine::ui::ControlButton* getVibrateButton() const { return vibrateButton; }

    std::string getTypeName() const override { return "MyNewSettingSoundVibrate"; }

private:
    MyNewSettingSoundVibrate();
    static int startingState();
    engine::ui::ControlButton* addButton(const char* normal, const char* pressed, int tag);

    engine::ui::ControlButton* soundButton = nullptr;
    engine::ui::ControlButton* silentButton = nullptr;
    engine::ui::ControlButton* vibrateButton = nullptr;
    int toggleState;
};
