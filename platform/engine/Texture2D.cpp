/*
 * Builds textures that record a key and a size but no pixels. The three factories return
 * autoreleased objects, so a caller that keeps one must retain it, as TextureCache::store does.
 */
#include "engine/Texture2D.h"

#include "engine/Image.h"

namespace engine {

Texture2D::Texture2D(const std::string& key, const Size& size, bool placeholder)
    : key_(key), size_(size), placeholder_(placeholder) {}

Texture2D* Texture2D::create(const std::string& key, const Size& size) {
    auto* texture = new Texture2D(key, size, false);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithImage(const std::string& key, const Image* image) {
    // A null or empty image still yields a texture, so callers get no null here.
    if (!image || image->isEmpty()) return createPlaceholder(key);
    return create(key, Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight())));
}

Texture2D* Texture2D::createPlaceholder(const std::string& key) {
    auto* texture = new Texture2D(key, Size::ZERO, true);
    texture->autorelease();
    return texture;
}

}  // namespace engine
