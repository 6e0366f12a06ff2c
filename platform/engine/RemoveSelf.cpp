/*
 * Asks the target to leave its parent when the action updates, whatever the progress value. A
 * clone keeps the cleanup choice.
 */
#include "engine/RemoveSelf.h"

#include "engine/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->cleanup_ = cleanup;
    action->autorelease();
    return action;
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

void RemoveSelf::update(float /*t*/) { target_->removeFromParentAndCleanup(cleanup_); }

}  // namespace engine
