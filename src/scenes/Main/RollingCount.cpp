#include "scenes/Main/RollingCount.h"

#include "Utils/SaturatingMoney.h"

namespace {

constexpr float kFrameSeconds = 0.016f;

}  // namespace

void RollingCount::finish() {
    value_ += remaining_;
    remaining_ = 0;
}

void RollingCount::rollTo(int64_t target) {
    finish();
    int64_t delta = 0;
    if (!SaturatingMoney::subtract(target, value_, &delta)) {
        // No 64-bit roll spans the distance: the value jumps, still ending on its target.
        value_ = target;
        return;
    }
    rollBy(delta);
}

void RollingCount::rollBy(int64_t delta) {
    finish();
    // Stops at the 64-bit limit instead of wrapping past it.
    remaining_ = SaturatingMoney::add(value_, delta) - value_;
    step_ = SaturatingMoney::fromFloat(static_cast<float>(remaining_) / (effectSeconds_ / kFrameSeconds));
    if (step_ == 0 && remaining_ != 0) step_ = remaining_ > 0 ? 1 : -1;
}

void RollingCount::advance() {
    if (remaining_ == 0) return;
    const bool stepFits = remaining_ > 0 ? step_ < remaining_ : remaining_ < step_;
    if (stepFits) {
        value_ += step_;
        remaining_ -= step_;
    } else {
        finish();
    }
}
