#pragma once

#include <functional>

#include "data.pb.h"
#include "engine/ui/Layout.h"
#include "scenes/Main/RollingCount.h"

namespace engine {
class Scale9Sprite;
class Sprite;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

// The balance plate of the lobby and other screens: a stretchable background, the money icon, a
// "+" sign and the amount. A tap runs the owner's callback (the lobby opens the shop with it). It
// shows gold or chips and can count from the old balance to a new one over about 19 frames.
class PanelMyMoney : public engine::ui::Layout {
public:
    static constexpr float kEffectSeconds = 0.3f;

    static PanelMyMoney* create(long long amount, MoneyType type);
    using engine::ui::Layout::init;
    bool init(long long amount, MoneyType type);
    ~PanelMyMoney() override;

    // A count in progress goes on from the new balance.
    void setMoney(long long amount, MoneyType type);
    void setMoneyType(MoneyType type);
    // No more taps and no "+" sign.
    void setNonRecharge();
    void setOpenShopDelegate(std::function<void()> callback) { openShop_ = std::move(callback); }
    // Ends a count in progress and shows the amount at once.
    void updateMoneyWithNoEffect(long long amount);
    // Counts from the balance to the amount, ending a count in progress first.
    void updateMoneyWithEffect(long long amount);
    // Counts the bonus onto the balance.
    void updateBonusMoneyWithEffect(long long bonus);
    // Digits grouped by "." and no sign.
    void setTextMoney(long long amount);

    // The balance shown when no count runs (what a count in progress has reached so far).
    long long getMoney() const { return count_.value(); }
    MoneyType getMoneyType() const { return moneyType_; }
    bool isCounting() const { return counting_; }

    std::string getTypeName() const override { return "PanelMyMoney"; }

private:
    PanelMyMoney() = default;

    void TouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void startCounting();
    void stopCounting();
    void updateMoney(float dt);

    RollingCount count_{kEffectSeconds};
    bool counting_ = false;
    std::function<void()> openShop_;
    MoneyType moneyType_ = FREE_MONEY;
    engine::ui::Text* amountText_ = nullptr;
    engine::Scale9Sprite* background_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    engine::Sprite* addButton_ = nullptr;
};
