#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "Utils/ActionLock.h"
#include "data.pb.h"

// A slot screen's spin requests: one out at a time under a lock, and every request still unanswered
// kept, in the order they went, with what it staked. An answer is matched to its request by what it
// names, never by what the screen shows now, and frees the lock only when it answers the request
// that holds it. A request given up (its time-out, a server notice) stays unanswered, since its
// answer may still come; an error of the screen's own controller (a failed connection) refuses the
// request it interrupts; a lost connection ends them all. The answers of one connection come in
// the order of their requests, so an answer taken by a request forgets the given-up requests of its
// money type sent before it: a repeat of it meets no request.
class SpinRequests {
public:
    struct Spin {
        int id = 0;
        MoneyType moneyType = FREE_MONEY;
        int64_t bet = 0;
    };

    explicit SpinRequests(float timeoutSeconds);
    // The controller the spins go to: only its errors refuse one.
    void setArea(const Controller* area) { lock_.setArea(area); }

    // Takes the lock and records the request; false, recording nothing, while one is out.
    bool send(MoneyType moneyType, int64_t bet);
    bool isOut() const { return lock_.isHeld(); }
    // Takes out the request an answer belongs to. The answer carries no request id, so its money
    // type decides: the one it names, or where it names none the oldest unanswered request's. The
    // request out under the lock takes it when it is of that type (its controls free); otherwise
    // the oldest given-up request of that type (the lock stays). Empty, and logged, when none is
    // of that type: a repeated answer, or the late answer of a refused or forgotten request, counts
    // nothing.
    std::optional<Spin> answer(std::optional<MoneyType> named);
    // The codes the screen hears, after the lock has heard them.
    void hear(int code);
    // Called when the request out is given up: refused, lost or timed out.
    void setOnGivenUp(std::function<void()> onGivenUp) { onGivenUp_ = std::move(onGivenUp); }

private:
    void givenUp();
    std::deque<Spin>::iterator taker(MoneyType moneyType);
    // Forgets the requests of `taken`'s money type sent before it: their answers came before its own.
    void forgetEarlier(const Spin& taken);
    // False when the request is no longer unanswered.
    bool remove(int id);

    ActionLock lock_;
    std::deque<Spin> unanswered_;
    int nextId_ = 1;
    int lockedId_ = 0;
    std::function<void()> onGivenUp_;
};
