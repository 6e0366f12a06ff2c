/*
 * Interpolates from the position read in startWithTarget() to a fixed end; it writes absolute
 * positions, so moves made by others in between are overwritten.
 */
#include "engine/MoveTo.h"

#include "engine/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->initWithDuration(duration);
    action->end_ = position;
    action->autorelease();
    return action;
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// From (0, 0) to (100, 40), t = 0.25 gives (25, 10).
void MoveTo::update(float t) { target_->setPosition(t >= 1.0f ? end_ : start_ + (end_ - start_) * t); }

}  // namespace engine
