/*
 * Creates touches, tracks their movement and flips y for the view locations: with a window 640
 * high, a world y of 100 becomes 540.
 */
#include "engine/Touch.h"

#include "engine/Director.h"

namespace engine {

namespace {
Vec2 toView(const Vec2& world) { return Vec2(world.x, Director::getInstance()->getWinSize().height - world.y); }
}  // namespace

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch(id, location);
    touch->autorelease();
    return touch;
}

Vec2 Touch::getLocationInView() const { return toView(location_); }
Vec2 Touch::getPreviousLocationInView() const { return toView(previous_); }
Vec2 Touch::getStartLocationInView() const { return toView(start_); }

void Touch::moveTo(const Vec2& location) {
    // Must come first, or the old location is lost and getDelta gives zero.
    previous_ = location_;
    location_ = location;
}

}  // namespace engine
