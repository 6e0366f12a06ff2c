#pragma once

#include <functional>
#include <vector>

#include "Utils/PassSafeList.h"

class Controller;

// One intention's lock (a play, a bet, a spin, a pick, a buy, a join): taken when its request goes
// out, so a second press sends nothing, and freed by the first way out: one of its answer codes, one
// of its refusals (by default a server error or notice, 11116 or 11121), a lost connection (11114),
// its own time-out on the engine's clock, or the adopter's release (the next turn, the end of a
// hand). Adopters hold it as a member; every live lock hears each code at Controller::notification.
//
// The protocol names no request, so a code frees only the waits it can answer: an error (11116), a
// dropped answer (11299) or an answer code counts only from the lock's area, the controller its
// request went to (a lock naming no area hears answer codes from every controller and errors from
// none); a server notice (11121) names no request and frees every lock listing it; a failed
// connection, which every controller reports, frees them all. Node-free; engine's thread only.
class ActionLock {
public:
    // The refusals that end a lock whose request the server may refuse by notice (a spin, a pick, a
    // bet, a join, a table's action).
    static const std::vector<int>& serverRefusals();

    // A request the server never answers (a store purchase) names no refusal: a banner or toast
    // between two taps must not let the second one through.
    ActionLock(std::vector<int> answerCodes, float timeoutSeconds, std::vector<int> refusalCodes = serverRefusals());
    ~ActionLock();
    ActionLock(const ActionLock&) = delete;
    ActionLock& operator=(const ActionLock&) = delete;

    // Takes the lock and returns true when it was free; returns false and changes nothing while it
    // is held. Take it only when the request really goes out: a press that sends nothing locks
    // nothing.
    bool acquire();
    bool isHeld() const { return held_; }
    // Frees it now; the release hook is not called (the adopter knows).
    void release();

    void setAnswerCodes(std::vector<int> answerCodes) { answerCodes_ = std::move(answerCodes); }
    void setRefusalCodes(std::vector<int> refusalCodes) { refusalCodes_ = std::move(refusalCodes); }
    // The controller whose errors, dropped answers and answer codes free the lock.
    void setArea(const Controller* area) { area_ = area; }
    // For the next acquire: one lock may guard waits of different lengths (the spinner's).
    void setTimeoutSeconds(float timeoutSeconds) { timeoutSeconds_ = timeoutSeconds; }
    // A reconnect's wait begins with a lost connection, which every controller reports in turn.
    void setFreedByLostConnection(bool freed) { freedByLostConnection_ = freed; }
    // Called each time the lock frees itself (an answer, a refusal, a lost connection, the
    // time-out), after it is free, so the hook may take it again.
    void setOnRelease(std::function<void()> onRelease) { onRelease_ = std::move(onRelease); }
    // What freed the lock the last time it freed itself: the code it heard, or kTimedOut.
    int lastFreedBy() const { return lastFreedBy_; }
    static constexpr int kTimedOut = 0;

    // The broadcast of a code `poster` posted: every held lock that it frees is freed. A null poster
    // is every controller at once (the connection's failure).
    static void hear(int code, const Controller* poster);

private:
    bool freedBy(int code, const Controller* poster) const;
    void freeItself(int code);
    static PassSafeList<ActionLock>& liveLocks();

    std::vector<int> answerCodes_;
    std::vector<int> refusalCodes_;
    const Controller* area_ = nullptr;
    float timeoutSeconds_;
    std::function<void()> onRelease_;
    bool freedByLostConnection_ = true;
    bool held_ = false;
    int lastFreedBy_ = kTimedOut;
};
