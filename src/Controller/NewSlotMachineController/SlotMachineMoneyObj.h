#pragma once

#include <cstdint>

#include "data.pb.h"
#include "engine/Ref.h"

// One bet level of the slot machine: a money type, the bet per line and that level's jackpot.
class SlotMachineMoneyObj : public engine::Ref {
public:
    // One reference, held by the caller.
    static SlotMachineMoneyObj* create(MoneyType moneyType, int64_t betMoney, int64_t currentJackpot);

    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType moneyType) { moneyType_ = moneyType; }
    virtual int64_t getBetMoney() const { return betMoney_; }
    virtual void setBetMoney(int64_t betMoney) { betMoney_ = betMoney; }
    virtual int64_t getCurrentJackpot() const { return currentJackpot_; }
    virtual void setCurrentJackpot(int64_t currentJackpot) { currentJackpot_ = currentJackpot; }

    void print() const;

private:
    SlotMachineMoneyObj() = default;

    MoneyType moneyType_ = FREE_MONEY;
    int64_t betMoney_ = 0;
    int64_t currentJackpot_ = 0;
};
