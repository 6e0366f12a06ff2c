/*
 * Splits UTF-8 text into characters, breaks it into lines and works out sizes from character
 * counts alone. characterLength decides where a character ends, and counting, splitting and
 * truncating all step through the text with it, so they agree on malformed input too. wrap turns
 * the width limit into a number of characters and hands each paragraph to wrapParagraph; measure
 * then takes the widest resulting line and the number of lines. No state is kept between calls.
 */
#include "engine/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The byte length of the well-formed UTF-8 character at `i`, or 1 for a stray byte.
size_t characterLength(const std::string& text, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = at(i);
    size_t length = 1;
    // The range allowed for the second byte. Some lead bytes narrow it: E0 and F0 to reject
    // overlong forms, ED to reject surrogates, F4 to stay within U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 1;
    }
    // A character cut off by the end of the text counts byte by byte. This test must come before
    // the reads below, which would otherwise run past the end.
    if (i + length > text.size()) return 1;
    if (at(i + 1) < low || at(i + 1) > high) return 1;
    for (size_t k = 2; k < length; ++k) {
        if (!isContinuation(at(i + k))) return 1;
    }
    return length;
}

std::string join(const std::vector<std::string>& codePoints, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to; ++i) text += codePoints[i];
    return text;
}

void trimTrailingSpaces(std::vector<std::string>& line) {
    while (!line.empty() && line.back() == " ") line.pop_back();
}

// Greedy filling of one paragraph (no '\n' inside) into lines of at most `maxChars` code points.
void wrapParagraph(const std::string& paragraph, size_t maxChars, std::vector<std::string>& lines) {
    std::vector<std::string> line;
    bool droppingSpaces = false;
    for (std::string& codePoint : TextMeasure::splitCodePoints(paragraph)) {
        bool isSpace = codePoint == " ";
        if (droppingSpaces && isSpace) continue;
        droppingSpaces = false;
        if (line.size() < maxChars) {
            line.push_back(std::move(codePoint));
            continue;
        }
        // The line is full and a space follows, so the break falls here without splitting a word.
        // Further spaces are skipped until the next word starts.
        if (isSpace) {
            trimTrailingSpaces(line);
            lines.push_back(join(line, 0, line.size()));
            line.clear();
            droppingSpaces = true;
            continue;
        }
        // A word has run over the limit. With 8 characters allowed, "hello world" overflows at 'r'
        // while the line holds "hello wo": the last space is at index 5, so "hello" is emitted,
        // "wo" is carried over and 'r' joins it.
        auto lastSpace = std::find(line.rbegin(), line.rend(), std::string(" "));
        if (lastSpace == line.rend()) {
            lines.push_back(join(line, 0, line.size()));  // a word longer than the line: cut it
            line.clear();
        } else {
            size_t spaceIndex = static_cast<size_t>(line.rend() - lastSpace) - 1;
            std::vector<std::string> carried(line.begin() + static_cast<std::ptrdiff_t>(spaceIndex) + 1, line.end());
            line.resize(spaceIndex);
            trimTrailingSpaces(line);
            lines.push_back(join(line, 0, line.size()));
            line = std::move(carried);
        }
        // There is room for it: the line is now empty or holds the carried part, which is shorter
        // than maxChars because the space was left out.
        line.push_back(std::move(codePoint));
    }
    // Pushed even when empty, so that a blank paragraph still takes up a line.
    lines.push_back(join(line, 0, line.size()));
}
}  // namespace

size_t TextMeasure::codePointCount(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += characterLength(text, i)) ++count;
    return count;
}

std::vector<std::string> TextMeasure::splitCodePoints(const std::string& text) {
    std::vector<std::string> codePoints;
    for (size_t i = 0; i < text.size();) {
        size_t length = characterLength(text, i);
        codePoints.push_back(text.substr(i, length));
        i += length;
    }
    return codePoints;
}

std::string TextMeasure::truncateCodePoints(const std::string& text, size_t count) {
    size_t i = 0;
    for (size_t taken = 0; i < text.size() && taken < count; ++taken) i += characterLength(text, i);
    return text.substr(0, i);
}

float TextMeasure::lineWidth(const std::string& line, float fontSize) {
    return static_cast<float>(codePointCount(line)) * advance(fontSize);
}

std::vector<std::string> TextMeasure::wrap(const std::string& text, float fontSize, float maxWidth) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    bool limited = maxWidth > 0.0f && advance(fontSize) > 0.0f;
    size_t maxChars = 0;
    if (limited) {
        // A small tolerance so that a limit of exactly n advances fits n code points.
        maxChars = static_cast<size_t>(std::floor(maxWidth / advance(fontSize) + 1e-4));
        // At font size 20 an advance is 10, so a limit of 95 gives 9 characters, while a limit of
        // 5 gives 0 and is raised to 1 here.
        maxChars = std::max<size_t>(maxChars, 1);
    }
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (limited) {
            wrapParagraph(paragraph, maxChars, lines);
        } else {
            lines.push_back(paragraph);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// For "hello world" at font size 20 with a limit of 85, wrap gives "hello" and "world", so the
// size is 5 x 10 = 50 wide and 2 x 25 = 50 high.
Size TextMeasure::measure(const std::string& text, float fontSize, float maxWidth) {
    std::vector<std::string> lines = wrap(text, fontSize, maxWidth);
    float width = 0.0f;
    for (const std::string& line : lines) width = std::max(width, lineWidth(line, fontSize));
    return Size(width, static_cast<float>(lines.size()) * lineHeight(fontSize));
}

}  // namespace engine
