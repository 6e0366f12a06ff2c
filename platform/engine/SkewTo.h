#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Skews the target to the given angles in degrees.
class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    SkewTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    SkewTo() = default;

private:
    float endX_ = 0.0f;
    float endY_ = 0.0f;
    float startX_ = 0.0f;
    float startY_ = 0.0f;
};

}  // namespace engine
