/*
 * Does the whole effect in a single step; starting the action again clears the done flag, so it
 * can be rerun.
 */
#include "engine/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    update(1.0f);
    done_ = true;
}

}  // namespace engine
