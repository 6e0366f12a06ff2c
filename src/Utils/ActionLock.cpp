/*
 * Keeps locks that free themselves when a matching code is heard or their time runs out. Each lock
 * is in one shared list for its whole life; hear walks it, freedBy decides for each held lock, and
 * freeItself releases it and runs the hook.
 */
#include "Utils/ActionLock.h"

#include <algorithm>

#include "Controller/NotificationCodes.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {
const char* const kTimeoutKey = "action_lock_timeout";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}  // namespace

const std::vector<int>& ActionLock::serverRefusals() {
    static const std::vector<int> refusals{kNewNotify_ShowError, kNewNotify_ServerMessage};
    return refusals;
}

ActionLock::ActionLock(std::vector<int> answerCodes, float timeoutSeconds, std::vector<int> refusalCodes)
    : answerCodes_(std::move(answerCodes)), refusalCodes_(std::move(refusalCodes)), timeoutSeconds_(timeoutSeconds) {
    liveLocks().add(this);
}

ActionLock::~ActionLock() {
    // Cancels the timer, whose callback holds this pointer.
    release();
    liveLocks().remove(this);
}

bool ActionLock::acquire() {
    if (held_) return false;
    held_ = true;
    // The lock itself is the timer's target, so all locks can share one key without cancelling
    // each other.
    scheduler()->schedule([this](float) { freeItself(kTimedOut); }, this, 0.0f, 0, timeoutSeconds_, false, kTimeoutKey);
    return true;
}

void ActionLock::release() {
    if (!held_) return;
    held_ = false;
    scheduler()->unschedule(kTimeoutKey, this);
}

void ActionLock::hear(int code, const Controller* poster) {
    liveLocks().forEach([code, poster](ActionLock* lock) {
        // held_ is read when the walk reaches the lock, so one released by an earlier lock's hook
        // is skipped.
        if (lock->held_ && lock->freedBy(code, poster)) lock->freeItself(code);
    });
}

bool ActionLock::freedBy(int code, const Controller* poster) const {
    auto names = [code](const std::vector<int>& codes) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    // The flag alone decides here, even if the code is also in a list.
    if (code == kNewNotify_Disconnected) return freedByLostConnection_;
    const bool failedConnection = poster == nullptr && code == kNewNotify_ShowError;
    if (failedConnection) return true;
    if (code == kNewNotify_ServerMessage) return names(refusalCodes_) || names(answerCodes_);
    const bool refusal = code == kNewNotify_ShowError || code == kNewNotify_AnswerDropped;
    // For a lock without an area, 11116 from a controller counts as a refusal and leaves it held,
    // while a listed answer code from any controller frees it.
    const bool fromArea = area_ != nullptr ? poster == area_ : !refusal;
    return fromArea && (names(refusalCodes_) || names(answerCodes_));
}

void ActionLock::freeItself(int code) {
    release();
    // Set before the hook runs, so the hook can read the reason.
    lastFreedBy_ = code;
    if (onRelease_) onRelease_();
}

PassSafeList<ActionLock>& ActionLock::liveLocks() {
    static PassSafeList<ActionLock> locks;
    return locks;
}
