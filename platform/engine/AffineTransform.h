#pragma once

#include "engine/Geometry.h"

namespace engine {

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    Vec2 apply(const Vec2& point) const;
    // Bounding rectangle of the four transformed corners.
    Rect apply(const Rect& rect) const;
    // This map followed by `then`.
    AffineTransform concat(const AffineTransform& then) const;
    AffineTransform inverse() const;

    static const AffineTransform IDENTITY;
};

}  // namespace engine
