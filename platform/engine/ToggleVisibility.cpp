/*
 * Implements an instant action that holds no settings of its own, so clone simply creates a fresh
 * one.
 */
#include "engine/ToggleVisibility.h"

#include "engine/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create() {
    auto* action = new ToggleVisibility();
    action->autorelease();
    return action;
}

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

void ToggleVisibility::update(float /*t*/) { target_->setVisible(!target_->isVisible()); }

}  // namespace engine
