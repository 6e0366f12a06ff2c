#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "minigames/taixiu/TaiXiuStatus.h"

// The player's Tài Xỉu stakes of one round. What the player prepares goes out with a press as one
// stake on the side chosen then, and from that moment it is "sent, unanswered": it never goes out
// again. The stake of the request still awaited is the one in flight; every way out but its answer
// leaves it unanswered on its side. Answers name no stake, only the player's own bets of the round,
// so an answer books stakes by what its own bet on a side grew over what is known there: the round
// data and a balancing set that, a bet answer raises it, and only a balancing lowers it within the
// round (a periodic update may count a stake before its answer comes, so updates are no word here).
// An answer listing less on a side than is known is older than the last word there. A stake sent on
// a connection since lost is never answered: it keeps its side but no answer books it. Sums stop at
// the 64-bit limits instead of wrapping. Node-free.
class TaiXiuBetSlip {
public:
    struct Stake {
        TaiXiuStatus side = kTaiXiuStatus_None;
        int64_t amount = 0;
        bool inFlight = false;
        // The connection it went out on (NewTaiXiuController::connectionNumber).
        int connection = 0;
    };
    // What one bet answer did.
    struct Answer {
        std::vector<Stake> confirmed;
        // The request awaited has its answer: its stake confirmed, or, listing no own bet at all,
        // not taken (its amount is back among the prepared amount).
        bool answersInFlight = false;
        // It lists less on the side than is known there: older than the last word, it changed
        // nothing on that side.
        bool olderOnTai = false;
        bool olderOnXiu = false;
        bool isOlder() const { return olderOnTai || olderOnXiu; }
    };

    // A typed amount: its leading digits ("-500" and "abc" give 0), the largest value when they
    // go beyond the 64-bit range.
    static int64_t readTyped(const std::string& text);

    void add(int64_t amount);
    void replacePrepared(int64_t amount);
    void clearPrepared();
    int64_t prepared() const { return prepared_; }

    // The prepared amount goes out on `side` (Tài or Xỉu) as the stake in flight; returns it.
    int64_t send(TaiXiuStatus side, int connection);
    // The request in flight is no longer awaited; its stake stays unanswered on its side.
    void stopAwaiting();
    // A bet answer on `connection` listing the player's own bets of the round.
    Answer answer(int64_t ownTai, int64_t ownXiu, int connection);
    // The own bets of the round as the round data lists them.
    void noteListed(int64_t tai, int64_t xiu);
    // The own bet a balancing leaves on `side`.
    void noteListedOn(TaiXiuStatus side, int64_t own);
    bool isAwaiting() const;
    bool hasUnansweredOn(TaiXiuStatus side) const;
    // What is known of the own bet on `side` this round.
    int64_t listed(TaiXiuStatus side) const { return listed_[sideIndex(side)]; }
    // The round is over, or another account bets: its stakes, what is known of its own bets and the
    // prepared amount go.
    void clear();

    // What the amount box shows: the prepared amount and the stake still awaited.
    int64_t shown() const;

private:
    // An amount an answer did not take, offered again; should a later answer take it after all,
    // it is confirmed and leaves the prepared amount (as far as it is still there).
    struct PutBack {
        Stake stake;
        int64_t offered = 0;
    };

    static int sideIndex(TaiXiuStatus side) { return side == kTaiXiuStatus_Tai ? 0 : 1; }
    bool isOnlyStakeAnswerable(int connection) const;
    void putBackInFlight();
    bool confirmGrowth(TaiXiuStatus side, int64_t own, int connection, Answer& answer);
    void list(TaiXiuStatus side, int64_t own);
    std::vector<size_t> candidates(TaiXiuStatus side, int connection) const;
    std::vector<size_t> pick(const std::vector<size_t>& candidates, int64_t growth) const;
    std::vector<size_t> inFlightFirst(std::vector<size_t> candidates) const;
    std::vector<size_t> runOf(const std::vector<size_t>& candidates, int64_t growth) const;
    Stake& candidateStake(size_t candidate);
    const Stake& candidateStake(size_t candidate) const;
    void take(const std::vector<size_t>& picked, Answer& answer);

    std::deque<Stake> unanswered_;
    std::vector<PutBack> putBack_;
    int64_t prepared_ = 0;
    int64_t listed_[2] = {0, 0};
};
