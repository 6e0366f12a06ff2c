/*
 * Runs a stored callable when the action is updated; a clone receives its own copy of it.
 */
#include "engine/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->function_ = std::move(function);
    action->autorelease();
    return action;
}

CallFunc* CallFunc::clone() const { return create(function_); }

void CallFunc::update(float /*t*/) {
    // Calling an empty std::function would throw, so it is skipped.
    if (function_) function_();
}

}  // namespace engine
