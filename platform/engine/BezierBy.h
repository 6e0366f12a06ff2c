#pragma once

#include "engine/ActionInterval.h"
#include "engine/BezierConfig.h"

namespace engine {

// Moves the target along a cubic Bézier curve given relative to its start.
// Moves of other actions running at the same time add up.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    BezierBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierBy() = default;

private:
    BezierConfig config_;
    Vec2 startPosition_;
    Vec2 previousPosition_;
};

}  // namespace engine
