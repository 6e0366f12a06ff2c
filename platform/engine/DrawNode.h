#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {

// A node of drawn primitives. Nothing is rasterised: every call is recorded with its points and
// colours so that tests (and clipping stencils) can read what would be drawn.
class DrawNode : public Node {
public:
    enum class Kind { Line, Segment, Polyline, Polygon, Dot, Rect, SolidRect, Circle, CardinalSpline };

    struct Primitive {
        Kind kind = Kind::Line;
        // The points as given (for a spline, its control points; for a dot or circle, the centre).
        std::vector<Vec2> points;
        // For a spline, the polyline that is drawn; otherwise the same as `points`.
        std::vector<Vec2> drawnPoints;
        Color4F color;        // line, border or dot colour
        Color4F fillColor;    // polygons and solid shapes
        float width = 0.0f;   // line width, border width, segment or dot radius
        float radius = 0.0f;  // circles and dots
        bool filled = false;
        bool closed = false;
        float tension = 0.0f;
        unsigned segments = 0;
    };

    static DrawNode* create();

    // Width of the lines drawn by drawLine, drawPoly, drawRect, drawCircle and drawCardinalSpline.
    void setLineWidth(float width) { lineWidth_ = width; }
    float getLineWidth() const { return lineWidth_; }

    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawPoly(const std::vector<Vec2>& points, bool closed, const Color4F& color);
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawCircle(const Vec2& centre, float radius, unsigned segments, const Color4F& color);
    void drawSolidCircle(const Vec2& centre, float radius, unsigned segments, const Color4F& color);
    // A curve through `points`; `segments` straight pieces approximate the whole curve.
    void drawCardinalSpline(const std::vector<Vec2>& points, float tension, unsigned segments, const Color4F& color);
    void clear() { primitives_.clear(); }

    const std::vector<Primitive>& getPrimitives() const { return primitives_; }
    // The smallest rectangle holding every drawn point, in the node's space (zero when empty).
    Rect getDrawnBounds() const;

    std::string getTypeName() const override { return "DrawNode"; }
    std::string describe() const override;

protected:
    DrawNode() = default;

private:
    Primitive& add(Kind kind, std::vector<Vec2> points, const Color4F& color, float width);

    float lineWidth_ = 1.0f;
    std::vector<Primitive> primitives_;
};

}  // namespace engine
