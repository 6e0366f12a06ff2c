/*
 * Loads pictures on first request and shares the resulting textures by key. Every insertion goes
 * through store, which takes the cache's own reference, and each removal gives that reference back
 * after the entry has left the map. Lookups return borrowed pointers: a caller that needs a
 * texture beyond its stay in the cache must retain it.
 */
#include "engine/TextureCache.h"

#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    // Never destroyed: textures may outlive every other static object.
    static TextureCache* instance = new TextureCache();
    return instance;
}

void TextureCache::store(const std::string& key, Texture2D* texture) {
    // Retaining before the old texture is released keeps the object alive even if both are the
    // same one.
    texture->retain();
    auto found = textures_.find(key);
    if (found != textures_.end()) {
        Texture2D* old = found->second;
        found->second = texture;
        old->release();
    } else {
        textures_.emplace(key, texture);
    }
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (Texture2D* cached = getTextureForKey(file)) return cached;
    if (!FileUtils::getInstance()->isFileExist(file)) {
        Log::once("texture:" + file, "TextureCache: image not found, showing nothing: " + file);
        // Not stored, so a later call looks for the file again and can succeed once it exists.
        return Texture2D::createPlaceholder(file);
    }
    Image* image = new Image();
    Texture2D* texture = nullptr;
    if (image->initWithImageFile(file)) {
        texture = Texture2D::createWithImage(file, image);
    } else {
        Log::once("texture:" + file, "TextureCache: not a PNG or JPEG picture, showing nothing: " + file);
        // Unlike a missing file, this placeholder is stored below, so the file is not decoded
        // again until its key is removed.
        texture = Texture2D::createPlaceholder(file);
    }
    // The texture took only the picture's width and height, so the decoded image can go now.
    image->release();
    store(file, texture);
    return texture;
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
    // The cached texture wins even over a null or empty image, since this test comes first.
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    if (!image || image->isEmpty()) {
        Log::format("TextureCache: no picture to cache under %s", key.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithImage(key, image);
    store(key, texture);
    return texture;
}

// Unlike the addImage overloads, this does not look for an existing entry: store swaps the new
// texture in and releases the old one.
Texture2D* TextureCache::addTexture(const std::string& key, const Size& size) {
    Texture2D* texture = Texture2D::create(key, size);
    store(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = textures_.find(key);
    if (found == textures_.end()) return;
    Texture2D* texture = found->second;
    textures_.erase(found);
    texture->release();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // The map is ordered by key, so finding a texture by its pointer takes a walk over the
    // entries.
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> old;
    // Emptying the member first means that whatever runs during the releases sees an empty cache,
    // not entries about to go.
    old.swap(textures_);
    for (auto& entry : old) entry.second->release();
}

void TextureCache::removeUnusedTextures() {
    std::vector<Texture2D*> unused;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference, so nobody else holds the texture. The
        // releases wait until the walk is over, so that they cannot disturb the iterator.
        if (it->second->getReferenceCount() == 1) {
            unused.push_back(it->second);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (Texture2D* texture : unused) texture->release();
}

std::string TextureCache::getCachedTextureInfo() const {
    std::ostringstream info;
    for (const auto& [key, texture] : textures_) {
        info << "\"" << key << "\" rc=" << texture->getReferenceCount() << " size=" << texture->getPixelsWide() << "x"
             << texture->getPixelsHigh() << "\n";
    }
    info << "TextureCache: " << textures_.size() << " textures";
    return info.str();
}

std::vector<std::string> TextureCache::getKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : textures_) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
