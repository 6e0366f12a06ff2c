#pragma once

#include "engine/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration. step() adds the frame's time and calls update() with the
// progress; it reaches exactly 1 in the frame in which the duration has passed (within a
// microsecond-scale tolerance for the rounding of summed frame times), never later.
// Subclasses implement update(t) and clone(); they read the target's start state in
// startWithTarget().
class ActionInterval : public FiniteTimeAction {
public:
    // Slack when comparing summed frame times with durations, in seconds.
    static constexpr double TIME_TOLERANCE = 1e-5;

    ActionInterval* clone() const override = 0;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // Seconds run since the start.
    double getElapsed() const { return elapsed_; }

protected:
    ActionInterval() = default;
    bool initWithDuration(float seconds);

private:
    double elapsed_ = 0.0;
};

}  // namespace engine
