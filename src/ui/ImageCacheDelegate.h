#pragma once

#include <string>

// Hears how a picture download ended; the key is the MD5 of the address.
class ImageCacheDelegate {
public:
    virtual ~ImageCacheDelegate() = default;
    virtual void onDownloaded(std::string key) = 0;
    virtual void onDownloadFailed(std::string key) = 0;
};
