#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine {
class Scale9Sprite;
}  // namespace engine
namespace engine::ui {
class Text;
}  // namespace engine::ui

// The slot screen's bet selector: each tap steps to the next bet the server offers for the money
// type, round to the first, and reports it. Without a callback a tap changes nothing.
class PanelSlotBet : public engine::ui::Layout {
public:
    static constexpr float kPressedScale = 1.05f;
    static constexpr float kBlinkSeconds = 2.0f;

    static PanelSlotBet* create(const std::vector<int64_t>& bets);
    ~PanelSlotBet() override;

    using engine::ui::Layout::init;
    virtual bool init(const std::vector<int64_t>& bets);

    void setOnActionButton(std::function<void(int64_t)> callback) { onChange_ = std::move(callback); }
    // The first amount shows and is reported at once.
    void setListBettingValue(const std::vector<int64_t>& bets);
    void TouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int getIndex() const { return index_; }
    engine::ui::Text* getValueText() const { return valueText_; }
    engine::Scale9Sprite* getBackground() const { return background_; }

protected:
    PanelSlotBet();

private:
    // The amount at the index; 0 for an empty list.
    int64_t currentBet() const;
    void showCurrent();

    engine::Scale9Sprite* background_ = nullptr;
    engine::ui::Text* valueText_ = nullptr;
    std::function<void(int64_t)> onChange_;
    std::vector<int64_t> bets_;
    int index_ = 0;
};
