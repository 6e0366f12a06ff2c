#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Drives a progress timer's percentage from where it stands at the start to a value over the
// duration. On a target that is not a progress timer it does nothing.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float toPercent);
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::string getKindName() const override { return "ProgressTo"; }

    float getToPercent() const { return to_; }

protected:
    ProgressTo() = default;

private:
    float from_ = 0.0f;
    float to_ = 0.0f;
};

}  // namespace engine
