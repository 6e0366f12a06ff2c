/*
 * Declares a reel node whose turn is driven from outside through updateMyself(), with its tuning
 * constants and plain accessors for its state.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/RefVector.h"

namespace engine {
class ClippingNode;
}  // namespace engine

// A simpler reel design, ticked by SlotMachineManager: inserted nodes stack in one direction and
// scroll up until the reward item comes round. No screen shows it.
class SlotMachineNode : public engine::Node {
public:
    enum Align { kAlignRight = 1, kAlignLeft = 2, kAlignUp = 3, kAlignDown = 4 };
    static constexpr float kRunTime = 10.0f;
    // The creep level: once slowed to this, the reel stops losing speed and waits for the reward
    // item.
    static constexpr float kSlowestTime = 0.75f;
    static constexpr float kPointsPerTime = 10.0f;
    // The loop stays even only if the heights of the stacked nodes add up to this.
    static constexpr float kLoopDrop = 1342.0f;

    static SlotMachineNode* create();
    ~SlotMachineNode() override;
    bool init() override;

    virtual int getAlignStyle() const { return alignStyle_; }
    // Affects only nodes inserted afterwards; those already placed do not move.
    virtual void setAlignStyle(int style) { alignStyle_ = style; }
    virtual int getCurrentItem() const { return currentItem_; }
    virtual void setCurrentItem(int item) { currentItem_ = item; }
    virtual int getRewardItem() const { return rewardItem_; }
    // Must lie from 0 to the node count less one, since the current item runs through just those
    // values.
    virtual void setRewardItem(int item) { rewardItem_ = item; }
    virtual engine::Node* getListView() const { return listView_; }
    virtual void setListView(engine::Node* view) { listView_ = view; }
    virtual float getRunTime() const { return runTime_; }
    // Half of this is the speed at which a turn changes from speeding up to slowing down.
    virtual void setRunTime(float time) { runTime_ = time; }
    virtual float getCurrentTime() const { return currentTime_; }
    virtual void setCurrentTime(float time) { currentTime_ = time; }

    void insertNode(engine::Node* node);
    void setShowSize(const engine::Size& size);
    void setRewardListener(std::function<void()> listener) { rewardListener_ = std::move(listener); }
    void startTurn();
    void updateMyself(float dt);

    bool isRunning() const { return running_; }

protected:
    SlotMachineNode() = default;

private:
    void placeAfterLast(engine::Node* node) const;

    int alignStyle_ = kAlignDown;
    engine::ClippingNode* clipping_ = nullptr;
    int currentItem_ = 0;
    int rewardItem_ = 0;
    engine::Node* listView_ = nullptr;
    engine::RefVector<engine::Node> nodes_;
    float runTime_ = kRunTime;
    // Serves as clock and speed at once: it gains dt while speeding up, loses dt while slowing,
    // and scales each step.
    float currentTime_ = 0;
    bool speedingUp_ = false;
    bool running_ = false;
    std::function<void()> rewardListener_;
};
