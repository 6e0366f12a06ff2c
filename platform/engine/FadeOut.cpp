/*
 * Builds a fade that ends at 0; clone makes a new action from the duration alone.
 */
#include "engine/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithOpacity(duration, 0);
    action->autorelease();
    return action;
}

FadeOut* FadeOut::clone() const { return create(duration_); }

}  // namespace engine
