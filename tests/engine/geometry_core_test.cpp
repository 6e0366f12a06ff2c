/*
 * Pins down rectangle tests at their exact edges and colour conversions at values that need
 * rounding.
 */
#include <gtest/gtest.h>

#include "engine/Color.h"
#include "engine/Geometry.h"

using namespace engine;

namespace {

TEST(GeometryTest, RectContainsItsEdgesAndIntersectsWhenTouching) {
    // Spans x from 10 to 110 and y from 20 to 70, with both ends counted as inside.
    const Rect r(10, 20, 100, 50);
    const struct {
        Vec2 point;
        bool inside;
    } points[] = {{{10, 20}, true}, {{110, 70}, true}, {{60, 45}, true}, {{9.99f, 45}, false}, {{60, 70.01f}, false}};
    for (const auto& p : points) EXPECT_EQ(r.containsPoint(p.point), p.inside) << p.point.toString();

    const struct {
        Rect other;
        bool meets;
    } rects[] = {{Rect(110, 70, 5, 5), true},   // corner to corner
                 {Rect(111, 20, 5, 5), false},  // just right of it
                 {Rect(0, 0, 500, 500), true},  // around it
                 {Rect(50, 30, 1, 1), true},    // inside it
                 {Rect(10, 71, 100, 5), false}};
    for (const auto& o : rects) {
        EXPECT_EQ(r.intersectsRect(o.other), o.meets) << o.other.toString();
        // Asked the other way round as well, because the answer must not depend on which rectangle
        // is asked.
        EXPECT_EQ(o.other.intersectsRect(r), o.meets) << o.other.toString();
    }
    EXPECT_EQ(r.unionWithRect(Rect(0, 0, 5, 5)), Rect(0, 0, 110, 70));
}

TEST(GeometryTest, ColoursConvertBetweenByteAndFloatForms) {
    // Channels are rounded, not cut off: 0.5 * 255 = 127.5 gives 128, and 0.25 * 255 = 63.75 gives
    // 64.
    EXPECT_EQ(Color4B(Color4F(1.0f, 0.5f, 0.0f, 0.25f)), Color4B(255, 128, 0, 64));
    EXPECT_EQ(Color3B(Color4B(1, 2, 3, 4)), Color3B(1, 2, 3));
    EXPECT_FLOAT_EQ(Color4F(Color3B::WHITE).a, 1.0f);
}

}  // namespace
