#pragma once

#include <string>

// Small images encoded in memory for decoding and download tests. Pixel (x, y) is
// (x * 16, y * 16, 128, 255) before compression.
class ImageFixtures {
public:
    static std::string png(int width, int height);
    static std::string jpeg(int width, int height);
};
