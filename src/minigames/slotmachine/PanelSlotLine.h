#pragma once

#include <functional>

#include "engine/ui/Layout.h"

namespace engine {
class Scale9Sprite;
}  // namespace engine
namespace engine::ui {
class Text;
}  // namespace engine::ui

// The slot screen's line selector: previous and next step the number of pay lines between 1 and 25,
// round at either end, and report each new count.
class PanelSlotLine : public engine::ui::Layout {
public:
    static constexpr int kTagPrevious = 0;
    static constexpr int kTagNext = 1;
    static constexpr int kMaxLines = 25;

    static PanelSlotLine* create();
    ~PanelSlotLine() override;
    bool init() override;

    void setOnActionBeganButton(std::function<void(int)> callback) { onStep_ = std::move(callback); }
    // Kept for the screen; the selector never calls it.
    void setOnActionEndButton(std::function<void(int)> callback) { onEnd_ = std::move(callback); }
    void updateNextLineText();
    void updatePreviousLineText();
    void TouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int getLineCount() const { return lineCount_; }
    engine::ui::Text* getCountText() const { return countText_; }

protected:
    PanelSlotLine();

private:
    engine::Node* addButton(const std::string& frame, int tag);
    void showCount();

    engine::Scale9Sprite* background_ = nullptr;
    int lineCount_ = kMaxLines;
    engine::ui::Text* countText_ = nullptr;
    std::function<void(int)> onStep_;
    std::function<void(int)> onEnd_;
};
