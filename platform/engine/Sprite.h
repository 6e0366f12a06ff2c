#pragma once

#include <string>

#include "engine/BlendFunc.h"
#include "engine/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A picture node: a rectangle of a texture, usually a named frame of a loaded sheet. Its content
// size is the frame's original size (or the rectangle's size).
//
// A frame or file that cannot be found never fails a sprite: the sprite keeps the name it was asked
// for, shows nothing and measures 0 x 0 (the cache logs the miss once).
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    // Shows the frame: its texture, rectangle and original size. A null frame is ignored.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // Shows the named frame; a missing name leaves the picture empty (0 x 0) and keeps the name.
    virtual void setSpriteFrame(const std::string& frameName);
    // The frame shown, or null (none set, or shown from a texture or file).
    SpriteFrame* getSpriteFrame() const { return frame_; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == frame_; }
    // The frame name last asked for ("" when the picture came from a file or texture).
    const std::string& getSpriteFrameName() const { return frameName_; }
    // The file last asked for ("" when the picture came from a frame or texture).
    const std::string& getFileName() const { return fileName_; }

    // Swaps the texture and keeps the texture rectangle and size: another picture is drawn stretched
    // over the rectangle of the first.
    virtual void setTexture(Texture2D* texture);
    virtual void setTexture(const std::string& file);
    Texture2D* getTexture() const { return texture_; }
    // Sets the rectangle of the texture to show; the content size becomes the rectangle's size.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return textureRect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // The trimmed picture's offset from the centre, from the frame.
    const Vec2& getOffsetPosition() const { return offset_; }

    virtual void setFlippedX(bool flipped) { flippedX_ = flipped; }
    virtual void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // frame="…" or file="…", and the flips, for scene dumps.
    std::string describe() const override;

protected:
    Sprite() = default;
    void replaceTexture(Texture2D* texture);
    void replaceFrame(SpriteFrame* frame);

private:
    // Builds, initialises with `init` and hands the new sprite to the autorelease pool.
    template <class Init>
    static Sprite* make(Init init);

    Texture2D* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr;
    std::string frameName_;
    std::string fileName_;
    Rect textureRect_;
    bool rectRotated_ = false;
    Vec2 offset_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
