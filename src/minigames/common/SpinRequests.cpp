/*
 * Pairs arriving answers with the spin requests they belong to and drops those that fit none,
 * while a lock lets one request at a time be sent. Losing the lock does not by itself end a
 * request: it stays in unanswered_, in sending order with rising ids, so a late answer can still
 * be paired with its bet. It leaves when answered, refused, overtaken by the answer to a later
 * request of its money type, or on disconnection.
 */
#include "minigames/common/SpinRequests.h"

#include <algorithm>

#include "Controller/NotificationCodes.h"
#include "engine/Log.h"

// The answer releases the lock itself, so the lock's own ways out are the ways a request is given up.
SpinRequests::SpinRequests(float timeoutSeconds) : lock_({}, timeoutSeconds) {
    lock_.setOnRelease([this] { givenUp(); });
}

bool SpinRequests::send(MoneyType moneyType, int64_t bet) {
    if (!lock_.acquire()) return false;
    lockedId_ = nextId_++;
    unanswered_.push_back({lockedId_, moneyType, bet});
    return true;
}

std::optional<SpinRequests::Spin> SpinRequests::answer(std::optional<MoneyType> named) {
    // An answer that names no type is taken to have the oldest request's type; the empty case is
    // split off first because front() needs an element.
    const auto match = unanswered_.empty() ? unanswered_.end() : taker(named ? *named : unanswered_.front().moneyType);
    if (match == unanswered_.end()) {
        engine::Log::write("SpinRequests: an answer that no unanswered request matches; dropped");
        return std::nullopt;
    }
    // Copied because erase() invalidates the iterator.
    const Spin spin = *match;
    unanswered_.erase(match);
    forgetEarlier(spin);
    if (spin.id == lockedId_ && lock_.isHeld()) {
        lock_.release();
    } else {
        engine::Log::format("SpinRequests: the late answer of request %d; the lock stays as it is", spin.id);
    }
    return spin;
}

std::deque<SpinRequests::Spin>::iterator SpinRequests::taker(MoneyType moneyType) {
    const auto locked = std::find_if(unanswered_.begin(), unanswered_.end(),
                                     [this](const Spin& spin) { return spin.id == lockedId_ && lock_.isHeld(); });
    // With requests 1 and 2 of one type and 2 holding the lock, an answer goes to 2; once the lock
    // is free it goes to 1.
    if (locked != unanswered_.end() && locked->moneyType == moneyType) return locked;
    return std::find_if(unanswered_.begin(), unanswered_.end(),
                        [moneyType](const Spin& spin) { return spin.moneyType == moneyType; });
}

void SpinRequests::forgetEarlier(const Spin& taken) {
    const auto forgotten = std::remove_if(unanswered_.begin(), unanswered_.end(), [&taken](const Spin& spin) {
        // When request 5 is answered, an unanswered 3 of the same type goes and a 4 of another
        // type stays.
        return spin.id < taken.id && spin.moneyType == taken.moneyType;
    });
    if (forgotten == unanswered_.end()) return;
    engine::Log::format("SpinRequests: request %d's answer came; %td given-up request(s) before it forgotten", taken.id,
                        unanswered_.end() - forgotten);
    unanswered_.erase(forgotten, unanswered_.end());
}

void SpinRequests::hear(int code) {
    // Until a new request is sent, any answer is then dropped. The lock is not touched here.
    if (code == kNewNotify_Disconnected) unanswered_.clear();
}

void SpinRequests::givenUp() {
    // Only a refusal removes the request here; after another kind of release it waits for its late
    // answer. remove() returns false if a disconnection has already cleared it.
    if (lock_.lastFreedBy() == kNewNotify_ShowError && remove(lockedId_)) {
        engine::Log::format("SpinRequests: request %d refused; no answer will follow", lockedId_);
    }
    if (onGivenUp_) onGivenUp_();
}

bool SpinRequests::remove(int id) {
    const auto match =
        std::find_if(unanswered_.begin(), unanswered_.end(), [id](const Spin& spin) { return spin.id == id; });
    if (match == unanswered_.end()) return false;
    unanswered_.erase(match);
    return true;
}
