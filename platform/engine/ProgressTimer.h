#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {

class Sprite;

// Shows part of a sprite: a pie slice sweeping clockwise from twelve o'clock (radial) or a bar
// growing from the midpoint along the change rate (bar). The sprite is held, not a child; the
// timer takes its content size.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);
    ~ProgressTimer() override;

    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Percent shown, kept within 0 to 100. Progress actions drive the timer through this call.
    virtual void setPercentage(float percent);
    float getPercentage() const { return percentage_; }
    // Radial: the centre of the sweep. Bar: where the bar starts, in fractions of the size.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // Bar only: how much each axis grows with the percentage, (1, 0) for a horizontal bar.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // Radial: sweeps anticlockwise instead.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // Bar only: the visible part of the sprite, in fractions of its size.
    Rect getVisibleBarFraction() const;

    std::string getTypeName() const override { return "ProgressTimer"; }
    std::string describe() const override;

protected:
    ProgressTimer() = default;

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::Radial;
    float percentage_ = 0.0f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.0f, 1.0f};
    bool reverse_ = false;
};

}  // namespace engine
