#pragma once

#include "engine/Action.h"

namespace engine {

// An action with a known duration (instant actions last 0 s).
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override = 0;
    float getDuration() const override { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    void finish() override;

protected:
    FiniteTimeAction() = default;
    float duration_ = 0.0f;
};

}  // namespace engine
