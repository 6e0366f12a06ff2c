#include "minigames/taixiu/TaiXiuBetSlip.h"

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

int64_t TaiXiuBetSlip::send() {
    outgoing_ = total();
    prepared_ = 0;
    return outgoing_;
}

int64_t TaiXiuBetSlip::confirm() {
    const int64_t confirmed = outgoing_;
    outgoing_ = 0;
    return confirmed;
}

void TaiXiuBetSlip::clear() {
    outgoing_ = 0;
    prepared_ = 0;
}

int64_t TaiXiuBetSlip::total() const { return SaturatingMoney::add(outgoing_, prepared_); }
