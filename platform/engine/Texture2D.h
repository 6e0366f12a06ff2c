#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Image;

// A picture as the renderer would hold it: its key and its size (one pixel is one point). A
// placeholder stands in for a picture that is missing or could not be decoded; its size is 0 x 0.
class Texture2D : public Ref {
public:
    static Texture2D* create(const std::string& key, const Size& size);
    static Texture2D* createWithImage(const std::string& key, const Image* image);
    static Texture2D* createPlaceholder(const std::string& key);

    const std::string& getKey() const { return key_; }
    const Size& getContentSize() const { return size_; }
    int getPixelsWide() const { return static_cast<int>(size_.width); }
    int getPixelsHigh() const { return static_cast<int>(size_.height); }
    bool isPlaceholder() const { return placeholder_; }

private:
    Texture2D(const std::string& key, const Size& size, bool placeholder);

    std::string key_;
    Size size_;
    bool placeholder_;
};

}  // namespace engine
