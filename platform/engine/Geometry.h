/*
 * Small value types for two-dimensional layout: a vector, a size, and a rectangle built from one
 * of each. They own nothing and copy freely; the binary operators return new values, and only the
 * compound assignments change their left operand. The y axis points up, so the larger y is the top
 * edge. No operation clamps or checks its input, so keeping sizes non-negative is up to the
 * caller.
 */
#pragma once

#include <string>

namespace engine {

// A point or a vector in points.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must not be zero; it isn't checked, and floats would give infinities or NaN
    // instead of an error.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison: two results that differ only by rounding are unequal. Use fuzzyEquals()
    // for computed positions.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const;
    float distance(const Vec2& other) const;
    // Equal within `tolerance` on both axes.
    bool fuzzyEquals(const Vec2& other, float tolerance) const;
    std::string toString() const;

    static const Vec2 ZERO;
    // Anchors are fractions of a box, not points: (0, 0) is its bottom-left corner, (1, 1) its
    // top-right.
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

// Allows the factor on the left, as in 2.0f * v.
inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

// Kept apart from Vec2 so that a size and a position can't be swapped by accident. A subtraction
// can leave either side negative.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    std::string toString() const;

    static const Size ZERO;
};

// An axis-aligned rectangle: origin is the bottom-left corner.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.0f; }
    // The far edge and the middle are derived on each call, so moving the origin moves them too:
    // origin.x 10 and width 30 give a middle of 25 and a maximum of 40.
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.0f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Vec2& point) const;
    // Rectangles that only touch at an edge intersect.
    bool intersectsRect(const Rect& other) const;
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& other) const;
    // Equality is exact in all four numbers, so two rectangles covering the same area after
    // different arithmetic may still differ.
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
    std::string toString() const;

    static const Rect ZERO;
};

}  // namespace engine
