/*
 * Builds and logs one stake level. It has no parse step: the three values are given to create
 * directly, already picked from the server's lists by the caller, and are stored unchecked.
 */
#include "Controller/NewSlotMachineController/SlotMachineMoneyObj.h"

#include "engine/Log.h"

SlotMachineMoneyObj* SlotMachineMoneyObj::create(MoneyType moneyType, int64_t betMoney, int64_t currentJackpot) {
    auto* level = new SlotMachineMoneyObj();
    level->setMoneyType(moneyType);
    level->setBetMoney(betMoney);
    level->setCurrentJackpot(currentJackpot);
    return level;
}

void SlotMachineMoneyObj::print() const {
    engine::Log::format("SlotMachineMoneyObj , money_type : %d , bet_money : %lld , current_jackpot : %lld",
                        static_cast<int>(moneyType_), static_cast<long long>(betMoney_),
                        static_cast<long long>(currentJackpot_));
}
