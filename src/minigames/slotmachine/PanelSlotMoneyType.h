#pragma once

#include <functional>

#include "data.pb.h"
#include "engine/ui/Layout.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

// The slot screen's gold/chip switch. It takes no tap while a spin, a bonus game or auto spin is on;
// otherwise every tap reports the money type, also a tap on the side already chosen.
class PanelSlotMoneyType : public engine::ui::Layout {
public:
    static constexpr int kTagGold = 0;
    static constexpr int kTagChip = 1;

    static PanelSlotMoneyType* create(MoneyType moneyType);
    ~PanelSlotMoneyType() override;

    using engine::ui::Layout::init;
    virtual bool init(MoneyType moneyType);

    void setOnActionButton(std::function<void(MoneyType)> callback) { onChange_ = std::move(callback); }
    void TouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    MoneyType getMoneyType() const { return moneyType_; }
    engine::ui::Button* getGoldButton() const { return goldButton_; }
    engine::ui::Button* getChipButton() const { return chipButton_; }

protected:
    PanelSlotMoneyType();

private:
    engine::ui::Button* makeButton(const std::string& frame, int tag);
    void addSide(engine::ui::Button* button, engine::Node* icon, const char* captionKey, bool iconFirst);
    void showSelected();

    std::function<void(MoneyType)> onChange_;
    engine::ui::Button* goldButton_ = nullptr;
    engine::ui::Button* chipButton_ = nullptr;
    MoneyType moneyType_ = FREE_MONEY;
};
