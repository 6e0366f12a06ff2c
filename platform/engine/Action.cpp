/*
 * Base behaviour for actions: by default an action counts as done at once, and finishing just
 * stops it. Stopping clears the current target but keeps the original one.
 */
#include "engine/Action.h"

#include <typeinfo>

#include "engine/TypeNames.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::update(float /*t*/) {}

bool Action::isDone() const { return true; }

void Action::finish() { stop(); }

std::string Action::getKindName() const { return TypeNames::of(typeid(*this)); }

}  // namespace engine
