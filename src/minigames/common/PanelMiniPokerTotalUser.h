#pragma once

#include <cstdint>

#include "engine/ui/Layout.h"
#include "minigames/common/RollingNumber.h"

namespace engine {
class Scale9Sprite;
}  // namespace engine
namespace engine::ui {
class Text;
}  // namespace engine::ui

// The badge with the number of players on the game, on both slot screens. Takes no touches.
class PanelMiniPokerTotalUser : public engine::ui::Layout {
public:
    static constexpr float kRollTime = 0.3f;

    static PanelMiniPokerTotalUser* create(int32_t count);
    ~PanelMiniPokerTotalUser() override;

    bool init(int32_t count);
    using engine::ui::Layout::init;
    // Writes the count without changing the count the badge holds.
    void setTextUser(int32_t count);
    void updateMoneyWithNoEffect(int32_t count);
    void updateMoneyWithEffect(int32_t count);
    void update(float dt) override;

    int32_t getShownCount() const { return number_.shown(); }
    engine::ui::Text* getNumber() const { return text_; }

protected:
    PanelMiniPokerTotalUser();

private:
    void stopRolling();

    RollingNumber<int32_t> number_{0, kRollTime};
    engine::ui::Text* text_ = nullptr;
    engine::Scale9Sprite* background_ = nullptr;
    bool rolling_ = false;
};
