#pragma once

#include <string>

#include "engine/Layer.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

// The speech bubble beside a seat: shows a chat text for a few seconds, then hides itself. Both
// bubbles are centred on the layer's origin, so the layer's position is the bubble's centre; the
// layer takes the size of the bubble in use.
class UIChatDialog : public engine::Layer {
public:
    static constexpr int kLabelTag = 1;
    static constexpr float kFontSize = 24.0f;
    // A wider text wraps at this width.
    static constexpr float kMaxTextWidth = 200.0f;

    UIChatDialog() = default;
    ~UIChatDialog() override = default;

    bool init() override;
    // `tailLeft`: the bubble whose tail points left, which opens to the right of a seat.
    void setContent(const char* text, float seconds, bool tailLeft);
    void callbackDisplayChat();

    engine::Scale9Sprite* getLeftBubble() const { return leftBubble; }
    engine::Scale9Sprite* getRightBubble() const { return rightBubble; }

    std::string getTypeName() const override { return "UIChatDialog"; }

private:
    engine::Label* makeLabel(const std::string& text) const;

    engine::Scale9Sprite* leftBubble = nullptr;
    engine::Scale9Sprite* rightBubble = nullptr;
};
