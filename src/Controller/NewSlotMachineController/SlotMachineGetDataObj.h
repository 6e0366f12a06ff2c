#pragma once

#include <cstdint>
#include <vector>

#include "Controller/MyObj.h"
#include "Controller/NewSlotMachineController/SlotMachineMoneyObj.h"
#include "engine/RefVector.h"
#include "slotmachine.pb.h"

// The slot machine's game data: the symbols, the animation times and one bet level per entry of the
// server's parallel money-type, bet and jackpot lists.
class SlotMachineGetDataObj : public MyObj {
public:
    // From a SlotMachineGetDataMessage; one reference, held by the caller.
    static SlotMachineGetDataObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual std::vector<SlotMachineItem> getListSlotMachineItem() const { return listSlotMachineItem_; }
    virtual void setListSlotMachineItem(const std::vector<SlotMachineItem>& items) { listSlotMachineItem_ = items; }
    virtual int32_t getMinTimeAnimation() const { return minTimeAnimation_; }
    virtual void setMinTimeAnimation(int32_t time) { minTimeAnimation_ = time; }
    virtual int32_t getMaxTimeAnimation() const { return maxTimeAnimation_; }
    virtual void setMaxTimeAnimation(int32_t time) { maxTimeAnimation_ = time; }
    virtual std::vector<SlotMachineMoneyObj*> getListMoneyObj() const { return listMoneyObj_.items(); }
    virtual void setListMoneyObj(const engine::RefVector<SlotMachineMoneyObj>& levels) { listMoneyObj_ = levels; }

    // The bets per line of every level of that money type, in list order.
    std::vector<int64_t> getListBetMoney(MoneyType moneyType) const;
    // The jackpot of the first level of that money type and bet; 0 when there is none.
    int64_t getCurrentJackpot(MoneyType moneyType, int64_t bet) const;
    // The jackpot of the first level of that money type; 0 when there is none.
    int64_t getCurrentJackpotDefault(MoneyType moneyType) const;

protected:
    SlotMachineGetDataObj() = default;

private:
    std::vector<SlotMachineItem> listSlotMachineItem_;
    int32_t minTimeAnimation_ = 0;
    int32_t maxTimeAnimation_ = 0;
    engine::RefVector<SlotMachineMoneyObj> listMoneyObj_;
};
