#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class Animation;
class SpriteFrame;
class Sprite;

// Plays an animation on a sprite: over loops x frames x delay seconds it shows each frame in turn and
// ends on the last one (or on the sprite's earlier frame when the animation restores it). A target
// that is not a sprite is left alone.
class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    std::string getKindName() const override { return "Animate"; }

    Animation* getAnimation() const { return animation_; }
    // The index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return currentFrame_; }

private:
    Animate() = default;
    Sprite* sprite() const;

    Animation* animation_ = nullptr;
    SpriteFrame* originalFrame_ = nullptr;
    int currentFrame_ = -1;
};

}  // namespace engine
