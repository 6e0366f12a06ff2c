#pragma once

#include <cstdint>

// A number that rolls to a new value one step per frame, the step being the change divided by
// (roll time / 0.016 s) in single precision and truncated toward zero. The roll counts frames, not
// seconds: a change too small for one whole step lands on the next frame. T is a signed integer.
template <class T>
class RollingNumber {
public:
    RollingNumber(T shown, float rollTime) : shown_(shown), rollTime_(rollTime) {}

    T shown() const { return shown_; }
    bool isRolling() const { return remainder_ != 0; }

    // Lands a running roll at once, then rolls to the target.
    void rollTo(T target) {
        land();
        start(target - shown_);
    }
    // Lands a running roll at once, then rolls by the amount.
    void rollBy(T amount) {
        land();
        start(amount);
    }
    // Ends any roll and shows the value.
    void jumpTo(T value) {
        remainder_ = 0;
        shown_ = value;
    }
    // One frame; false when no roll ran (nothing to write).
    bool tick() {
        if (remainder_ == 0) return false;
        const bool moreThanOneStep = step_ != 0 && (remainder_ > 0 ? step_ < remainder_ : remainder_ < step_);
        const T added = moreThanOneStep ? step_ : remainder_;
        shown_ += added;
        remainder_ -= added;
        return true;
    }

private:
    static constexpr float kFrameSeconds = 0.016f;

    void start(T amount) {
        remainder_ = amount;
        step_ = static_cast<T>(static_cast<float>(amount) / (rollTime_ / kFrameSeconds));
    }
    void land() {
        shown_ += remainder_;
        remainder_ = 0;
    }

    T shown_;
    T remainder_ = 0;
    T step_ = 0;
    float rollTime_;
};
