/*
 * Keeps a text with its font and style settings and works out its wrapped lines and content size.
 * kind_ selects which of three sets of font fields is in force. Setters that affect the layout
 * store their value and end in relayout(), which recomputes everything from the fields, so they
 * may be called in any order. Alignment and effects are only stored, as they don't change the
 * size. A missing font file is logged and the text is still measured.
 */
#include "engine/Label.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextMeasure.h"

namespace engine {

namespace {
Label* finish(Label* label) {
    label->autorelease();
    return label;
}

// Escapes line breaks, quotes and backslashes so that the result stays on one line and its closing
// quote is unambiguous: a"b becomes "a\"b".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}
}  // namespace

Label* Label::create() {
    auto* label = new Label();
    label->init();
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return finish(label);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    label->setAlignment(hAlignment, vAlignment);
    // Assigned directly, without setDimensions(): the font and text setters below each run
    // relayout() and pick it up.
    label->dimensions_ = dimensions;
    label->setTTFConfig(TTFConfig(fontFile, fontSize));
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth) {
    Label* label = create();
    label->setHorizontalAlignment(hAlignment);
    label->maxLineWidth_ = maxLineWidth;
    label->setTTFConfig(config);
    label->setString(text);
    return label;
}

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text, TextHAlignment hAlignment,
                               float maxLineWidth, const Vec2& imageOffset) {
    Label* label = create();
    label->setHorizontalAlignment(hAlignment);
    label->maxLineWidth_ = maxLineWidth;
    label->setBMFontFilePath(fontFile);
    label->setString(text);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    label->setAlignment(hAlignment, vAlignment);
    label->dimensions_ = dimensions;
    // Stored before the font name is set, so the first layout already uses this size.
    label->systemFontSize_ = fontSize;
    label->setSystemFontName(fontName);
    label->setString(text);
    return label;
}

void Label::setString(const std::string& text) {
    text_ = text;
    relayout();
}

// Counts code points, not bytes, so it can be less than the size of the UTF-8 text.
size_t Label::getStringLength() const { return TextMeasure::codePointCount(text_); }

void Label::setTTFConfig(const TTFConfig& config) {
    ttfConfig_ = config;
    kind_ = Kind::TrueType;
    // A configuration without an outline leaves outlineSize_ as it was.
    if (config.outlineSize > 0) outlineSize_ = config.outlineSize;
    noteFont(config.fontFilePath);
    relayout();
}

void Label::setBMFontFilePath(const std::string& fontFile) {
    bmFontFile_ = fontFile;
    kind_ = Kind::BitmapFont;
    // Must precede relayout(), which measures with bmFontSize_.
    readBitmapFontSize();
    relayout();
}

// Holds until setBMFontFilePath() next finds a usable size in a description.
void Label::setBMFontSize(float size) {
    bmFontSize_ = size;
    relayout();
}

void Label::setSystemFontName(const std::string& fontName) {
    systemFontName_ = fontName;
    kind_ = Kind::SystemFont;
    relayout();
}

// Shows in the layout only while a system font is in force; otherwise the size is just kept for
// later.
void Label::setSystemFontSize(float size) {
    systemFontSize_ = size;
    relayout();
}

float Label::getFontSize() const {
    switch (kind_) {
        case Kind::TrueType:
            return ttfConfig_.fontSize;
        case Kind::BitmapFont:
            return bmFontSize_;
        case Kind::SystemFont:
            return systemFontSize_;
    }
    // Reached only if kind_ holds none of the named values; it gives each path a return.
    return systemFontSize_;
}

std::string Label::getFontName() const {
    switch (kind_) {
        case Kind::TrueType:
            return ttfConfig_.fontFilePath;
        case Kind::BitmapFont:
            return bmFontFile_;
        case Kind::SystemFont:
            return systemFontName_;
    }
    return systemFontName_;
}

