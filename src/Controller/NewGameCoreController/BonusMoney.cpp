/*
 * Creates the short-lived money change of a seat, with its remaining time starting at the full
 * display time.
 */
#include "Controller/NewGameCoreController/BonusMoney.h"

BonusMoney* BonusMoney::create(int seat, long long money, const std::string& desc) {
    auto* bonus = new BonusMoney();
    bonus->setSeat(seat);
    bonus->setMoney(money);
    bonus->setDesc(desc);
    bonus->setTimeRemain(getTimeMoney());
    bonus->autorelease();
    return bonus;
}

float BonusMoney::getTimeMoney() { return 2.0f; }
