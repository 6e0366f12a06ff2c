/*
 * Makes the target visible on each update, whatever the progress, and has no state of its own to
 * clone.
 */
#include "engine/Show.h"

#include "engine/Node.h"

namespace engine {

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

Show* Show::clone() const { return create(); }

void Show::update(float /*t*/) { target_->setVisible(true); }

}  // namespace engine
