#pragma once

#include <string>

// Hears a lottery form: an error to show, or a bet to confirm.
class ConfirmBuyLotteryDelegate {
public:
    virtual void afterDialogError(std::string text) = 0;
    virtual void afterConfirmBuyLottery(std::string number, long long amount) = 0;

protected:
    ~ConfirmBuyLotteryDelegate() = default;
};
