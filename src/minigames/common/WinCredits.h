#pragma once

#include <cstdint>
#include <deque>

#include "data.pb.h"

// The wins a mini-game screen credits itself, in the order they were shown: each lands once, as its
// label ends or all at once as the screen goes. The server keeps every balance, so a total it states
// after a win's answer already holds that win: such a win lands as nothing and only shows. A total is
// known to be later by its stated mark (NewLoginController::getTotalStatedMark), taken as the answer
// comes.
class WinCredits {
public:
    struct Credit {
        MoneyType moneyType = FREE_MONEY;
        int64_t win = 0;
        uint64_t answerMark = 0;
    };

    // The mark to keep with an answer of this money type taken now.
    static uint64_t markNow(MoneyType moneyType);
    // Lands one win not kept here.
    static void land(const Credit& credit);

    void add(const Credit& credit) { credits_.push_back(credit); }
    void landFirst();
    void landAll();
    bool empty() const { return credits_.empty(); }
    // The stored balance of this type once every win kept has landed.
    int64_t balanceToShow(MoneyType moneyType) const;

private:
    static bool heldByALaterTotal(const Credit& credit);

    std::deque<Credit> credits_;
};
