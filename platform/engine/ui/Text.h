#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/TextAlignment.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

// A text widget: a label measured by the engine's text measure. It takes the text's size, or the
// text area where one is set (a 0 follows the text on that axis, so a width with height 0 wraps
// and grows downwards). Told not to adapt, it keeps the size it is given and lays its text out in
// that area. A font name ending in ".ttf" is a TrueType file, any other a system font.
// With touch scale change on it grows while pressed.
class Text : public Widget {
public:
    static constexpr float PRESSED_SCALE_OFFSET = 0.1f;

    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;
    ~Text() override;

    void setString(const std::string& text);
    const std::string& getString() const;
    size_t getStringLength() const;
    void setFontName(const std::string& name);
    std::string getFontName() const;
    void setFontSize(float size);
    float getFontSize() const;
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const;
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const;
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const;
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const;
    void enableOutline(const Color4B& color, int size = 1);
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2.0f, -2.0f),
                      int blurRadius = 0);
    void enableGlow(const Color4B& color);
    void disableEffect();

    void setTouchScaleChangeEnabled(bool enabled) { touchScaleChange_ = enabled; }
    bool isTouchScaleChangeEnabled() const { return touchScaleChange_; }

    // A text that shows a secret (an account in a confirmation) keeps showing it, but a scene dump
    // prints it as one asterisk per code point.
    void setSecret(bool secret);
    bool isSecret() const;

    Label* getVirtualRenderer() const { return label_; }
    // 1, or 1 + PRESSED_SCALE_OFFSET while pressed with touch scale change on.
    float getRendererScale() const;

    std::string getTypeName() const override { return "Text"; }
    std::string describe() const override;

protected:
    Text() = default;
    Size getNaturalSize() const override;
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;

private:
    Label* label_ = nullptr;
    bool touchScaleChange_ = false;
};

}  // namespace engine::ui
