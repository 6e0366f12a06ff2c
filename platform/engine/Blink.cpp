/*
 * Derives visibility from the progress alone, so skipped updates do not upset the rhythm.
 */
#include "engine/Blink.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

Blink* Blink::create(float duration, int times) {
    auto* action = new Blink();
    action->initWithDuration(duration);
    // At least one blink is kept, since update divides by this count.
    action->times_ = times < 1 ? 1 : times;
    action->autorelease();
    return action;
}

Blink* Blink::clone() const { return create(duration_, times_); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    // Each of the `times` slices shows the node in its second half.
    float slice = 1.0f / static_cast<float>(times_);
    // With two blinks a slice is 0.5: t = 0.3 is past 0.25, so the node shows; t = 0.6 leaves 0.1,
    // so it is hidden.
    float within = std::fmod(t, slice);
    target_->setVisible(within > slice / 2.0f);
}

void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

}  // namespace engine
