#pragma once

#include "minigames/common/RollingMoneyPanel.h"

namespace engine {
class Label;
}  // namespace engine

// The slot jackpot of the current money type and bet, under a "JACKPOT" title; every change rolls.
class PanelJackpot : public RollingMoneyPanel {
public:
    static PanelJackpot* create(int64_t money, MoneyType moneyType);
    ~PanelJackpot() override;

    bool init(int64_t money, MoneyType moneyType);
    using RollingMoneyPanel::init;

    engine::Label* getNumber() const { return number_; }

protected:
    PanelJackpot();

    const char* panelName() const override { return "PanelJackpot"; }
    void writeNumber(const std::string& text) override;

private:
    engine::Label* number_ = nullptr;
};
