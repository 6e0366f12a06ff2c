/*
 * Describes a region of a texture and keeps that texture alive. The create functions lead to one
 * private constructor and return autoreleased frames, so a caller that keeps one must retain it.
 * The frame's single reference to its texture is taken and exchanged in setTexture and dropped in
 * the destructor.
 */
#include "engine/SpriteFrame.h"

#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {
    // Relies on texture_ starting as null: setTexture then only retains the new texture and has no
    // old one to release.
    setTexture(texture);
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    // Without trimming data the offset is zero and the original size equals the rectangle's size.
    return create(textureFile, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    return createWithTexture(TextureCache::getInstance()->addImage(textureFile), rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* frame = new SpriteFrame(texture, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // Retaining first keeps the new texture alive while the old one is released.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

SpriteFrame* SpriteFrame::clone() const {
    SpriteFrame* copy = createWithTexture(texture_, rect_, rotated_, offset_, originalSize_);
    // The name is not a constructor argument, so it is copied separately. The copy shares the
    // texture and has its own reference to it.
    copy->setName(name_);
    return copy;
}

}  // namespace engine
