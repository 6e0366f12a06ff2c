#pragma once

#include <vector>

#include "Controller/MyObj.h"
#include "Controller/NewSlotMachineController/SlotMachineResultItem.h"
#include "engine/RefVector.h"
#include "slotmachine.pb.h"

// One spin answer: the paid spin first, then every free spin it won, and the symbols behind the
// bonus game's fruits (empty when the spin opened no bonus game).
class SlotMachineResultObj : public MyObj {
public:
    // From a SlotMachineResultMessage; one reference, held by the caller.
    static SlotMachineResultObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual std::vector<SlotMachineResultItem*> getListResultItem() const { return listResultItem_.items(); }
    virtual void setListResultItem(const engine::RefVector<SlotMachineResultItem>& spins) { listResultItem_ = spins; }
    virtual std::vector<SlotMachineItem> getListMiniGame() const { return listMiniGame_; }
    virtual void setListMiniGame(const std::vector<SlotMachineItem>& items) { listMiniGame_ = items; }

    // The spin on show; null when the answer held none.
    SlotMachineResultItem* getGameResult() const { return listResultItem_.front(); }
    // The spins still to show, the one on show included.
    int getNumberFreeGame() const { return static_cast<int>(listResultItem_.size()); }
    // Drops the spin on show.
    void removeResultGameItem();

protected:
    SlotMachineResultObj() = default;

private:
    engine::RefVector<SlotMachineResultItem> listResultItem_;
    std::vector<SlotMachineItem> listMiniGame_;
};
