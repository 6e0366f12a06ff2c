#include "scenes/Main/RollingCount.h"

namespace {

constexpr float kFrameSeconds = 0.016f;

}  // namespace

void RollingCount::finish() {
    value_ += remaining_;
    remaining_ = 0;
}

void RollingCount::rollTo(int64_t target) {
    finish();
    rollBy(target - value_);
}

void RollingCount::rollBy(int64_t delta) {
    finish();
    remaining_ = delta;
    step_ = static_cast<int64_t>(static_cast<float>(delta) / (effectSeconds_ / kFrameSeconds));
    if (step_ == 0 && delta != 0) step_ = delta > 0 ? 1 : -1;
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
