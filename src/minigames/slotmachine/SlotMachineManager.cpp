/*
 * Keeps a list of bare, unowned reel node pointers and hands each frame's time step to the nodes
 * in it. Ticks flow only between startTimer() and cleanAllUpdate().
 */
#include "minigames/slotmachine/SlotMachineManager.h"

#include <algorithm>

#include "minigames/slotmachine/SlotMachineNode.h"

SlotMachineManager* SlotMachineManager::getInstance() {
    static SlotMachineManager* instance = [] {
        auto* manager = new SlotMachineManager();
        manager->init();
        return manager;
    }();
    return instance;
}

void SlotMachineManager::insertSlot(SlotMachineNode* node) {
    slots_.push_back(node);
    // Holds the manager across the change of parent; passing false below keeps its scheduled
    // update.
    retain();
    removeFromParentAndCleanup(false);
    node->addChild(this);
    release();
}

void SlotMachineManager::removeSlot(SlotMachineNode* node) {
    slots_.erase(std::remove(slots_.begin(), slots_.end(), node), slots_.end());
}

void SlotMachineManager::startTimer() { scheduleUpdate(); }

void SlotMachineManager::cleanAllUpdate() { unscheduleUpdate(); }

void SlotMachineManager::update(float dt) {
    // A node may go away during its own tick (its listener); tick a copy of the list.
    const std::vector<SlotMachineNode*> slots = slots_;
    for (SlotMachineNode* node : slots) {
        // Skips a node that an earlier one's tick removed; only pointers are compared, so a dead
        // node is not read.
        if (std::find(slots_.begin(), slots_.end(), node) != slots_.end()) node->updateMyself(dt);
    }
}
