#pragma once

#include <functional>

#include "minigames/common/RollingMoneyPanel.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Text;
}  // namespace engine::ui

// The player's balance on the slot screen, with a "plus" icon; a tap calls the tap callback.
class PanelSlotMyMoney : public RollingMoneyPanel {
public:
    static PanelSlotMyMoney* create(int64_t money, MoneyType moneyType);
    ~PanelSlotMyMoney() override;

    bool init(int64_t money, MoneyType moneyType);
    using RollingMoneyPanel::init;
    void setNonRecharge() override;
    void setTapCallback(std::function<void()> callback) { tapCallback_ = std::move(callback); }

    engine::ui::Text* getNumber() const { return number_; }
    engine::Sprite* getPlusIcon() const { return plusIcon_; }

protected:
    PanelSlotMyMoney();

    const char* panelName() const override { return "PanelSlotMyMoney"; }
    void writeNumber(const std::string& text) override;
    void onTapped() override;

private:
    engine::ui::Text* number_ = nullptr;
    std::function<void()> tapCallback_;
    engine::Sprite* plusIcon_ = nullptr;
};
