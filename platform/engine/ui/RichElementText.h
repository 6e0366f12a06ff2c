#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Ref.h"

namespace engine::ui {

// One run of a rich text: its text with its own font, size, colour and opacity.
class RichElementText : public Ref {
public:
    static RichElementText* create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                   const std::string& fontName, float fontSize);

    int getTag() const { return tag_; }
    const Color3B& getColor() const { return color_; }
    uint8_t getOpacity() const { return opacity_; }
    const std::string& getText() const { return text_; }
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }

private:
    RichElementText() = default;

    int tag_ = 0;
    Color3B color_;
    uint8_t opacity_ = 255;
    std::string text_;
    std::string fontName_;
    float fontSize_ = 0.0f;
};

}  // namespace engine::ui
