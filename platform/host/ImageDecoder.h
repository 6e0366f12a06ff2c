#pragma once

#include <cstddef>
#include <string>

#include "host/DecodedImage.h"

namespace host {

// Decodes downloaded images. Only PNG and JPEG are accepted, recognised by their signatures;
// anything else, a damaged file or an image larger than kMaxSide on a side fails cleanly (logged).
class ImageDecoder {
public:
    static constexpr int kMaxSide = 4096;

    static bool decode(const unsigned char* bytes, size_t length, DecodedImage* image);
    static bool decode(const std::string& bytes, DecodedImage* image);

private:
    static bool isPng(const unsigned char* bytes, size_t length);
    static bool isJpeg(const unsigned char* bytes, size_t length);
    static bool decodePng(const unsigned char* bytes, size_t length, DecodedImage* image);
    static bool decodeJpeg(const unsigned char* bytes, size_t length, DecodedImage* image);
};

}  // namespace host
