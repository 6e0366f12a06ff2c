#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Drives a progress timer's percentage from one value to another over the duration. On a target
// that is not a progress timer it does nothing.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    ProgressFromTo* clone() const override;
    void update(float t) override;
    std::string getKindName() const override { return "ProgressFromTo"; }

    float getFromPercent() const { return from_; }
    float getToPercent() const { return to_; }

protected:
    ProgressFromTo() = default;
    float from_ = 0.0f;
    float to_ = 0.0f;
};

}  // namespace engine
