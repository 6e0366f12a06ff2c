#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// The engine's text measure. It is fixed and simple so that a test can work a size out by hand:
// - every code point advances 0.5 x the font size (spaces included), whatever the font;
// - a line is 1.25 x the font size high;
// - a text breaks at each '\n'; with a width limit (> 0) each paragraph is then filled greedily with
//   whole words (separated by spaces) while the line stays within the limit; the spaces at a break
//   are dropped; a word longer than the limit is cut at the limit (at least one code point per line).
// Bytes that are not valid UTF-8 count as one code point each.
class TextMeasure {
public:
    static float advance(float fontSize) { return 0.5f * fontSize; }
    static float lineHeight(float fontSize) { return 1.25f * fontSize; }
    static size_t codePointCount(const std::string& text);
    // The code points of `text`, each as its own UTF-8 string.
    static std::vector<std::string> splitCodePoints(const std::string& text);
    // `text` cut after at most `count` code points (never inside a character).
    static std::string truncateCodePoints(const std::string& text, size_t count);
    static float lineWidth(const std::string& line, float fontSize);
    // The lines of `text`; a limit of 0 or less means no wrapping. An empty text has no line.
    static std::vector<std::string> wrap(const std::string& text, float fontSize, float maxWidth);
    // The size of the wrapped text: the widest line by the number of lines.
    static Size measure(const std::string& text, float fontSize, float maxWidth);
};

}  // namespace engine
