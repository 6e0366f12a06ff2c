#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/Sprite.h"
#include "ui/ImageCacheDelegate.h"

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

class ImageCache;

// A sprite that shows a local default picture at once and replaces it with a picture fetched by
// address. Fetched pictures live in the engine's texture cache under the MD5 of the address, so an
// address fetched once is shown at once everywhere without another request. A finished download is
// shown only while the sprite still wants that address; "" and "Avatar.png" mean the default
// picture. Whatever picture is shown is drawn over the rectangle of the default one.
class UISpriteUrl : public engine::Sprite, public ImageCacheDelegate {
public:
    static constexpr const char* kBuiltInPicture = "Avatar.png";

    // Null when the default picture cannot be found.
    static UISpriteUrl* create(const char* file);
    static UISpriteUrl* create(const char* url, const char* file);
    ~UISpriteUrl() override;

    void loadUrl(const char* url);
    // Shows a local picture (loaded into the texture cache when needed); the default stays.
    void onSetTextureFromFile(const char* file);

    virtual void onSetTexture(engine::Texture2D* texture);
    void onDownloaded(std::string key) override;
    void onDownloadFailed(std::string key) override;
    virtual std::string getImgDefault() const { return imgDefault_; }
    virtual void setImgDefault(const char* file) { imgDefault_ = file != nullptr ? file : ""; }
    // The key of the address the sprite wants now ("" for its default picture).
    virtual std::string getCurUrl() const { return curKey_; }
    virtual void setCurUrl(std::string key) { curKey_ = std::move(key); }

    static engine::Texture2D* getTextureWithKey(const char* key);
    static bool isHasTextureWithKey(const char* key);
    // A bounded list of cached keys (the oldest goes beyond 30); nothing uses it.
    static void addImageToCache(engine::Image* image, const char* key);
    static void clearCache();

    std::string getTypeName() const override { return "UISpriteUrl"; }

protected:
    UISpriteUrl();
    bool initWithDefault(const char* file);
    void showDefault();

private:
    static std::deque<std::string> _cacheKeys;
    static const size_t _numCache;

    std::string imgDefault_;
    std::string curKey_;
    std::shared_ptr<ImageCache> loader_;
};
