#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/ui/Control.h"
#include "ui/UILabelRunDelegate.h"

namespace engine {
class Sprite;
namespace ui {
class ControlButton;
}  // namespace ui
}  // namespace engine

class UILabelRun;

// The banner of a server message: a strip that slides down from above the screen, runs its text
// once as a ticker and slides back up (at the end of the run or on its close button). Its children
// are laid out around its origin, which is its centre; its position is that origin. Made with new
// and init(); the screen base shows one at a time.
class UIPanelPushMessage : public engine::Layer, public UILabelRunDelegate {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kRunSeconds = 17.0f;
    static constexpr float kHeight = 60.0f;

    UIPanelPushMessage() = default;
    ~UIPanelPushMessage() override;
    // Constructed on first use and never initialised by this class.
    static UIPanelPushMessage* shareInstance();
    // Drops the instance, which the program keeps for its whole run, so the next shareInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    bool init() override;
    void setContent(const std::string& text);
    void afterRun() override;
    void onTouchButton(engine::Ref* sender, engine::ui::Control::EventType event);

    engine::Sprite* getBackground() const { return background_; }
    UILabelRun* getMarquee() const { return marquee_; }
    engine::ui::ControlButton* getCloseButton() const { return closeButton_; }

    std::string getTypeName() const override { return "UIPanelPushMessage"; }

private:
    engine::Vec2 hiddenPosition() const;

    engine::Sprite* background_ = nullptr;
    UILabelRun* marquee_ = nullptr;
    engine::ui::ControlButton* closeButton_ = nullptr;
    static UIPanelPushMessage* s_instance;
};
