#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// What the free-coin panels build alike: their fixed texts (drawn the same in every language),
// their 140 x 50 buttons and the receive button's greyed caption.
class FreeCoinPanelParts {
public:
    static constexpr const char* kBoldFont = "fonts/Roboto-Bold.ttf";
    static constexpr const char* kItalicFont = "fonts/Roboto-Italic.ttf";
    static constexpr float kTitleSize = 22.0f;
    static constexpr float kNoteSize = 16.0f;
    static constexpr float kReceiveLift = 40.0f;
    static const engine::Color4B kTextColour;
    static const engine::Color3B kGreyCaption;

    FreeCoinPanelParts() = delete;

    static engine::ui::Text* text(const std::string& value, const char* font, float size);
    // The italic note along the panel's bottom edge.
    static engine::ui::Text* addNote(engine::Node* content, const std::string& value);
    // A blue button; the receive buttons have a disabled picture, the others none.
    static engine::ui::Button* button(engine::ui::Widget::TouchCallback handler, const std::string& caption,
                                      bool withDisabledPicture);
    // The receive button "Nhận", centred 40 points above the panel's bottom edge, enabled by the
    // flag and greyed when it is off.
    static engine::ui::Button* receiveButton(engine::Node* panel, engine::ui::Widget::TouchCallback handler,
                                             bool enabled);
    static void greyCaption(engine::ui::Button* button);
};
