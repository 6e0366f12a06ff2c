#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// A decoded picture. Only PNG and JPEG are decoded; anything else, damaged data, or a picture wider or
// higher than MAX_SIDE or with more than MAX_PIXELS pixels is refused.
class Image : public Ref {
public:
    enum class Format { Unknown, Png, Jpeg };
    static constexpr int MAX_SIDE = 8192;
    static constexpr long MAX_PIXELS = 4096L * 4096L;

    Image() = default;
    static Image* create();

    // False (and the image stays empty) when the bytes are not a whole PNG or JPEG picture.
    bool initWithImageData(const unsigned char* data, size_t length);
    // Reads the file through the file utilities.
    bool initWithImageFile(const std::string& filename);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Format getFormat() const { return format_; }
    bool isEmpty() const { return width_ == 0 || height_ == 0; }
    // Pixels, four bytes (red, green, blue, alpha) each, rows from the top.
    const std::vector<unsigned char>& getPixels() const { return pixels_; }

    static Format detectFormat(const unsigned char* data, size_t length);

private:
    bool decodePng(const unsigned char* data, size_t length);
    bool decodeJpeg(const unsigned char* data, size_t length);

    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::Unknown;
    std::vector<unsigned char> pixels_;
};

}  // namespace engine
