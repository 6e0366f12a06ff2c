/*
 * Chooses between a cached picture, the default one and a download. loadUrl turns the address into
 * an MD5 key and looks in the texture cache first; on a miss it shows the default and asks the
 * loader. The answer comes back through onDownloaded, where curKey_, the key of the latest
 * request, decides whether it is shown.
 */
#include "ui/UISpriteUrl.h"

#include "Utils/Utility.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "ui/ImageCache.h"

using engine::TextureCache;

std::deque<std::string> UISpriteUrl::_cacheKeys;
const size_t UISpriteUrl::_numCache = 30;

UISpriteUrl::UISpriteUrl() : loader_(ImageCache::create()) {}

UISpriteUrl::~UISpriteUrl() {
    engine::Log::write("UISpriteUrl::~UISpriteUrl");
    // The loader is held by a shared pointer and may outlive the sprite; without this it could
    // call back into a destroyed object.
    loader_->removeCallback();
}

UISpriteUrl* UISpriteUrl::create(const char* file) {
    auto* sprite = new UISpriteUrl();
    if (!sprite->initWithDefault(file)) {
        // Deleted directly because the sprite has not yet been handed to the autorelease pool.
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

UISpriteUrl* UISpriteUrl::create(const char* url, const char* file) {
    UISpriteUrl* sprite = create(file);
    if (sprite != nullptr) sprite->loadUrl(url);
    return sprite;
}

bool UISpriteUrl::initWithDefault(const char* file) {
    if (file == nullptr || !initWithFile(file)) return false;
    if (getTexture() == nullptr || getTexture()->isPlaceholder()) {
        engine::Log::format("UISpriteUrl: no default picture %s", file);
        return false;
    }
    setImgDefault(file);
    return true;
}

void UISpriteUrl::showDefault() { onSetTexture(TextureCache::getInstance()->addImage(imgDefault_)); }

void UISpriteUrl::loadUrl(const char* url) {
    const std::string address = url != nullptr ? url : "";
    char* digest = Utility::str2md5(address.c_str());
    const std::string key(digest);
    // str2md5 hands over an array that the caller must free, hence the copy into key first.
    delete[] digest;

    if (engine::Texture2D* cached = getTextureWithKey(key.c_str())) {
        engine::Log::write("UISpriteUrl::loadUrl Don't load server");
        curKey_ = key;
        onSetTexture(cached);
        return;
    }
    if (address.empty() || address == kBuiltInPicture) {
        // An empty key matches no MD5 key, so a download still on its way cannot replace the
        // default picture.
        curKey_.clear();
        showDefault();
        return;
    }
    showDefault();
    // Set before loadURL, so that an answer arriving during that call already finds its key here.
    curKey_ = key;
    engine::Log::format("UISpriteUrl::loadUrl Load server %s", address.c_str());
    loader_->setDelegate(this);
    loader_->loadURL(address, this);
}

void UISpriteUrl::onSetTextureFromFile(const char* file) {
    if (file == nullptr) return;
    onSetTexture(TextureCache::getInstance()->addImage(file));
}

void UISpriteUrl::onSetTexture(engine::Texture2D* texture) {
    if (texture != nullptr) setTexture(texture);
}

void UISpriteUrl::onDownloaded(std::string key) {
    engine::Log::format("UISpriteUrl::onDownloaded %s", key.c_str());
    // A later loadUrl asked for another picture; this one is only cached.
    if (key != curKey_) return;
    // Relies on the picture being in the texture cache under this key by now; if it is not,
    // onSetTexture ignores the null and the current picture stays.
    onSetTexture(getTextureWithKey(key.c_str()));
}

// Nothing to undo: loadUrl showed the default before it asked for the download.
void UISpriteUrl::onDownloadFailed(std::string) {}

engine::Texture2D* UISpriteUrl::getTextureWithKey(const char* key) {
    return key != nullptr ? TextureCache::getInstance()->getTextureForKey(key) : nullptr;
}

bool UISpriteUrl::isHasTextureWithKey(const char* key) { return getTextureWithKey(key) != nullptr; }

void UISpriteUrl::addImageToCache(engine::Image* image, const char* key) {
    // A key that already has a texture is not listed again, so a repeated call neither replaces
    // the picture nor renews its place in the queue.
    if (key == nullptr || isHasTextureWithKey(key)) return;
    _cacheKeys.emplace_back(key);
    TextureCache::getInstance()->addImage(image, key);
    // The 31st key makes the size 31, and the first one added leaves both the list and the texture
    // cache.
    if (_cacheKeys.size() > _numCache) {
        TextureCache::getInstance()->removeTextureForKey(_cacheKeys.front());
        _cacheKeys.pop_front();
    }
}

void UISpriteUrl::clearCache() {
    // Removes just the textures listed by addImageToCache; others in the engine's cache stay.
    for (const std::string& key : _cacheKeys) TextureCache::getInstance()->removeTextureForKey(key);
    _cacheKeys.clear();
}
