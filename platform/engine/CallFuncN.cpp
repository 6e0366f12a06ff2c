/*
 * Runs a stored callable on update, handing it the action's current target.
 */
#include "engine/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = new CallFuncN();
    action->function_ = std::move(function);
    action->autorelease();
    return action;
}

CallFuncN* CallFuncN::clone() const { return create(function_); }

void CallFuncN::update(float /*t*/) {
    // An empty function is skipped, as calling it would throw.
    if (function_) function_(target_);
}

}  // namespace engine
