#pragma once

#include "engine/ActionInstant.h"
#include "engine/Geometry.h"

namespace engine {

// Puts the target at a position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    Place* clone() const override;
    void update(float t) override;

protected:
    Place() = default;

private:
    Vec2 position_;
};

}  // namespace engine
