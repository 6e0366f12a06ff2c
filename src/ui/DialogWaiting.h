#pragma once

#include <string>

#include "ui/UIEmptyDialog.h"

namespace engine {
class Sprite;
}  // namespace engine

// The waiting spinner: the framed dialog's dim layer and touch swallowing with a "Reload.png"
// image that turns 5° a frame while shown. The frame, title and buttons stay hidden. It never hides
// itself.
//
// Made with `new`, then init(title); the creator adds it to the screen and drops its reference.
class DialogWaiting : public UIEmptyDialog {
public:
    static constexpr int kDegreesPerFrame = 5;
    static constexpr int kUpdatePriority = 1;
    static constexpr const char* kSpinnerFrame = "Reload.png";

    DialogWaiting() = default;

    using UIEmptyDialog::init;
    bool init(std::string title);
    // Shows and starts turning from 0°. The number has no effect (there is no time-out).
    void enableWaitting(int seconds);
    void disableWaitting();
    void update(float dt) override;
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) override;

    int getAngle() const { return angle_; }
    engine::Sprite* getSpinner() const { return spinner_; }

private:
    int angle_ = 0;
    engine::Sprite* spinner_ = nullptr;
};
