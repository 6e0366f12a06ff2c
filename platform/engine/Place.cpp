/*
 * Moves its target to a stored position in one step, ignoring the progress value that update
 * receives.
 */
#include "engine/Place.h"

#include "engine/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->position_ = position;
    action->autorelease();
    return action;
}

Place* Place::clone() const { return create(position_); }

void Place::update(float /*t*/) { target_->setPosition(position_); }

}  // namespace engine
