#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace engine {
class Scale9Sprite;
}  // namespace engine

// One day of the daily-reward schedule: the day's number, a coin picture that grows with the day,
// the amount and, for today, the highlight. The sheet's frames stay in the cache while a cell
// lives. Positioned by its lower left corner.
class UIDailyRewardItem : public engine::ui::Layout {
public:
    static constexpr const char* kAmountFont = "fonts/daily_reward/number_font.fnt";

    // Autoreleased; null when the layout fails to initialise.
    static UIDailyRewardItem* create(int index, long long amount, bool isToday);
    ~UIDailyRewardItem() override;

    using engine::ui::Layout::init;
    virtual bool init(int index, long long amount, bool isToday);

    // The coin frame of the day at this 0-based index.
    static std::string coinFrameOfDay(int index);

    std::string getTypeName() const override { return "UIDailyRewardItem"; }

protected:
    UIDailyRewardItem();

private:
    engine::Scale9Sprite* background_ = nullptr;
};
