/*
 * An interval action whose update changes nothing, so only its duration has an effect.
 */
#include "engine/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

DelayTime* DelayTime::clone() const { return create(duration_); }

void DelayTime::update(float /*t*/) {}

}  // namespace engine
