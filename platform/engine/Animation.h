#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/RefVector.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A frame-by-frame picture sequence: every frame shows for `delayPerUnit` seconds; the whole
// sequence plays `loops` times.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const RefVector<SpriteFrame>& frames, float delayPerUnit = 0.0f,
                                             unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // A frame of the whole picture of the file (a placeholder frame when the file is missing).
    void addSpriteFrameWithFile(const std::string& file);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);
    const RefVector<SpriteFrame>& getFrames() const { return frames_; }

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    // Whether the sprite shows its earlier picture again when the animation ends.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    // One pass: frame count x delay.
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

    Animation* clone() const;

private:
    Animation() = default;

    RefVector<SpriteFrame> frames_;
    float delayPerUnit_ = 0.0f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
