/*
 * Downloads a picture, decodes it and stores it as a texture under a key derived from its address.
 * loadURL notes the listener and queues the request; the answer comes back to onLoadImageComplete,
 * which fills the cache and then reports the key. The listener belongs to the loader and not to a
 * request, so a newer loadURL also redirects answers still on their way.
 */
#include "ui/ImageCache.h"

#include <atomic>

#include "Utils/Utility.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "host/HttpClient.h"
#include "ui/CustomImage.h"
#include "ui/ImageCacheDelegate.h"

namespace {

std::atomic<host::HttpClient*> installedClient{nullptr};

std::string keyOf(const std::string& url) {
    // The digest arrives as a new[] array that this function owns, so it is copied and then freed
    // with delete[].
    char* digest = Utility::str2md5(url.c_str());
    std::string key(digest);
    delete[] digest;
    return key;
}

}  // namespace

std::shared_ptr<ImageCache> ImageCache::create() { return std::shared_ptr<ImageCache>(new ImageCache()); }

void ImageCache::useHttpClient(host::HttpClient* client) { installedClient.store(client); }

host::HttpClient& ImageCache::httpClient() {
    host::HttpClient* client = installedClient.load();
    return client != nullptr ? *client : host::HttpClient::shared();
}

void ImageCache::loadURL(const std::string& url, ImageCacheDelegate* listener) {
    listener_ = listener;
    // The callback's copy keeps the loader alive until the answer. shared_from_this needs an
    // existing shared owner, which is why loaders come from create.
    std::shared_ptr<ImageCache> self = shared_from_this();
    httpClient().get(url,
                     [self, url](const host::HttpResponse& response) { self->onLoadImageComplete(url, response); });
}

void ImageCache::onLoadImageComplete(const std::string& url, const host::HttpResponse& response) {
    if (!response.succeeded) return;  // the client has logged why
    const std::string key = keyOf(url);
    auto* image = new CustomImage();
    if (!image->initWithData(reinterpret_cast<const unsigned char*>(response.body.data()),
                             static_cast<int>(response.body.size()))) {
        engine::Log::write("download wrong format image");
        image->release();
        return;
    }
    // The texture goes in before the listener is told, so the listener can look it up by the key
    // at once.
    engine::TextureCache::getInstance()->addImage(image, key);
    image->release();
    // A listener removed while the request ran is simply not called; the picture is cached all the
    // same.
    if (listener_ != nullptr) {
        engine::Log::format("ImageCache::onLoadImageComplete Callback %s", key.c_str());
        listener_->onDownloaded(key);
    }
}

std::string ImageCache::checkExisted(const std::string& name) const {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + name;
    return files->isFileExist(path) ? path : "";
}
