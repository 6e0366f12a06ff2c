/*
 * Lays out a picture as nine pieces from its cap insets and the size it should fill. Each factory
 * loads the picture through Sprite and then calls adoptPicture, which records the picture's own
 * size and its insets. The insets are measured against that original size, while the slices are
 * laid out over the content size. Changing the picture therefore replaces the insets but keeps a
 * preferred size set earlier.
 */
#include "engine/Scale9Sprite.h"

#include <algorithm>
#include <cstdio>

#include "engine/SpriteFrame.h"

namespace engine {

namespace {

// Three spans along one axis: a fixed border, the stretched middle, a fixed border. Borders that do
// not fit shrink in proportion.
void spans(float length, float first, float last, float out[4]) {
    // Negative borders count as none.
    first = std::max(first, 0.0f);
    last = std::max(last, 0.0f);
    if (first + last > length && first + last > 0.0f) {
        // With length 100 and borders 80 and 120 the scale is 0.5, so they become 40 and 60 and
        // the middle has no width. Without this the two borders would overlap.
        float scale = length / (first + last);
        first *= scale;
        last *= scale;
    }
    out[0] = 0.0f;
    out[1] = first;
    out[2] = length - last;
    out[3] = length;
}
}  // namespace

// The lambda picks the Sprite initialiser and the insets, so the factories share the allocation
// and the autorelease.
template <class Init>
Scale9Sprite* Scale9Sprite::make(Init init) {
    auto* sprite = new Scale9Sprite();
    init(sprite);
    sprite->autorelease();
    return sprite;
}

Scale9Sprite* Scale9Sprite::create() {
    return make([](Scale9Sprite* s) {
        s->init();
        s->adoptPicture(Rect::ZERO);
    });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return make([&](Scale9Sprite* s) {
        s->initWithFile(file);
        s->adoptPicture(Rect::ZERO);
    });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) {
        s->initWithFile(file, rect);
        s->adoptPicture(capInsets);
    });
}

// Here the insets come first and the whole file is used. The overload that starts with the file
// takes a part of it as `rect`.
Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    return make([&](Scale9Sprite* s) {
        s->initWithFile(file);
        s->adoptPicture(capInsets);
    });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) {
        s->initWithSpriteFrame(frame);
        s->adoptPicture(capInsets);
    });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) {
        s->initWithSpriteFrameName(frameName);
        s->adoptPicture(capInsets);
    });
}

// An empty rectangle drops insets set for the earlier picture, so the middle third applies again.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) { setSpriteFrame(frame, Rect::ZERO); }

void Scale9Sprite::setSpriteFrame(const std::string& frameName) {
    Sprite::setSpriteFrame(frameName);
    adoptPicture(Rect::ZERO);
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    // A null frame leaves the picture, sizes and insets as they are.
    if (!frame) return;
    Sprite::setSpriteFrame(frame);
    adoptPicture(capInsets);
}

// Sprite's picture setters leave the content size at the picture's size: remember it as the original
// size, then restore the preferred size when one was set.
void Scale9Sprite::adoptPicture(const Rect& capInsets) {
    if (!preferredSizeSet_) {
        originalSize_ = getContentSize();
    } else {
        // With a preferred size in force the content size no longer tells the picture's size, so
        // it is read from the frame or, without one, from the texture rectangle.
        originalSize_ = getSpriteFrame() ? getSpriteFrame()->getOriginalSize() : getTextureRect().size;
        Node::setContentSize(preferredSize_);
    }
    capInsets_ = capInsets;
}

void Scale9Sprite::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    preferredSizeSet_ = true;
    // Calls the Node version by name, because this class's own setContentSize leads back here and
    // would recurse without end.
    Node::setContentSize(size);
}

void Scale9Sprite::setContentSize(const Size& size) { setPreferredSize(size); }

void Scale9Sprite::setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }

Rect Scale9Sprite::getCapInsets() const {
    // Insets with a width or a height are used as given; the default needs both to be zero. An
    // original size of 30 by 60 then gives a centre at (10, 20) of 10 by 20.
    if (capInsets_.size.width != 0.0f || capInsets_.size.height != 0.0f) return capInsets_;
    float w = originalSize_.width / 3.0f;
    float h = originalSize_.height / 3.0f;
    return Rect(w, h, w, h);
}

float Scale9Sprite::getInsetLeft() const { return getCapInsets().origin.x; }
float Scale9Sprite::getInsetTop() const { return getCapInsets().origin.y; }
// The right and bottom insets are not stored. They are what the original size leaves beyond the
// centre rectangle.
float Scale9Sprite::getInsetRight() const { return originalSize_.width - getCapInsets().getMaxX(); }
float Scale9Sprite::getInsetBottom() const { return originalSize_.height - getCapInsets().getMaxY(); }

void Scale9Sprite::setInsetLeft(float inset) {
    // Read before capInsets_ changes, so the right border keeps its width. With width 30 and
    // default borders of 10, a left inset of 5 gives a centre 30 - 5 - 10 = 15 wide. The default
    // thirds also become explicit values here.
    float right = getInsetRight();
    Rect caps = getCapInsets();
    capInsets_ = Rect(inset, caps.origin.y, originalSize_.width - inset - right, caps.size.height);
}

void Scale9Sprite::setInsetRight(float inset) {
    Rect caps = getCapInsets();
    // The left edge stays put and only the centre's width changes, so the left inset is kept.
    capInsets_ = Rect(caps.origin.x, caps.origin.y, originalSize_.width - caps.origin.x - inset, caps.size.height);
}

void Scale9Sprite::setInsetTop(float inset) {
    // As with the left inset, the opposite border is read first and kept.
    float bottom = getInsetBottom();
    Rect caps = getCapInsets();
    capInsets_ = Rect(caps.origin.x, inset, caps.size.width, originalSize_.height - inset - bottom);
}

void Scale9Sprite::setInsetBottom(float inset) {
    Rect caps = getCapInsets();
    capInsets_ = Rect(caps.origin.x, caps.origin.y, caps.size.width, originalSize_.height - caps.origin.y - inset);
}

std::array<Rect, 9> Scale9Sprite::getSliceRects() const {
    std::array<Rect, 9> slices{};
    const Size& size = getContentSize();
    if (!scale9Enabled_) {
        // The whole picture goes into the centre slot, and the other eight rectangles stay empty.
        slices[4] = Rect(Vec2::ZERO, size);
        return slices;
    }
    float xs[4], ys[4];
    spans(size.width, getInsetLeft(), getInsetRight(), xs);
    // Bottom comes before top because slices count upwards from the node's lower edge, while the
    // insets are measured from the picture's top.
    spans(size.height, getInsetBottom(), getInsetTop(), ys);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Index 0 is the bottom-left corner, 4 the centre and 8 the top-right corner.
            slices[static_cast<size_t>(row * 3 + column)] =
                Rect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
        }
    }
    return slices;
}

std::string Scale9Sprite::describe() const {
    char insets[96];
    std::snprintf(insets, sizeof insets, "insets=(%g,%g,%g,%g)", getInsetLeft(), getInsetTop(), getInsetRight(),
                  getInsetBottom());
    std::string text = Sprite::describe();
    // Avoids a leading space when Sprite has nothing to describe.
    return text.empty() ? insets : text + " " + insets;
}

}  // namespace engine
