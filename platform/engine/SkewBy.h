#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Skews the target by the given angles in degrees.
class SkewBy : public ActionInterval {
public:
    static SkewBy* create(float duration, float deltaX, float deltaY);
    SkewBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    SkewBy() = default;

private:
    float deltaX_ = 0.0f;
    float deltaY_ = 0.0f;
    float startX_ = 0.0f;
    float startY_ = 0.0f;
};

}  // namespace engine
