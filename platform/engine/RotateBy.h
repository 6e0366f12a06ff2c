#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Rotates the target by an angle in degrees (clockwise when positive).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy() = default;

private:
    float delta_ = 0.0f;
    float start_ = 0.0f;
};

}  // namespace engine
