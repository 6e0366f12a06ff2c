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
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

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
    static Clock* s_instance;
};
