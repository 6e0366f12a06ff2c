/*
 * Implements the point, size and rectangle operations that are too long for the header, in plain
 * floats and without changing their operands. The rectangle tests compare edges computed from
 * origin and size, so they expect a width and height of zero or more. The text forms of points and
 * sizes share one formatter, and a rectangle's text is built from those two.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

// Constant arguments and constexpr constructors make these compile-time values, so other static
// objects can use them during start-up.
const Vec2 Vec2::ZERO(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0.0f);
const Size Size::ZERO(0.0f, 0.0f);
const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

namespace {
// %g keeps six significant digits, so 1234567 prints as 1.23457e+06.
std::string formatPair(float a, float b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", static_cast<double>(a), static_cast<double>(b));
    return buf;
}
}  // namespace

float Vec2::length() const { return std::sqrt(x * x + y * y); }

float Vec2::distance(const Vec2& other) const { return (*this - other).length(); }

bool Vec2::fuzzyEquals(const Vec2& other, float tolerance) const {
    return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance;
}

std::string Vec2::toString() const { return formatPair(x, y); }

std::string Size::toString() const { return formatPair(width, height); }

bool Rect::containsPoint(const Vec2& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

// Rectangles are apart when one ends before the other begins on either axis. Spans 0..10 and
// 10..20 meet, because 10 < 10 is false.
bool Rect::intersectsRect(const Rect& other) const {
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
             other.getMaxY() < getMinY());
}

// An empty rectangle still counts: Rect::ZERO with (5, 5, 10, 10) gives (0, 0, 15, 15).
Rect Rect::unionWithRect(const Rect& other) const {
    float minX = std::min(getMinX(), other.getMinX());
    float minY = std::min(getMinY(), other.getMinY());
    float maxX = std::max(getMaxX(), other.getMaxX());
    float maxY = std::max(getMaxY(), other.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

std::string Rect::toString() const { return "[" + origin.toString() + " " + size.toString() + "]"; }

}  // namespace engine
