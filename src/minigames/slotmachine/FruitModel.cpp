/*
 * Builds a reel symbol with its two neighbours on the strip, logs all three on creation and hands
 * the caller the one reference it starts with.
 */
#include "minigames/slotmachine/FruitModel.h"

#include "engine/Log.h"

FruitModel* FruitModel::create(SlotMachineItem current, SlotMachineItem next, SlotMachineItem previous) {
    auto* model = new FruitModel();
    model->current_ = current;
    model->next_ = next;
    model->previous_ = previous;
    model->print();
    return model;
}

void FruitModel::print() const {
    engine::Log::format("FruitModel , cur_item_type: %d , next_item_type : %d, pre_item_type : %d",
                        static_cast<int>(current_), static_cast<int>(next_), static_cast<int>(previous_));
}
