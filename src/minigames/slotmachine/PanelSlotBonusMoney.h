#pragma once

#include <functional>

#include "minigames/common/RollingMoneyPanel.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The bonus game's header: the instruction with a 10-second countdown, and the bonus money won so far
// (rolled over 0.15 s). When the countdown runs out it tells the screen the phase (0 fruits, 1 gift).
class PanelSlotBonusMoney : public RollingMoneyPanel {
public:
    static constexpr float kRollTime = 0.15f;
    static constexpr int kCountDownSeconds = 10;
    static constexpr int kPhaseFruit = 0;
    static constexpr int kPhaseGift = 1;

    static PanelSlotBonusMoney* create(int64_t money, MoneyType moneyType);
    ~PanelSlotBonusMoney() override;

    bool init(int64_t money, MoneyType moneyType);
    using RollingMoneyPanel::init;

    void setCountDownDelegate(std::function<void(int)> callback) { onCountDownEnd_ = std::move(callback); }
    void showTextOpenFruit();
    void showTextOpenGift();
    void stopCountDown();

    engine::Label* getTitle() const { return title_; }
    engine::Label* getMoneyLabel() const { return moneyLabel_; }
    int getCountDown() const { return countDown_; }

protected:
    PanelSlotBonusMoney();

    const char* panelName() const override { return "PanelSlotBonusMoney"; }
    void writeNumber(const std::string& text) override;

private:
    void startCountDown(int phase);
    void updateCountDown(float dt);
    void writeTitle();

    engine::Label* moneyLabel_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Sprite* plusIcon_ = nullptr;
    int countDown_ = kCountDownSeconds;
    int phase_ = kPhaseFruit;
    std::function<void(int)> onCountDownEnd_;
};
