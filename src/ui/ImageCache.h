#pragma once

#include <memory>
#include <string>

namespace host {
class HttpClient;
struct HttpResponse;
}  // namespace host

class ImageCacheDelegate;

// Fetches one picture by address and caches it in the engine's texture cache under the MD5 of the
// address. Requests go through the HTTP client's queue (http and https only, with its time-out and
// size cap) and answer on the engine's thread. A loader is held through a shared pointer: every
// request keeps it alive until its answer has come, even after its owner has let it go.
class ImageCache : public std::enable_shared_from_this<ImageCache> {
public:
    static std::shared_ptr<ImageCache> create();

    // Sends one GET for `url`; the answer reaches onLoadImageComplete.
    void loadURL(const std::string& url, ImageCacheDelegate* listener);
    void setDelegate(ImageCacheDelegate* listener) { listener_ = listener; }
    void removeCallback() { listener_ = nullptr; }
    ImageCacheDelegate* getDelegate() const { return listener_; }
    // Decodes a successful answer into the texture cache and tells the listener.
    void onLoadImageComplete(const std::string& url, const host::HttpResponse& response);
    // The path of `name` in the application's writable folder when such a file exists, else "".
    std::string checkExisted(const std::string& name) const;

    // The client the loaders use (the program's shared one unless a test installs its own; null
    // restores it).
    static void useHttpClient(host::HttpClient* client);

private:
    ImageCache() = default;
    static host::HttpClient& httpClient();

    ImageCacheDelegate* listener_ = nullptr;
};
