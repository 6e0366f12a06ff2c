#pragma once

#include <cstdint>
#include <string>

#include "data.pb.h"
#include "engine/ui/Layout.h"
#include "minigames/common/RollingNumber.h"

namespace engine {
class Scale9Sprite;
}  // namespace engine

// What the four money panels of the slot screens share: a nine-slice background at the panel's
// centre, a money type, and an amount that is set at once or rolled over about 0.3 s (or the roll
// time given; counted in frames). The background grows to 1.05 while the panel is pressed. Amounts show without a sign.
class RollingMoneyPanel : public engine::ui::Layout {
public:
    static constexpr float kRollTime = 0.3f;
    static constexpr float kPressedScale = 1.05f;

    // Stores both and shows the value at once, ending any roll.
    void setMoney(int64_t value, MoneyType moneyType);
    void setMoneyType(MoneyType moneyType) { moneyType_ = moneyType; }
    MoneyType getMoneyType() const { return moneyType_; }
    // Writes the value without changing the amount the panel holds.
    void setTextMoney(int64_t value);
    void updateMoneyWithNoEffect(int64_t value);
    virtual void updateMoneyWithEffect(int64_t target);
    void updateBonusMoneyWithEffect(int64_t amount);
    // No more taps.
    virtual void setNonRecharge();
    void TouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    void update(float dt) override;

    int64_t getShownMoney() const { return number_.shown(); }
    engine::Scale9Sprite* getBackground() const { return background_; }

protected:
    explicit RollingMoneyPanel(float rollTime = kRollTime) : number_(0, rollTime) {}

    // The panel's own name in its touch log line.
    virtual const char* panelName() const = 0;
    virtual void writeNumber(const std::string& text) = 0;
    virtual void onTapped() {}

    // Initialises the layout with `money` and `moneyType`, and the background from the frame with
    // insets of `border` at the left and right; the panel takes its size.
    bool initPanel(int64_t money, MoneyType moneyType, const std::string& frame, float border);
    void enablePressEffect();

private:
    void startRolling();
    void stopRolling();
    void writeShown();

    RollingNumber<int64_t> number_;
    engine::Scale9Sprite* background_ = nullptr;
    bool rolling_ = false;
    MoneyType moneyType_ = FREE_MONEY;
};
