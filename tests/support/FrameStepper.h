#pragma once

// Advances the engine's virtual clock in fixed frames of 1/60 s through Director::mainLoop.
class FrameStepper {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    // Runs `frames` frames.
    void step(int frames = 1);
    // Runs as many whole frames as it takes for `seconds` to pass (at least one for a positive value).
    void advance(float seconds);
    // Frames run by this stepper.
    long framesRun() const { return framesRun_; }

private:
    long framesRun_ = 0;
};
