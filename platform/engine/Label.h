#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/TTFConfig.h"
#include "engine/TextAlignment.h"

namespace engine {

// A text node drawn with a TrueType font, a bitmap font or the platform's system font.
//
// Its size follows the engine's text measure (see TextMeasure): the text wraps within the width of
// the dimensions (or the maximum line width) when one is set; the content size is the dimensions
// where they are set (a 0 means "follow the text" on that axis), else the measured text. The font
// size in force is that of the current kind: the TrueType size, the system-font size, or the bitmap
// font's size (from the "size" of its description file, else the size set for it, else 12).
// Effects (outline, shadow, glow) are kept for observation and do not change the size.
// A missing font file is logged once; the text still measures as above.
class Label : public Node {
public:
    enum class Kind { TrueType, BitmapFont, SystemFont };
    enum class Effect { Outline, Shadow, Glow, All };

    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::Left, float maxLineWidth = 0.0f);
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::Left, float maxLineWidth = 0.0f,
                                   const Vec2& imageOffset = Vec2::ZERO);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::Left,
                                       TextVAlignment vAlignment = TextVAlignment::Top);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const;
    int getStringNumLines() const { return static_cast<int>(lines_.size()); }
    // The text as laid out, one entry per line.
    const std::vector<std::string>& getLines() const { return lines_; }

    Kind getKind() const { return kind_; }
    // Switches the label to this TrueType font.
    virtual void setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return ttfConfig_; }
    // Switches the label to this bitmap font.
    virtual void setBMFontFilePath(const std::string& fontFile);
    const std::string& getBMFontFilePath() const { return bmFontFile_; }
    void setBMFontSize(float size);
    float getBMFontSize() const { return bmFontSize_; }
    // Switches the label to this system font.
    virtual void setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return systemFontName_; }
    virtual void setSystemFontSize(float size);
    float getSystemFontSize() const { return systemFontSize_; }
    // The font size in force (see above) and the font's file or name.
    float getFontSize() const;
    std::string getFontName() const;
    float getLineHeight() const;

    virtual void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }

    void setAlignment(TextHAlignment hAlignment) { hAlignment_ = hAlignment; }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { hAlignment_ = hAlignment; }
    void setVerticalAlignment(TextVAlignment vAlignment) { vAlignment_ = vAlignment; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, int size = -1);
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2.0f, -2.0f),
                      int blurRadius = 0);
    void enableGlow(const Color4B& color);
    void disableEffect();
    void disableEffect(Effect effect);
    bool isOutlineEnabled() const { return outlineSize_ > 0; }
    int getOutlineSize() const { return outlineSize_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    bool isShadowEnabled() const { return shadowEnabled_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    int getShadowBlurRadius() const { return shadowBlur_; }
    bool isGlowEnabled() const { return glowEnabled_; }
    const Color4B& getGlowColor() const { return glowColor_; }

    // A label that shows a secret (a phone number typed into a box beneath it) keeps showing it, but
    // a scene dump prints it as one asterisk per code point.
    void setSecret(bool secret) { secret_ = secret; }
    bool isSecret() const { return secret_; }

    // text="…" (line breaks as \n) and the font size, for scene dumps.
    std::string describe() const override;

protected:
    Label() = default;

private:
    void noteFont(const std::string& fontFile) const;
    void readBitmapFontSize();
    void relayout();

    std::string text_;
    std::vector<std::string> lines_;
    Kind kind_ = Kind::SystemFont;
    TTFConfig ttfConfig_;
    std::string bmFontFile_;
    float bmFontSize_ = 12.0f;
    std::string systemFontName_ = "Arial";
    float systemFontSize_ = 12.0f;
    Size dimensions_;
    float maxLineWidth_ = 0.0f;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    Color4B textColor_ = Color4B::WHITE;
    int outlineSize_ = 0;
    Color4B outlineColor_;
    bool shadowEnabled_ = false;
    Color4B shadowColor_;
    Size shadowOffset_;
    int shadowBlur_ = 0;
    bool glowEnabled_ = false;
    Color4B glowColor_;
    bool secret_ = false;
};

}  // namespace engine
