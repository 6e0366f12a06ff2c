#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Image;
class Texture2D;

// The textures in use, by key. A file's key is its name as given ("Chat/Chat.png"); a downloaded
// picture's key is whatever its loader chooses. The cache holds one reference to each texture, so
// removing a key leaves the sprites that show it unchanged.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The cached texture of `file`, loading it on first use. A missing file is logged once and yields
    // an uncached placeholder; a file that is not a PNG or JPEG picture is logged once and cached as a
    // placeholder.
    Texture2D* addImage(const std::string& file);
    // Caches a texture of the decoded image under `key`; when the key is already cached that texture
    // stays and is returned. Null for a null or empty image.
    Texture2D* addImage(const Image* image, const std::string& key);
    // Caches (or replaces) a texture of the given size under `key`, for tests and the demo.
    Texture2D* addTexture(const std::string& key, const Size& size);

    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    // Drops the textures nothing else holds.
    void removeUnusedTextures();

    // One line per texture ("key" size references) and a total, for the log.
    std::string getCachedTextureInfo() const;
    size_t getTextureCount() const { return textures_.size(); }
    std::vector<std::string> getKeys() const;

private:
    TextureCache() = default;
    void store(const std::string& key, Texture2D* texture);

    std::map<std::string, Texture2D*> textures_;
};

}  // namespace engine
