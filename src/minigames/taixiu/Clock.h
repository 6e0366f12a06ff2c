#pragma once

#include "engine/Ref.h"

class AnimatedCursor;

// The Tài Xỉu ticker: scheduled once on the engine's scheduler, it runs every frame whatever the
// screen, ticks the Tài Xỉu window once per full second and puts the floating button onto the
// current screen whenever the button has none.
class Clock : public engine::Ref {
public:
    static constexpr int kCursorZOrder = 100;
    static constexpr const char* kHiddenCursorScene = "NOT DISPLAYING CURSOR";

    // Made (and scheduled) on the first call; kept for the process.
    static Clock* getInstance();

    virtual bool init();
    void update(float dt);
    // Stops the ticker for the rest of the process and hides the floating button.
    void unloadMiniGame();
    bool isTicking() const;

private:
    Clock() = default;

    void attachCursor();

    float accumulated = 0.0f;
    AnimatedCursor* cursor = nullptr;
};
