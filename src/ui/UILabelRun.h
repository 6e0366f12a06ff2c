#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class Label;
}  // namespace engine

class UILabelRunDelegate;

// A one-line news ticker: each setContent runs the text once from beyond the right edge of the box
// to beyond its left edge, in the same time whatever its length, then tells the delegate. The path
// is measured from the layer's origin as the centre of the box; nothing clips the text.
class UILabelRun : public engine::Layer {
public:
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kStartGap = 30.0f;

    UILabelRun();
    UILabelRun(const char* text, const engine::Size& box, float runDuration);

    bool init() override;
    void setContent(const std::string& text);
    void setDelegate(UILabelRunDelegate* delegate) { delegate_ = delegate; }
    void setColor(const engine::Color3B& color) override;
    void afterRunCallback();

    engine::Label* getLabel() const { return label_; }

    std::string getTypeName() const override { return "UILabelRun"; }

private:
    std::string initialText_;
    engine::Size box_;
    float runDuration_ = 0.0f;
    engine::Label* label_ = nullptr;
    UILabelRunDelegate* delegate_ = nullptr;
};
