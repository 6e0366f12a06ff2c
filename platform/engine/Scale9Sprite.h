#pragma once

#include <array>
#include <string>

#include "engine/Sprite.h"

namespace engine {

// A nine-slice sprite: the picture is cut by its cap insets into four corners that keep their size,
// four edges that stretch along one axis and a centre that stretches along both, so the picture can
// take any preferred size. The cap-inset rectangle is the centre part, in the frame's own size,
// measured from its top-left corner; an empty rectangle means the middle third on both axes. When the
// preferred size is smaller than the two fixed borders, the borders shrink in proportion.
class Scale9Sprite : public Sprite {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect::ZERO);

    // The picture shown stays at the preferred size when one was set.
    void setSpriteFrame(SpriteFrame* frame) override;
    void setSpriteFrame(const std::string& frameName) override;
    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    void setPreferredSize(const Size& size);
    Size getPreferredSize() const { return getContentSize(); }
    // The content size is the preferred size.
    void setContentSize(const Size& size) override;
    // The picture's own size.
    const Size& getOriginalSize() const { return originalSize_; }

    void setCapInsets(const Rect& capInsets);
    // The cap insets in effect (the default middle third when none were given).
    Rect getCapInsets() const;
    void setInsetLeft(float inset);
    void setInsetTop(float inset);
    void setInsetRight(float inset);
    void setInsetBottom(float inset);
    float getInsetLeft() const;
    float getInsetTop() const;
    float getInsetRight() const;
    float getInsetBottom() const;

    // When off, the picture is stretched whole over the preferred size.
    void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }
    bool isScale9Enabled() const { return scale9Enabled_; }

    // Where the nine pieces land in the node's own space, bottom row first, left to right.
    std::array<Rect, 9> getSliceRects() const;

    std::string describe() const override;

protected:
    Scale9Sprite() = default;

private:
    // Builds, initialises with `init` and hands the new sprite to the autorelease pool.
    template <class Init>
    static Scale9Sprite* make(Init init);

    void adoptPicture(const Rect& capInsets);

    Size originalSize_;
    Size preferredSize_;
    Rect capInsets_;
    bool preferredSizeSet_ = false;
    bool scale9Enabled_ = true;
};

}  // namespace engine
