#pragma once

#include <cstdint>

#include "Controller/MyObj.h"
#include "data.pb.h"

// A jackpot update of the slot machine or of Mini Poker, with the number of players on the game.
class SlotMachineUpdateJackpotObj : public MyObj {
public:
    // From a SlotMachineUpdateJackpotMessage; one reference, held by the caller.
    static SlotMachineUpdateJackpotObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType moneyType) { moneyType_ = moneyType; }
    virtual int64_t getBetMoney() const { return betMoney_; }
    virtual void setBetMoney(int64_t bet) { betMoney_ = bet; }
    virtual int64_t getCurrentJackpot() const { return currentJackpot_; }
    virtual void setCurrentJackpot(int64_t jackpot) { currentJackpot_ = jackpot; }
    virtual int32_t getCCU() const { return ccu_; }
    virtual void setCCU(int32_t players) { ccu_ = players; }

protected:
    SlotMachineUpdateJackpotObj() = default;

private:
    MoneyType moneyType_ = FREE_MONEY;
    int64_t betMoney_ = 0;
    int64_t currentJackpot_ = 0;
    int32_t ccu_ = 0;
};
