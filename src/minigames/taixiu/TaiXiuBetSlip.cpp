#include "minigames/taixiu/TaiXiuBetSlip.h"

#include <algorithm>
#include <limits>

#include "Utils/SaturatingMoney.h"

namespace {

// Keeps the entries not marked, in order, in one pass: taking many stakes costs no more than
// looking at them once.
template <class Entries>
void eraseMarked(Entries& entries, const std::vector<bool>& marked, size_t firstMark) {
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!marked[firstMark + i]) entries[kept++] = entries[i];
    }
    entries.resize(kept);
}

}  // namespace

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
    if (ownTai <= 0 && ownXiu <= 0) {
        // The answer to the one request out, taking nothing: the amount is the player's again.
        if (isOnlyStakeAnswerable(connection)) {
            putBackInFlight();
            answer.answersInFlight = true;
        }
        return answer;
    }
    answer.olderOnTai = !confirmGrowth(kTaiXiuStatus_Tai, ownTai, connection, answer);
    answer.olderOnXiu = !confirmGrowth(kTaiXiuStatus_Xiu, ownXiu, connection, answer);
    return answer;
}

void TaiXiuBetSlip::noteListed(int64_t tai, int64_t xiu) {
    list(kTaiXiuStatus_Tai, tai);
    list(kTaiXiuStatus_Xiu, xiu);
}

void TaiXiuBetSlip::noteListedOn(TaiXiuStatus side, int64_t own) { list(side, own); }

void TaiXiuBetSlip::list(TaiXiuStatus side, int64_t own) { listed_[sideIndex(side)] = std::max<int64_t>(own, 0); }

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

// Books the stakes out on the side that the growth over what is known makes: the one stake out by a
// growth of at least its amount (more when another device staked too), several by the amounts that
// make it. A growth that books nothing of the stakes out there is no newer word: a late answer after
// a balancing would otherwise swallow the growth the stake in flight makes. False when the answer is
// older than what is known there.
bool TaiXiuBetSlip::confirmGrowth(TaiXiuStatus side, int64_t own, int connection, Answer& answer) {
    // No own bet is below 0; both at least 0, the difference fits.
    const int64_t listing = std::max<int64_t>(own, 0);
    if (listing < listed(side)) return false;
    const int64_t growth = listing - listed(side);
    if (growth == 0) return true;
    const std::vector<size_t> found = candidates(side, connection);
    const std::vector<size_t> picked = pick(found, growth);
    take(picked, answer);
    if (found.empty() || !picked.empty()) list(side, listing);
    return true;
}

// Positions below unanswered_.size() are unanswered stakes, the rest amounts put back; in the order
// they went out (amounts are put back only while nothing newer is out).
std::vector<size_t> TaiXiuBetSlip::candidates(TaiXiuStatus side, int connection) const {
    std::vector<size_t> found;
    auto answerable = [side, connection](const Stake& stake) {
        return stake.side == side && stake.connection == connection;
    };
    for (size_t i = 0; i < unanswered_.size(); ++i) {
        if (answerable(unanswered_[i])) found.push_back(i);
    }
    for (size_t i = 0; i < putBack_.size(); ++i) {
        if (answerable(putBack_[i].stake)) found.push_back(unanswered_.size() + i);
    }
    return found;
}

// One stake of the growth's amount, the one in flight first, then the oldest; else a run of stakes
// in the order they went out (the order the server takes them in) that makes the growth; only where
// nothing makes it exactly, what fits in it, in the same order as the first. Each pass is linear in
// the number of stakes out: a search of every combination would not end with a few dozen.
std::vector<size_t> TaiXiuBetSlip::pick(const std::vector<size_t>& candidates, int64_t growth) const {
    const std::vector<size_t> ordered = inFlightFirst(candidates);
    auto exact = std::find_if(ordered.begin(), ordered.end(),
                              [this, growth](size_t candidate) { return candidateStake(candidate).amount == growth; });
    if (exact != ordered.end()) return {*exact};
    std::vector<size_t> run = runOf(candidates, growth);
    if (!run.empty()) return run;
    std::vector<size_t> picked;
    int64_t left = growth;
    for (size_t candidate : ordered) {
        if (candidateStake(candidate).amount > left) continue;
        left -= candidateStake(candidate).amount;
        picked.push_back(candidate);
    }
    return picked;
}

std::vector<size_t> TaiXiuBetSlip::inFlightFirst(std::vector<size_t> candidates) const {
    if (!candidates.empty() && candidateStake(candidates.back()).inFlight) {
        std::rotate(candidates.rbegin(), candidates.rbegin() + 1, candidates.rend());
    }
    return candidates;
}

// A sliding window: every stake is positive, so the sum only grows at its end and shrinks at its start.
std::vector<size_t> TaiXiuBetSlip::runOf(const std::vector<size_t>& candidates, int64_t growth) const {
    size_t first = 0;
    int64_t sum = 0;
    for (size_t last = 0; last < candidates.size(); ++last) {
        sum = SaturatingMoney::add(sum, candidateStake(candidates[last]).amount);
        while (sum > growth && first <= last) sum -= candidateStake(candidates[first++]).amount;
        if (sum == growth && first <= last)
            return {candidates.begin() + static_cast<long>(first), candidates.begin() + static_cast<long>(last) + 1};
    }
    return {};
}

TaiXiuBetSlip::Stake& TaiXiuBetSlip::candidateStake(size_t candidate) {
    return candidate < unanswered_.size() ? unanswered_[candidate] : putBack_[candidate - unanswered_.size()].stake;
}

const TaiXiuBetSlip::Stake& TaiXiuBetSlip::candidateStake(size_t candidate) const {
    return candidate < unanswered_.size() ? unanswered_[candidate] : putBack_[candidate - unanswered_.size()].stake;
}

void TaiXiuBetSlip::take(const std::vector<size_t>& picked, Answer& answer) {
    std::vector<bool> marked(unanswered_.size() + putBack_.size(), false);
    for (size_t candidate : picked) {
        const Stake& stake = candidateStake(candidate);
        if (candidate >= unanswered_.size()) {
            prepared_ -= std::min(prepared_, putBack_[candidate - unanswered_.size()].offered);
        }
        if (stake.inFlight) answer.answersInFlight = true;
        answer.confirmed.push_back(stake);
        marked[candidate] = true;
    }
    const size_t firstPutBack = unanswered_.size();
    eraseMarked(unanswered_, marked, 0);
    eraseMarked(putBack_, marked, firstPutBack);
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
    std::fill(std::begin(listed_), std::end(listed_), 0);
}

int64_t TaiXiuBetSlip::shown() const {
    return isAwaiting() ? SaturatingMoney::add(prepared_, unanswered_.back().amount) : prepared_;
}