float Label::getLineHeight() const { return TextMeasure::lineHeight(getFontSize()); }

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    relayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = width;
    relayout();
}

// No relayout() here: neither the wrapping nor the content size depends on alignment.
void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
}

// An outline asked for is at least one point wide.
void Label::enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    outlineSize_ = size > 0 ? size : 1;
    // The TrueType configuration carries its own outline size, so the two are kept equal.
    if (kind_ == Kind::TrueType) ttfConfig_.outlineSize = outlineSize_;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    shadowEnabled_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = blurRadius;
}

void Label::enableGlow(const Color4B& color) {
    glowEnabled_ = true;
    glowColor_ = color;
}

void Label::disableEffect() { disableEffect(Effect::All); }

// Colours, offset and blur stay stored. Shadow and glow have a flag, while an outline is off when
// its size is 0, which is why both copies of that size are cleared.
void Label::disableEffect(Effect effect) {
    if (effect == Effect::Outline || effect == Effect::All) {
        outlineSize_ = 0;
        ttfConfig_.outlineSize = 0;
    }
    if (effect == Effect::Shadow || effect == Effect::All) shadowEnabled_ = false;
    if (effect == Effect::Glow || effect == Effect::All) glowEnabled_ = false;
}

std::string Label::describe() const {
    // A secret text is shown as one star per code point, so the description gives away its length
    // but not its content.
    const std::string shown = secret_ ? std::string(TextMeasure::codePointCount(text_), '*') : text_;
    return "text=" + quoted(shown) + " fontSize=" + number(getFontSize());
}

// The file name is part of the key, so each missing font gets its own message however many labels
// use it. An empty name isn't reported.
void Label::noteFont(const std::string& fontFile) const {
    if (fontFile.empty() || FileUtils::getInstance()->isFileExist(fontFile)) return;
    Log::once("font:" + fontFile, "Label: font file not found, using the engine's text measure: " + fontFile);
}

// The size is the "size=" of the description's "info" line; a missing or unreadable file keeps the
// size in force.
void Label::readBitmapFontSize() {
    std::string description = FileUtils::getInstance()->getStringFromFile(bmFontFile_);
    // An existing but empty file also ends here; noteFont() then logs nothing, since the file is
    // found.
    if (description.empty()) {
        noteFont(bmFontFile_);
        return;
    }
    size_t info = description.find("info ");
    if (info == std::string::npos) return;
    size_t lineEnd = description.find('\n', info);
    // The leading space keeps a longer key that merely ends in "size=" from matching.
    size_t sizeAt = description.find(" size=", info);
    // A match beyond the end of the info line belongs to another line and is ignored.
    if (sizeAt == std::string::npos || (lineEnd != std::string::npos && sizeAt > lineEnd)) return;
    // The sign is dropped, so " size=-32 bold=0" gives 32; atoi stops at the space. Text that
    // isn't a number gives 0, and the old size stays.
    int size = std::abs(std::atoi(description.c_str() + sizeAt + std::strlen(" size=")));
    if (size > 0) bmFontSize_ = static_cast<float>(size);
}

void Label::relayout() {
    float fontSize = getFontSize();
    // A fixed width takes precedence over the maximum line width.
    float limit = dimensions_.width > 0.0f ? dimensions_.width : maxLineWidth_;
    lines_ = TextMeasure::wrap(text_, fontSize, limit);
    // Measured with the same font size and limit as the wrapping, so that the size agrees with
    // lines_.
    Size measured = TextMeasure::measure(text_, fontSize, limit);
    // Each axis is decided separately: dimensions of (200, 0) with a measured (180, 48) give (200,
    // 48).
    Size size(dimensions_.width > 0.0f ? dimensions_.width : measured.width,
              dimensions_.height > 0.0f ? dimensions_.height : measured.height);
    // The qualified name calls Node's version directly, so no override of setContentSize() is
    // entered from here.
    Node::setContentSize(size);
}

}  // namespace engine
