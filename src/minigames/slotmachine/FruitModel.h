#pragma once

#include "engine/Ref.h"
#include "slotmachine.pb.h"

// The symbol one reel sprite shows, with its neighbours in the starting strip (kept, never read).
class FruitModel : public engine::Ref {
public:
    // One reference, held by the caller.
    static FruitModel* create(SlotMachineItem current, SlotMachineItem next, SlotMachineItem previous);

    SlotMachineItem getCurrentItemType() const { return current_; }
    void setCurrentItemType(SlotMachineItem item) { current_ = item; }
    SlotMachineItem getNextItemType() const { return next_; }
    void setNextItemType(SlotMachineItem item) { next_ = item; }
    SlotMachineItem getPreviousItemType() const { return previous_; }
    void setPreviousItemType(SlotMachineItem item) { previous_ = item; }

    void print() const;

private:
    FruitModel() = default;

    SlotMachineItem current_ = APPLE;
    SlotMachineItem next_ = APPLE;
    SlotMachineItem previous_ = APPLE;
};
