#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/Layout.h"
#include "minigames/common/RollingNumber.h"
#include "minipoker.pb.h"

namespace engine {
class Sprite;
}  // namespace engine
namespace engine::ui {
class ImageView;
class Text;
}  // namespace engine::ui

// The big-win pop-up of a straight or better: it dims the screen, shows the hand's title, rolls the
// win up from 0 over about 1.5 s, sets off ten sparkle bursts and closes itself 3.5 s after it was
// built, then runs its delegate. Once closing it takes no touch and writes nothing more.
class MiniPokerWinDialog : public engine::ui::Layout {
public:
    static constexpr float kRollTime = 1.5f;
    static constexpr float kShowSeconds = 3.5f;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr int kBursts = 10;

    MiniPokerWinDialog() = default;

    using engine::ui::Layout::init;
    bool init(int64_t win, MPType type);
    void update(float dt) override;

    virtual void showDialog();
    virtual void dismissDialog();
    virtual void createBackground();

    void setDelegate(std::function<void()> callback) { delegate_ = std::move(callback); }
    void updateMoneyWithEffect(int64_t target);
    void setTextMoney(int64_t amount);
    // The title picture of a straight or better; null for any other hand.
    engine::Sprite* createTextWin(MPType type) const;
    void removeAll();

    engine::ui::Text* getAmountText() const { return amountText_; }
    int64_t getShownMoney() const { return number_.shown(); }

private:
    void addBurst(int index);
    void stopRolling();

    engine::ui::ImageView* picture_ = nullptr;
    engine::ui::Text* amountText_ = nullptr;
    RollingNumber<int64_t> number_{0, kRollTime};
    MPType type_ = MP_NONE;
    bool rolling_ = false;
    bool closing_ = false;
    std::function<void()> delegate_;
};
