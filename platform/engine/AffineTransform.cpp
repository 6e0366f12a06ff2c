/*
 * Maps points and rectangles through a 2D affine transform, and combines or inverts such
 * transforms.
 */
#include "engine/AffineTransform.h"

#include <algorithm>

namespace engine {

const AffineTransform AffineTransform::IDENTITY{};

Vec2 AffineTransform::apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }

Rect AffineTransform::apply(const Rect& rect) const {
    // All four corners are needed, since rotation or a negative scale can make any of them the
    // extreme one.
    Vec2 corners[4] = {apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
                       apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Order matters: scaling by 2 and then moving by 10 takes x = 3 to 16, while the reverse order
// gives 26.
AffineTransform AffineTransform::concat(const AffineTransform& t) const {
    AffineTransform r;
    r.a = t.a * a + t.c * b;
    r.b = t.b * a + t.d * b;
    r.c = t.a * c + t.c * d;
    r.d = t.b * c + t.d * d;
    r.tx = t.a * tx + t.c * ty + t.tx;
    r.ty = t.b * tx + t.d * ty + t.ty;
    return r;
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // A map that flattens the plane has no inverse; the identity is returned instead of dividing
    // by zero.
    if (det == 0.0f) return IDENTITY;
    float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Undoes the translation in the inverted axes: for scale 2 and tx 10 this gives -5, so 16 goes
    // back to 3.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

}  // namespace engine
