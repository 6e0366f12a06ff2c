#include "minigames/taixiu/TaiXiuBetSlip.h"

#include <algorithm>
#include <limits>

#include "Utils/SaturatingMoney.h"

int64_t TaiXiuBetSlip::readTyped(const std::string& text) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t amount = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        const int digit = c - '0';
        if (amount > (kMax - digit) / 10) return kMax;
        amount = amount * 10 + digit;
    }
    return amount;
}

void TaiXiuBetSlip::add(int64_t amount) { prepared_ = SaturatingMoney::add(prepared_, amount); }

int64_t TaiXiuBetSlip::send(TaiXiuStatus side) {
    stopAwaiting();
    const int64_t amount = prepared_;
    unanswered_.push_back(Stake{side, amount, true});
    prepared_ = 0;
    return amount;
}

void TaiXiuBetSlip::stopAwaiting() {
    if (isAwaiting()) unanswered_.back().inFlight = false;
}

void TaiXiuBetSlip::takeBack() {
    if (!isAwaiting()) return;
    add(unanswered_.back().amount);
    unanswered_.pop_back();
}

std::optional<TaiXiuBetSlip::Stake> TaiXiuBetSlip::confirm(int64_t ownTai, int64_t ownXiu) {
    auto named = std::find_if(unanswered_.begin(), unanswered_.end(), [ownTai, ownXiu](const Stake& stake) {
        return (stake.side == kTaiXiuStatus_Tai && ownTai > 0) || (stake.side == kTaiXiuStatus_Xiu && ownXiu > 0);
    });
    if (named == unanswered_.end()) return std::nullopt;
    const Stake confirmed = *named;
    unanswered_.erase(named);
    return confirmed;
}

bool TaiXiuBetSlip::isAwaiting() const { return !unanswered_.empty() && unanswered_.back().inFlight; }

bool TaiXiuBetSlip::hasUnansweredOn(TaiXiuStatus side) const {
    return std::any_of(unanswered_.begin(), unanswered_.end(),
                       [side](const Stake& stake) { return stake.side == side; });
}

void TaiXiuBetSlip::clear() {
    unanswered_.clear();
    prepared_ = 0;
}

int64_t TaiXiuBetSlip::shown() const {
    return isAwaiting() ? SaturatingMoney::add(prepared_, unanswered_.back().amount) : prepared_;
}
