#pragma once

#include <cstdint>
#include <limits>

#include "Utils/SaturatingMoney.h"

// A number that rolls to a new value one step per frame, the step being the change divided by
// (roll time / 0.016 s) in single precision and truncated toward zero. The roll counts frames, not
// seconds: a change too small for one whole step lands on the next frame. T is a signed integer of
// at most 64 bits. Values come from the wire, so the target saturates at T's limits and no
// difference is ever taken that does not fit.
template <class T>
class RollingNumber {
public:
    RollingNumber(T shown, float rollTime) : shown_(shown), target_(shown), rollTime_(rollTime) {}

    T shown() const { return shown_; }
    bool isRolling() const { return shown_ != target_; }

    // Lands a running roll at once, then rolls to the target.
    void rollTo(T target) {
        land();
        start(target);
    }
    // Lands a running roll at once, then rolls by the amount.
    void rollBy(T amount) {
        land();
        start(clamped(SaturatingMoney::add(shown_, amount)));
    }
    // Ends any roll and shows the value.
    void jumpTo(T value) {
        shown_ = value;
        target_ = value;
    }
    // One frame; false when no roll ran (nothing to write).
    bool tick() {
        if (!isRolling()) return false;
        int64_t remaining = 0;
        const bool fits = SaturatingMoney::subtract(target_, shown_, &remaining);
        const bool moreThanOneStep = step_ != 0 && (!fits || (remaining > 0 ? step_ < remaining : remaining < step_));
        // A step never passes the target, so the sum stays between the shown value and the target.
        shown_ = moreThanOneStep ? static_cast<T>(shown_ + step_) : target_;
        return true;
    }

private:
    static constexpr float kFrameSeconds = 0.016f;

    static T clamped(int64_t value) {
        constexpr int64_t kLow = std::numeric_limits<T>::min();
        constexpr int64_t kHigh = std::numeric_limits<T>::max();
        return static_cast<T>(value < kLow ? kLow : value > kHigh ? kHigh : value);
    }
    void start(T target) {
        target_ = target;
        const float distance = static_cast<float>(target) - static_cast<float>(shown_);
        step_ = SaturatingMoney::fromFloat(distance / (rollTime_ / kFrameSeconds));
    }
    void land() { shown_ = target_; }

    T shown_;
    T target_;
    int64_t step_ = 0;
    float rollTime_;
};
