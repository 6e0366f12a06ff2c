#pragma once

#include <functional>
#include <vector>

#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "minigames/slotmachine/FruitModel.h"
#include "minigames/slotmachine/UIFruitItem.h"
#include "slotmachine.pb.h"

namespace engine {
class Sprite;
}  // namespace engine

// One slot reel: a window three symbols high onto a looping strip of eleven sprites. A spin starts
// 0.1 s × column index after startTurn, speeds up, slows down, creeps until the reward index is the
// lowest sprite, recoils for 2 × column index ticks, snaps into place, plays the stop sound and calls
// back. The screen ticks it; it does not schedule itself.
class UIFruitColumn : public engine::Layer {
public:
    static constexpr int kStripLength = 11;
    static constexpr int kRows = 3;
    static constexpr float kTurnTime = 4.0f;
    // The creeping speed, in item heights per tick; the slowing never goes below it.
    static constexpr float kCreepSpeed = 0.25f;
    static constexpr float kStartDelayPerColumn = 0.1f;

    static UIFruitColumn* create();
    bool init() override;
    void update(float dt) override;

    virtual int getRewardItem() const { return _rewardItem; }
    virtual void setRewardItem(int index) { _rewardItem = index; }
    virtual int getColumnIndex() const { return columnIndex_; }
    virtual void setColumnIndex(int index) { columnIndex_ = index; }
    virtual bool getIsUpdate() const { return isUpdate_; }
    virtual void setIsUpdate(bool update) { isUpdate_ = update; }

    void setOnRotateDone(std::function<void()> callback) { onRotateDone_ = std::move(callback); }
    void randomReward();
    void arrangeItemPos();
    // New symbols in strip order; each sprite shows its own when it next wraps.
    void updateListItems(const std::vector<SlotMachineItem>& items);
    void startTurn();
    // Pulses the symbol in row 0 (bottom), 1 (middle) or 2 (top).
    void runScaleAction(int row);
    // Hides the separator line, whatever the flag.
    void setLineHidden(bool flag);

    int getCurrentItem() const { return _currentItem; }
    float getSpeed() const { return speed_; }
    const engine::RefVector<UIFruitItem>& getItems() const { return items_; }
    engine::Sprite* getLine() const { return line_; }

protected:
    UIFruitColumn() = default;

private:
    void convertToListFruitModel();
    void createUIFruitItems();
    void createVerticalLine();
    void adjustSpeed(float dt);
    void stoppingTick(float dt);
    void moveItems(bool counting);
    float itemHeight() const;

    int _rewardItem = 0;
    int columnIndex_ = 0;
    bool isUpdate_ = false;
    engine::RefVector<FruitModel> models_;
    engine::RefVector<UIFruitItem> items_;
    bool speedingUp_ = false;
    float speed_ = 0;
    bool rotating_ = false;
    float turnTime_ = kTurnTime;
    int _currentItem = 0;
    bool stopping_ = false;
    engine::Sprite* line_ = nullptr;
    std::function<void()> onRotateDone_;
    int stopTicks_ = 0;
    int stopTickTarget_ = 0;
};
