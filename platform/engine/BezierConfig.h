#pragma once

#include "engine/Geometry.h"

namespace engine {

// The control points and the end of a cubic Bézier curve that starts at the node's position.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

}  // namespace engine
