#pragma once

#include "engine/ActionInterval.h"
#include "engine/BezierConfig.h"

namespace engine {

// Moves the target along a cubic Bézier curve given in the parent's space, landing
// exactly on its end.
class BezierTo : public ActionInterval {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierTo() = default;

private:
    BezierConfig config_;
    Vec2 start_;
};

}  // namespace engine
