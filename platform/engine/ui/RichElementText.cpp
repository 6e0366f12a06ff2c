/*
 * Builds an autoreleased text run whose fields are filled in once here and only read afterwards,
 * so whoever keeps the run has to retain it.
 */
#include "engine/ui/RichElementText.h"

namespace engine::ui {

RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                         const std::string& fontName, float fontSize) {
    auto* element = new RichElementText();
    element->tag_ = tag;
    element->color_ = color;
    element->opacity_ = opacity;
    element->text_ = text;
    element->fontName_ = fontName;
    element->fontSize_ = fontSize;
    element->autorelease();
    return element;
}

}  // namespace engine::ui
