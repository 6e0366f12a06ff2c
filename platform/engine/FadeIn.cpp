/*
 * Builds a fade that ends at 255; clone makes a new action from the duration alone.
 */
#include "engine/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithOpacity(duration, 255);
    action->autorelease();
    return action;
}

FadeIn* FadeIn::clone() const { return create(duration_); }

}  // namespace engine
