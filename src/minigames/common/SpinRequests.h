#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "Utils/ActionLock.h"
#include "data.pb.h"

struct LoggedInPlayer;

// A spin area's requests: one out at a time under a lock, and every request still unanswered kept,
// in the order they went, with what it staked. They belong to the session, not to a screen, so an
// answer that comes as its screen goes, or after, still finds its request. An answer is matched to
// its request by what it names, never by what a screen shows now, and frees the lock only when it
// answers the request that holds it. A request given up (its time-out, a server notice) stays
// unanswered, since its answer may still come; an error of the area's own controller (a failed
// connection) refuses the request it interrupts; a lost connection, a log-out or another account's
// log-in ends them all. The answers of one connection come in the order of their requests, so an
// answer taken by a request forgets the given-up requests of its money type sent before it: a repeat
// of it meets no request.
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
    // Matches an answer to its request, then runs `post`, during which a screen that shows the answer
    // takes it (take). The request no screen took is returned: its wins are the caller's to land.
    // The answer carries no request id, so its money type decides: the one it names, or where it
    // names none the oldest unanswered request's. The request out under the lock takes it when it is
    // of that type (its controls free); otherwise the oldest given-up request of that type (the lock
    // stays). No request, and logged, when none is of that type: a repeated answer, or the late
    // answer of a refused or forgotten request, counts nothing.
    std::optional<Spin> offer(std::optional<MoneyType> named, const std::function<void()>& post);
    // The request of the answer being offered, once: empty when it matched none or is taken already.
    std::optional<Spin> take();
    // A lost connection, a log-out or another account's log-in ends every request.
    void end(const char* why);
    // Ends the requests on a taken log-in of another account.
    void hearLogInTaken(const LoggedInPlayer& player);
    // Called when the request out is given up: refused, lost, timed out or ended. One screen hears it,
    // the one that set it last; its owner's leaving clears it only while it is still that owner's.
    void setOnGivenUp(const void* owner, std::function<void()> onGivenUp);
    void forgetOnGivenUp(const void* owner);

private:
    std::optional<Spin> match(std::optional<MoneyType> named);
    void givenUp();
    std::deque<Spin>::iterator taker(MoneyType moneyType);
    // Forgets the requests of `taken`'s money type sent before it: their answers came before its own.
    void forgetEarlier(const Spin& taken);
    // False when the request is no longer unanswered.
    bool remove(int id);
    static int playerNow();

    ActionLock lock_;
    std::deque<Spin> unanswered_;
    int nextId_ = 1;
    int lockedId_ = 0;
    // The account the unanswered requests were sent for.
    int player_ = 0;
    std::optional<Spin> offered_;
    const void* givenUpOwner_ = nullptr;
    std::function<void()> onGivenUp_;
};
