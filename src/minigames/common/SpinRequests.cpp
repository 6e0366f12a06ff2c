/*
 * Keeps the spin requests that have no answer yet and pairs incoming answers with them. send()
 * takes the lock and queues a request; offer() finds the request an answer belongs to, parks it in
 * offered_ while the callback runs, and returns it if take() did not claim it. Giving up a request
 * frees the lock but can leave the request queued, so the lock and the queue are tracked apart and
 * joined only by lockedId_.
 */
#include "minigames/common/SpinRequests.h"

#include <algorithm>

#include "Controller/LoggedInPlayer.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NotificationCodes.h"
#include "engine/Log.h"

// The answer releases the lock itself, so the lock's own ways out are the ways a request is given up.
SpinRequests::SpinRequests(float timeoutSeconds) : lock_({}, timeoutSeconds) {
    lock_.setOnRelease([this] { givenUp(); });
}

int SpinRequests::playerNow() {
    const PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    return me != nullptr ? me->getUserID() : 0;
}

bool SpinRequests::send(MoneyType moneyType, int64_t bet) {
    if (!lock_.acquire()) return false;
    // Ids only rise and requests join at the back, so a smaller id means sent earlier;
    // forgetEarlier() relies on this.
    lockedId_ = nextId_++;
    player_ = playerNow();
    unanswered_.push_back({lockedId_, moneyType, bet});
    return true;
}

std::optional<SpinRequests::Spin> SpinRequests::offer(std::optional<MoneyType> named,
                                                      const std::function<void()>& post) {
    offered_ = match(named);
    // Remembered before the callback, because take() empties offered_ and a taken answer would
    // then look like an unmatched one.
    const bool matched = offered_.has_value();
    post();
    std::optional<Spin> untaken = offered_;
    offered_.reset();
    if (untaken) {
        engine::Log::format("SpinRequests: no screen shows the answer of request %d; its wins land now", untaken->id);
    } else if (matched) {
        engine::Log::write("SpinRequests: the answer is taken by the screen on show");
    }
    return untaken;
}

std::optional<SpinRequests::Spin> SpinRequests::take() {
    std::optional<Spin> taken = offered_;
    offered_.reset();
    return taken;
}

std::optional<SpinRequests::Spin> SpinRequests::match(std::optional<MoneyType> named) {
    const auto match = unanswered_.empty() ? unanswered_.end() : taker(named ? *named : unanswered_.front().moneyType);
    if (match == unanswered_.end()) {
        engine::Log::write("SpinRequests: an answer that no unanswered request matches; dropped");
        return std::nullopt;
    }
    // Copied first, since erasing invalidates the iterator.
    const Spin spin = *match;
    unanswered_.erase(match);
    forgetEarlier(spin);
    // lockedId_ keeps its old value after a release, so the id alone does not prove that this
    // request still holds the lock.
    if (spin.id == lockedId_ && lock_.isHeld()) {
        lock_.release();
    } else {
        engine::Log::format("SpinRequests: the late answer of request %d; the lock stays as it is", spin.id);
    }
    return spin;
}

// With request 4 given up and request 5 holding the lock, both of one type, the answer goes to 5
// and forgetEarlier() then drops 4. Were 5 of another type, 4 would take it and 5 would keep the
// lock.
std::deque<SpinRequests::Spin>::iterator SpinRequests::taker(MoneyType moneyType) {
    const auto locked = std::find_if(unanswered_.begin(), unanswered_.end(),
                                     [this](const Spin& spin) { return spin.id == lockedId_ && lock_.isHeld(); });
    if (locked != unanswered_.end() && locked->moneyType == moneyType) return locked;
    return std::find_if(unanswered_.begin(), unanswered_.end(),
                        [moneyType](const Spin& spin) { return spin.moneyType == moneyType; });
}

void SpinRequests::forgetEarlier(const Spin& taken) {
    const auto forgotten = std::remove_if(unanswered_.begin(), unanswered_.end(), [&taken](const Spin& spin) {
        return spin.id < taken.id && spin.moneyType == taken.moneyType;
    });
    if (forgotten == unanswered_.end()) return;
    engine::Log::format("SpinRequests: request %d's answer came; %td given-up request(s) before it forgotten", taken.id,
                        unanswered_.end() - forgotten);
    unanswered_.erase(forgotten, unanswered_.end());
}

void SpinRequests::end(const char* why) {
    if (!unanswered_.empty()) {
        engine::Log::format("SpinRequests: %s ends %zu unanswered request(s)", why, unanswered_.size());
    }
    // Emptied before givenUp() runs, so remove() finds nothing there and the screen's callback
    // meets no old requests.
    unanswered_.clear();
    if (!lock_.isHeld()) return;
    lock_.release();
    givenUp();
}

void SpinRequests::hearLogInTaken(const LoggedInPlayer& player) {
    if (player.userId != player_) end("another account's log-in");
}

void SpinRequests::setOnGivenUp(const void* owner, std::function<void()> onGivenUp) {
    givenUpOwner_ = owner;
    onGivenUp_ = std::move(onGivenUp);
}

void SpinRequests::forgetOnGivenUp(const void* owner) {
    // A new screen may register before the old one leaves; the old one's call must not clear the
    // newer callback.
    if (owner != givenUpOwner_) return;
    givenUpOwner_ = nullptr;
    onGivenUp_ = nullptr;
}

void SpinRequests::givenUp() {
    // Only this notice drops the request; after any other release it stays queued for a late
    // answer.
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
