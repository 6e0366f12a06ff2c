#pragma once

#include <vector>

#include "engine/Node.h"

class SlotMachineNode;

// Ticks every registered SlotMachineNode from one per-frame update. It rides as a child of the
// newest reel node, so it ticks while that node is on screen. Created on first use, never freed.
class SlotMachineManager : public engine::Node {
public:
    static SlotMachineManager* getInstance();

    void insertSlot(SlotMachineNode* node);
    // A reel node going away leaves the list, so it is never ticked after its end.
    void removeSlot(SlotMachineNode* node);
    void startTimer();
    void cleanAllUpdate();
    void update(float dt) override;

    const std::vector<SlotMachineNode*>& getSlots() const { return slots_; }

private:
    SlotMachineManager() = default;

    std::vector<SlotMachineNode*> slots_;
};
