#pragma once

#include <cstdint>

#include "engine/RefPtr.h"
#include "engine/ui/Layout.h"
#include "minipoker.pb.h"

class LanguageObj;
namespace engine {
class Sprite;
}  // namespace engine
namespace engine::ui {
class Text;
}  // namespace engine::ui

// One row of the Mini Poker pay table: a hand, its name and its win ("Jackpot" for a negative win).
// It blinks for about 5 s when the spin's hand is its own.
class MiniPokerRewardCell : public engine::ui::Layout {
public:
    static constexpr float kBlinkInterval = 0.15f;
    static constexpr int kBlinkTicks = 32;

    static MiniPokerRewardCell* create(MPType type, LanguageObj* name, int64_t amount);
    ~MiniPokerRewardCell() override;

    using engine::ui::Layout::init;
    virtual bool init(MPType type, LanguageObj* name, int64_t amount);
    void update(float dt) override;

    void updateData(MPType type, LanguageObj* name, int64_t amount);
    void startAnimation();
    void reset();

    MPType getType() const { return type_; }
    engine::Sprite* getBackground() const { return background_; }
    engine::ui::Text* getNameText() const { return nameText_; }
    engine::ui::Text* getAmountText() const { return amountText_; }

protected:
    MiniPokerRewardCell() = default;

private:
    void store(MPType type, LanguageObj* name, int64_t amount);
    // The background follows the blink flag after the current tick.
    void queueFrameChange();

    MPType type_ = MP_NONE;
    engine::RefPtr<LanguageObj> name_;
    int64_t amount_ = 0;
    engine::Sprite* background_ = nullptr;
    bool blinkFlag_ = false;
    int tickCount_ = 0;
    engine::ui::Text* nameText_ = nullptr;
    engine::ui::Text* amountText_ = nullptr;
};
