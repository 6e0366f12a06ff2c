#pragma once

#include "engine/Ref.h"

// The Tài Xỉu one-second ticker (placeholder until the Tài Xỉu Parts): created on first use with
// its per-frame update scheduled; unloading the mini-game stops it for good.
class Clock : public engine::Ref {
public:
    static Clock* getInstance();

    // Stops the per-frame update; nothing starts it again.
    void unloadMiniGame();
    bool isTicking() const { return ticking_; }

private:
    Clock();
    void update(float dt);

    bool ticking_ = false;
};
