#pragma once

#include <cstdint>

#include "engine/Ref.h"

class AnimatedCursor;

// The Tài Xỉu ticker: scheduled once on the engine's scheduler, it runs every frame whatever the
// screen, ticks the Tài Xỉu window once for every whole second the frames held (a long frame gives
// each of its seconds in one call, and the rest carries over) and puts the floating button onto the current
// screen whenever the button has none. The time the app spends in the background, where no frame
// runs, is read on the device's clock and handed to the window on return.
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
    void enterBackground();
    void enterForeground();
    // Stops the ticker for the rest of the process and hides the floating button.
    void unloadMiniGame();
    bool isTicking() const;

private:
    Clock() = default;

    void attachCursor();

    // In double: a float sum of 1/60 s frames drifts by whole seconds over a long session.
    double accumulated = 0.0;
    int64_t backgroundSince = -1;
    AnimatedCursor* cursor = nullptr;
    static Clock* s_instance;
};
