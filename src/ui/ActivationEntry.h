#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Label;
class Node;
namespace ui {
class EditBox;
class EditBoxDelegate;
}  // namespace ui
}  // namespace engine

// The parts the account-activation panels (ActivationPanel and its two steps) build alike: an entry
// box (secret to scene dumps) that always looks empty, the label over it that shows its placeholder
// in grey or the entered value in white, and the warning below the boxes.
class ActivationEntry {
public:
    static constexpr float kBoxWidth = 337.0f;
    static constexpr float kBoxHeight = 56.0f;
    static constexpr float kFontSize = 22.0f;

    ActivationEntry() = delete;

    // An entry box centred at `centre` on `frame` (z-order 100), in the bold font.
    static engine::ui::EditBox* createBox(engine::Node* frame, const engine::Vec2& centre, int maxLength, int tag,
                                          engine::ui::EditBoxDelegate* delegate);
    // The grey placeholder label centred on the box, as its child.
    static engine::Label* createLabel(engine::ui::EditBox* box, const std::string& placeholder);
    // The hidden warning "Vui lòng nhập đầy đủ thông tin" (translated), its left end at `left` and its
    // vertical centre `gap` plus its own height below `bottom`.
    static engine::Label* createWarning(engine::Node* frame, float left, float bottom, float gap);
    // Takes over what was typed: the label shows it in white (a secret to scene dumps), or the
    // placeholder in grey when nothing was; the box itself is emptied. Returns the entered text.
    static std::string takeOver(engine::ui::EditBox* box, engine::Label* label, const std::string& placeholder);
};
