/*
 * Queues wins and pays them into the stored balance from the front, skipping those that a later
 * stated total covers. The mark kept in a credit is compared with the current one both at landing
 * and at display, so the two use the same test.
 */
#include "minigames/common/WinCredits.h"

#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/SaturatingMoney.h"
#include "engine/Log.h"

namespace {

// FREE_MONEY is one balance and every other money type shares the second.
bool sameBalance(MoneyType one, MoneyType other) { return (one == FREE_MONEY) == (other == FREE_MONEY); }

}  // namespace

uint64_t WinCredits::markNow(MoneyType moneyType) {
    return NewLoginController::getInstance()->getTotalStatedMark(moneyType);
}

bool WinCredits::heldByALaterTotal(const Credit& credit) { return markNow(credit.moneyType) > credit.answerMark; }

void WinCredits::land(const Credit& credit) {
    if (heldByALaterTotal(credit)) {
        engine::Log::format("WinCredits: a total stated since holds the win of %lld already",
                            static_cast<long long>(credit.win));
        return;
    }
    NewLoginController::getInstance()->setUserBonusMoney(credit.moneyType, credit.win);
}

void WinCredits::landFirst() {
    if (credits_.empty()) return;
    const Credit first = credits_.front();
    credits_.pop_front();
    land(first);
}

void WinCredits::landAll() {
    while (!credits_.empty()) landFirst();
}

int64_t WinCredits::balanceToShow(MoneyType moneyType) const {
    int64_t balance = NewLoginController::getInstance()->getUserMoney(moneyType);
    // With 100 stored and wins of 20 and 30 waiting, the 20 already held by a later total, this
    // gives 130.
    for (const Credit& credit : credits_) {
        if (sameBalance(credit.moneyType, moneyType) && !heldByALaterTotal(credit)) {
            balance = SaturatingMoney::add(balance, credit.win);
        }
    }
    return balance;
}
