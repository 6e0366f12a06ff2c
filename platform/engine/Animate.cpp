/*
 * Plays an animation's frames on a sprite over the action's duration. The animation is retained
 * for the action's lifetime, and clones share it. If the animation asks for it, the frame shown at
 * the start is held from startWithTarget() until stop() puts it back.
 */
#include "engine/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        Log::write("Animate: no animation given");
        return nullptr;
    }
    auto* animate = new Animate();
    animation->retain();
    animate->animation_ = animation;
    // The action spans all loops, so the progress seen by update() covers every pass.
    animate->initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    animate->autorelease();
    return animate;
}

Animate::~Animate() {
    if (originalFrame_) originalFrame_->release();
    if (animation_) animation_->release();
}

Animate* Animate::clone() const { return create(animation_); }

Sprite* Animate::sprite() const { return dynamic_cast<Sprite*>(getTarget()); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update after a start sets its frame even if it is frame
    // 0.
    currentFrame_ = -1;
    if (originalFrame_) {
        originalFrame_->release();
        originalFrame_ = nullptr;
    }
    Sprite* shown = sprite();
    if (animation_->getRestoreOriginalFrame() && shown && shown->getSpriteFrame()) {
        originalFrame_ = shown->getSpriteFrame();
        originalFrame_->retain();
    }
}

void Animate::stop() {
    Sprite* shown = sprite();
    // Must come before the base stop(), which clears the target that sprite() reads.
    if (originalFrame_ && shown) shown->setSpriteFrame(originalFrame_);
    if (originalFrame_) {
        originalFrame_->release();
        originalFrame_ = nullptr;
    }
    ActionInterval::stop();
}

// Each pass of the loops walks the frames in equal shares of time; the end shows the last frame.
void Animate::update(float t) {
    const RefVector<SpriteFrame>& frames = animation_->getFrames();
    Sprite* shown = sprite();
    if (frames.empty() || !shown) return;
    int count = static_cast<int>(frames.size());
    int index = count - 1;
    // Progress 1 is kept apart, as the fraction of a completed pass is 0 and would show the first
    // frame again.
    if (t < 1.0f) {
        // With 4 frames and 2 loops, t = 0.625 gives 1.25 passes, a quarter into the second, hence
        // index 1.
        double passes = static_cast<double>(std::max(t, 0.0f)) * std::max(1u, animation_->getLoops());
        double withinPass = passes - std::floor(passes);
        index = std::min(count - 1, static_cast<int>(std::floor(withinPass * count)));
    }
    if (index == currentFrame_) return;
    currentFrame_ = index;
    shown->setSpriteFrame(frames.at(static_cast<size_t>(index)));
}

}  // namespace engine
