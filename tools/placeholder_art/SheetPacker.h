#pragma once

#include <vector>

#include "ArtTable.h"

namespace placeholder_art {

struct PlacedFrame {
    Picture picture;
    int x = 0;  // from the texture's top-left corner, as sheet property lists count
    int y = 0;
};

struct PackedSheet {
    int width = 1;
    int height = 1;
    std::vector<PlacedFrame> frames;
};

// The longest texture side the engine and the phones load.
constexpr int kMaxTextureSide = 4096;

// Lays the frames of one sheet out on shelves, tallest first, with a gap between neighbours, never
// rotated. The texture is as narrow as the widest frame allows and roughly square beyond that.
PackedSheet packSheet(const std::vector<Picture>& frames);

}  // namespace placeholder_art
