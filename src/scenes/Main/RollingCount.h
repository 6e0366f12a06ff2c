#pragma once

#include <cstdint>

// A number that rolls from its value to a target over a few frames, as the lobby's counters do:
// each frame adds the difference divided by (effect seconds / 0.016), truncated toward zero, and
// the last frame adds the exact rest. When that step truncates to 0 (a difference smaller than the
// number of frames) it moves by 1 a frame instead, so every roll ends on its target. Rolls stop at
// the 64-bit limits.
class RollingCount {
public:
    explicit RollingCount(float effectSeconds) : effectSeconds_(effectSeconds) {}

    int64_t value() const { return value_; }
    int64_t remaining() const { return remaining_; }
    bool isRolling() const { return remaining_ != 0; }

    // The value jumps; a roll in progress ends where it would have ended.
    void setValue(int64_t value) { value_ = value; }
    // Completes a roll in progress at once.
    void finish();
    // Finishes the roll in progress, then rolls to `target`.
    void rollTo(int64_t target);
    // Finishes the roll in progress, then rolls `delta` onto the value.
    void rollBy(int64_t delta);
    // One frame of the roll; nothing while no roll is in progress.
    void advance();

private:
    float effectSeconds_;
    int64_t value_ = 0;
    int64_t remaining_ = 0;
    int64_t step_ = 0;
};
