#pragma once

#include <cstdint>
#include <vector>

namespace host {

// Pixels of a decoded image: width × height RGBA, rows top to bottom, 4 bytes per pixel.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace host
