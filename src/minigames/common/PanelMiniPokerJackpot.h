#pragma once

#include "minigames/common/RollingMoneyPanel.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

// The Mini Poker jackpot of the current money type and bet; only a rise of kRollThreshold or more rolls,
// any other change shows at once.
class PanelMiniPokerJackpot : public RollingMoneyPanel {
public:
    static constexpr int64_t kRollThreshold = 10;

    static PanelMiniPokerJackpot* create(int64_t money, MoneyType moneyType);
    ~PanelMiniPokerJackpot() override;

    bool init(int64_t money, MoneyType moneyType);
    using RollingMoneyPanel::init;
    void updateMoneyWithEffect(int64_t target) override;

    engine::ui::Text* getNumber() const { return number_; }

protected:
    PanelMiniPokerJackpot();

    const char* panelName() const override { return "PanelMiniPokerJackpot"; }
    void writeNumber(const std::string& text) override;

private:
    engine::ui::Text* number_ = nullptr;
};
