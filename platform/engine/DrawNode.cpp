/*
 * Turns each draw call into one stored Primitive. The draw methods share add, which fills in the
 * common fields and hands back the stored entry so that the caller can set radius, fill or
 * segments in place. Only splines end up with drawnPoints that differ from the given points.
 * getDrawnBounds later walks those drawnPoints, widened by each entry's radius.
 */
#include "engine/DrawNode.h"

#include "engine/Create.h"

#include <algorithm>

namespace engine {

namespace {

// One point of a cardinal spline between p1 and p2 (p0 and p3 shape the tangents), at t in [0, 1].
Vec2 cardinalPoint(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension, float t) {
    // Tension 0 gives s = 0.5; tension 1 gives s = 0, which removes p0 and p3 and leaves a
    // straight piece. The four weights add up to 1, and at t = 0 only b1 is left, at t = 1 only
    // b2, so neighbouring pieces meet at the control points.
    const float s = (1.0f - tension) / 2.0f;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float b0 = s * (-t3 + 2.0f * t2 - t);
    const float b1 = s * (-t3 + t2) + (2.0f * t3 - 3.0f * t2 + 1.0f);
    const float b2 = s * (t3 - 2.0f * t2 + t) + (-2.0f * t3 + 3.0f * t2);
    const float b3 = s * (t3 - t2);
    return p0 * b0 + p1 * b1 + p2 * b2 + p3 * b3;
}

std::vector<Vec2> sampleCardinalSpline(const std::vector<Vec2>& points, float tension, unsigned segments) {
    // With fewer than two points there is no piece to sample, and zero segments would divide by
    // zero below.
    if (points.size() < 2 || segments == 0) {
        return points;
    }
    const size_t last = points.size() - 1;
    // Signed index, because the first piece asks for point -1. Clamping repeats the end points as
    // their own missing neighbours.
    auto at = [&](long i) { return points[static_cast<size_t>(std::clamp<long>(i, 0, static_cast<long>(last)))]; };
    std::vector<Vec2> drawn;
    drawn.reserve(segments + 1);
    for (unsigned i = 0; i <= segments; ++i) {
        // Whole part is the piece, fraction the place within it: 4 points and 6 segments give
        // along = 1.5 at i = 3, so piece 1 at local 0.5.
        const float along = static_cast<float>(i) / static_cast<float>(segments) * static_cast<float>(last);
        long piece = static_cast<long>(along);
        // The final sample lands on the last point, where no piece starts. Stepping back one piece
        // makes local 1 and ends the curve exactly there.
        if (piece >= static_cast<long>(last)) {
            piece = static_cast<long>(last) - 1;
        }
        const float local = along - static_cast<float>(piece);
        drawn.push_back(cardinalPoint(at(piece - 1), at(piece), at(piece + 1), at(piece + 2), tension, local));
    }
    return drawn;
}

// Corners go round the rectangle, so the closed outline does not cross itself.
std::vector<Vec2> rectCorners(const Vec2& origin, const Vec2& destination) {
    return {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
}

}  // namespace

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    return engine::finishCreate(node, node->init());
}

// The returned reference points into primitives_ and holds only until the next add, which may
// reallocate the vector.
DrawNode::Primitive& DrawNode::add(Kind kind, std::vector<Vec2> points, const Color4F& color, float width) {
    Primitive primitive;
    primitive.kind = kind;
    // Copied first, since the move on the next line takes the contents of points.
    primitive.drawnPoints = points;
    primitive.points = std::move(points);
    primitive.color = color;
    primitive.width = width;
    primitives_.push_back(std::move(primitive));
    return primitives_.back();
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    add(Kind::Line, {from, to}, color, lineWidth_);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    // The radius is stored as width and again as radius, because getDrawnBounds reads only the
    // latter.
    add(Kind::Segment, {from, to}, color, radius).radius = radius;
}

void DrawNode::drawPoly(const std::vector<Vec2>& points, bool closed, const Color4F& color) {
    add(Kind::Polyline, points, color, lineWidth_).closed = closed;
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // The border colour goes into color; the fill is kept apart in fillColor.
    Primitive& polygon = add(Kind::Polygon, points, borderColor, borderWidth);
    polygon.fillColor = fillColor;
    polygon.filled = true;
    polygon.closed = true;
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    Primitive& dot = add(Kind::Dot, {centre}, color, radius);
    dot.radius = radius;
    dot.fillColor = color;
    dot.filled = true;
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    add(Kind::Rect, rectCorners(origin, destination), color, lineWidth_).closed = true;
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Primitive& rect = add(Kind::SolidRect, rectCorners(origin, destination), color, 0.0f);
    rect.fillColor = color;
    rect.filled = true;
    rect.closed = true;
}

void DrawNode::drawCircle(const Vec2& centre, float radius, unsigned segments, const Color4F& color) {
    Primitive& circle = add(Kind::Circle, {centre}, color, lineWidth_);
    circle.radius = radius;
    circle.segments = segments;
}

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, unsigned segments, const Color4F& color) {
    // Shares Kind::Circle with the outline version; readers tell them apart by filled.
    Primitive& circle = add(Kind::Circle, {centre}, color, 0.0f);
    circle.radius = radius;
    circle.segments = segments;
    circle.fillColor = color;
    circle.filled = true;
}

void DrawNode::drawCardinalSpline(const std::vector<Vec2>& points, float tension, unsigned segments,
                                  const Color4F& color) {
    Primitive& spline = add(Kind::CardinalSpline, points, color, lineWidth_);
    spline.tension = tension;
    spline.segments = segments;
    // Replaces the copy of the control points that add put there.
    spline.drawnPoints = sampleCardinalSpline(points, tension, segments);
}

Rect DrawNode::getDrawnBounds() const {
    bool any = false;
    Rect bounds;
    for (const Primitive& primitive : primitives_) {
        const float reach = primitive.radius;
        for (const Vec2& point : primitive.drawnPoints) {
            // A dot at (10, 20) with radius 5 gives the square from (5, 15), 10 wide and high.
            // Line and border widths do not count, so a plain line adds only its end points.
            const Rect around(point.x - reach, point.y - reach, reach * 2.0f, reach * 2.0f);
            // The first square replaces the default rect rather than joining it, so the origin is
            // not counted as drawn.
            bounds = any ? bounds.unionWithRect(around) : around;
            any = true;
        }
    }
    return bounds;
}

std::string DrawNode::describe() const { return "primitives=" + std::to_string(primitives_.size()); }

}  // namespace engine
