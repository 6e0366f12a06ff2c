/*
 * Each update hides the target whatever the progress; a clone has no settings to copy.
 */
#include "engine/Hide.h"

#include "engine/Node.h"

namespace engine {

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

Hide* Hide::clone() const { return create(); }

void Hide::update(float /*t*/) { target_->setVisible(false); }

}  // namespace engine
