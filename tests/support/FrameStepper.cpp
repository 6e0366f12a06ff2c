#include "support/FrameStepper.h"

#include <cmath>

#include "engine/Director.h"

void FrameStepper::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Director::getInstance()->mainLoop(FRAME_SECONDS);
        ++framesRun_;
    }
}

void FrameStepper::advance(float seconds) {
    if (seconds <= 0.0f) return;
    // The small slack keeps 0.5 s at 30 frames despite float rounding.
    step(static_cast<int>(std::ceil(static_cast<double>(seconds) / FRAME_SECONDS - 1e-4)));
}
