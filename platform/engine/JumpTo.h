#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

// Hops the target to a position, landing exactly on it.
class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpTo() = default;

private:
    Vec2 end_;
    float height_ = 0.0f;
    int jumps_ = 1;
    Vec2 start_;
};

}  // namespace engine
