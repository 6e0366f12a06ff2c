/*
 * Declares a money panel that supplies the text label, while the amount, its rolling and the touch
 * handling are inherited.
 */
#pragma once

#include "minigames/common/RollingMoneyPanel.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

// The player's balance on the Mini Poker screen.
class PanelMiniPokerMyMoney : public RollingMoneyPanel {
public:
    static PanelMiniPokerMyMoney* create(int64_t money, MoneyType moneyType);
    ~PanelMiniPokerMyMoney() override;

    bool init(int64_t money, MoneyType moneyType);
    using RollingMoneyPanel::init;

    engine::ui::Text* getNumber() const { return number_; }

protected:
    PanelMiniPokerMyMoney();

    const char* panelName() const override { return "PanelMiniPokerMyMoney"; }
    void writeNumber(const std::string& text) override;

private:
    // Null until init() has created it, so no amount may be written before then.
    engine::ui::Text* number_ = nullptr;
};
