#include "minigames/taixiu/TaiXiuBetSlip.h"

#include <algorithm>
#include <functional>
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

void TaiXiuBetSlip::replacePrepared(int64_t amount) {
    clearPrepared();
    prepared_ = amount;
}

void TaiXiuBetSlip::clearPrepared() {
    prepared_ = 0;
    for (PutBack& back : putBack_) back.offered = 0;
}

int64_t TaiXiuBetSlip::send(TaiXiuStatus side, int connection) {
    stopAwaiting();
    const int64_t amount = prepared_;
    unanswered_.push_back(Stake{side, amount, true, connection});
    prepared_ = 0;
    // What was put back went out again with this stake; this stake's answer covers it.
    putBack_.clear();
    return amount;
}

void TaiXiuBetSlip::stopAwaiting() {
    if (isAwaiting()) unanswered_.back().inFlight = false;
}

TaiXiuBetSlip::Answer TaiXiuBetSlip::answer(int64_t ownTai, int64_t ownXiu, int connection) {
    Answer answer;
    if (ownTai <= 0 && ownXiu <= 0 && isOnlyStakeAnswerable(connection)) {
        // The answer to the one request out, taking nothing: the amount is the player's again.
        putBackInFlight();
        answer.answersInFlight = true;
    }
    confirmGrowth(kTaiXiuStatus_Tai, ownTai, connection, answer);
    confirmGrowth(kTaiXiuStatus_Xiu, ownXiu, connection, answer);
    return answer;
}

void TaiXiuBetSlip::noteListed(int64_t tai, int64_t xiu) {
    listed_[0] = tai;
    listed_[1] = xiu;
}

int64_t TaiXiuBetSlip::known(TaiXiuStatus side) const {
    return std::max(confirmed_[sideIndex(side)], listed_[sideIndex(side)]);
}

bool TaiXiuBetSlip::isOnlyStakeAnswerable(int connection) const {
    if (!isAwaiting() || unanswered_.back().connection != connection) return false;
    return std::none_of(unanswered_.begin(), unanswered_.end() - 1,
                        [connection](const Stake& stake) { return stake.connection == connection; });
}

void TaiXiuBetSlip::putBackInFlight() {
    Stake stake = unanswered_.back();
    unanswered_.pop_back();
    stake.inFlight = false;
    add(stake.amount);
    putBack_.push_back(PutBack{stake, stake.amount});
}

// An own bet grown by exactly one stake's amount confirms that stake; one grown otherwise (a lost
// answer, a stake the server took twice) confirms what fits in the growth. The stake in flight is
// looked at first, then the older ones oldest first, then the amounts put back.
void TaiXiuBetSlip::confirmGrowth(TaiXiuStatus side, int64_t own, int connection, Answer& answer) {
    int64_t growth = 0;
    if (SaturatingMoney::subtract(own, known(side), &growth) && growth > 0) {
        take(pick(candidates(side, connection), growth), answer);
    }
    listed_[sideIndex(side)] = own;
}

// Positions below unanswered_.size() are unanswered stakes, the rest amounts put back.
std::vector<size_t> TaiXiuBetSlip::candidates(TaiXiuStatus side, int connection) const {
    std::vector<size_t> found;
    auto answerable = [side, connection](const Stake& stake) {
        return stake.side == side && stake.connection == connection;
    };
    const size_t older = isAwaiting() ? unanswered_.size() - 1 : unanswered_.size();
    if (older < unanswered_.size() && answerable(unanswered_.back())) found.push_back(older);
    for (size_t i = 0; i < older; ++i) {
        if (answerable(unanswered_[i])) found.push_back(i);
    }
    for (size_t i = 0; i < putBack_.size(); ++i) {
        if (answerable(putBack_[i].stake)) found.push_back(unanswered_.size() + i);
    }
    return found;
}

std::vector<size_t> TaiXiuBetSlip::pick(const std::vector<size_t>& candidates, int64_t growth) const {
    auto exact = std::find_if(candidates.begin(), candidates.end(),
                              [this, growth](size_t candidate) { return candidateAmount(candidate) == growth; });
    if (exact != candidates.end()) return {*exact};
    std::vector<size_t> picked;
    int64_t left = growth;
    for (size_t candidate : candidates) {
        if (candidateAmount(candidate) > left) continue;
        left -= candidateAmount(candidate);
        picked.push_back(candidate);
    }
    return picked;
}

int64_t TaiXiuBetSlip::candidateAmount(size_t candidate) const {
    return candidate < unanswered_.size() ? unanswered_[candidate].amount
                                          : putBack_[candidate - unanswered_.size()].stake.amount;
}

void TaiXiuBetSlip::take(std::vector<size_t> picked, Answer& answer) {
    for (size_t candidate : picked) {
        const bool isPutBack = candidate >= unanswered_.size();
        const Stake stake = isPutBack ? putBack_[candidate - unanswered_.size()].stake : unanswered_[candidate];
        if (isPutBack) prepared_ -= std::min(prepared_, putBack_[candidate - unanswered_.size()].offered);
        confirmed_[sideIndex(stake.side)] = SaturatingMoney::add(confirmed_[sideIndex(stake.side)], stake.amount);
        if (stake.inFlight) answer.answersInFlight = true;
        answer.confirmed.push_back(stake);
    }
    // Erased from the back so that the positions still to erase stay valid.
    std::sort(picked.begin(), picked.end(), std::greater<>());
    for (size_t candidate : picked) {
        if (candidate >= unanswered_.size()) {
            putBack_.erase(putBack_.begin() + static_cast<long>(candidate - unanswered_.size()));
        } else {
            unanswered_.erase(unanswered_.begin() + static_cast<long>(candidate));
        }
    }
}

bool TaiXiuBetSlip::isAwaiting() const { return !unanswered_.empty() && unanswered_.back().inFlight; }

bool TaiXiuBetSlip::hasUnansweredOn(TaiXiuStatus side) const {
    return std::any_of(unanswered_.begin(), unanswered_.end(),
                       [side](const Stake& stake) { return stake.side == side; });
}

void TaiXiuBetSlip::clear() {
    unanswered_.clear();
    putBack_.clear();
    prepared_ = 0;
    std::fill(std::begin(confirmed_), std::end(confirmed_), 0);
    std::fill(std::begin(listed_), std::end(listed_), 0);
}

int64_t TaiXiuBetSlip::shown() const {
    return isAwaiting() ? SaturatingMoney::add(prepared_, unanswered_.back().amount) : prepared_;
}
