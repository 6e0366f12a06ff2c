#pragma once

#include <string>

namespace engine {

// The TrueType font of a label: the font file, its size in points and the outline width (0 for none).
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.0f;
    int outlineSize = 0;

    TTFConfig() = default;
    TTFConfig(const std::string& file, float size, int outline = 0)
        : fontFilePath(file), fontSize(size), outlineSize(outline) {}
};

}  // namespace engine
