#pragma once

#include "engine/Ref.h"

// Placeholder of the Tài Xỉu one-second ticker: it is created and scheduled every frame, but its
// per-frame step does nothing yet.
class Clock : public engine::Ref {
public:
    // Creates the ticker on the first call (which schedules its per-frame update) and keeps it
    // for the process.
    static Clock* getInstance();

    virtual bool init();
    void update(float dt);
    // Stops the per-frame update and hides the floating button; nothing schedules it again.
    void unloadMiniGame();
    bool isTicking() const;

private:
    Clock() = default;
};
