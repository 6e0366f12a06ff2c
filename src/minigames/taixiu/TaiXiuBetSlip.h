#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "minigames/taixiu/TaiXiuStatus.h"

// The player's Tài Xỉu stakes of one round. What the player prepares goes out with a press as one
// stake on the side chosen then, and from that moment it is "sent, unanswered": it never goes out
// again, and an answer naming its side confirms it once. The stake of the request still awaited is
// the one in flight: a refusal puts it back among the prepared amount, every other way out leaves
// it unanswered on its side. Sums stop at the 64-bit limits instead of wrapping. Node-free.
class TaiXiuBetSlip {
public:
    struct Stake {
        TaiXiuStatus side = kTaiXiuStatus_None;
        int64_t amount = 0;
        bool inFlight = false;
    };

    // A typed amount: its leading digits ("-500" and "abc" give 0), the largest value when they
    // go beyond the 64-bit range.
    static int64_t readTyped(const std::string& text);

    void add(int64_t amount);
    void replacePrepared(int64_t amount) { prepared_ = amount; }
    void clearPrepared() { prepared_ = 0; }
    int64_t prepared() const { return prepared_; }

    // The prepared amount goes out on `side` (Tài or Xỉu) as the stake in flight; returns it.
    int64_t send(TaiXiuStatus side);
    // The request in flight is no longer awaited; its stake stays unanswered on its side.
    void stopAwaiting();
    // The request in flight was refused: its stake goes back among the prepared amount.
    void takeBack();
    // An answer listing the player's own bets of the round confirms the oldest unanswered stake on
    // a side it names (a positive own bet there); an answer naming no such side confirms nothing.
    std::optional<Stake> confirm(int64_t ownTai, int64_t ownXiu);
    bool isAwaiting() const;
    bool hasUnansweredOn(TaiXiuStatus side) const;
    // The round is over: its stakes and the prepared amount go.
    void clear();

    // What the amount box shows: the prepared amount and the stake still awaited.
    int64_t shown() const;

private:
    std::deque<Stake> unanswered_;
    int64_t prepared_ = 0;
};
