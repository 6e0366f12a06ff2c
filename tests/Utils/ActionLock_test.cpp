/*
 * Drives ActionLock through its ways of being freed: a broadcast code, a direct release() and a
 * time-out. The fixture ties one lock to a controller, so a test acquires it, posts codes through
 * that controller or moves time on with FrameStepper, and then asks whether the lock is still
 * held. Tests that compare settings build further locks with their own refusal list or with no
 * area and give them the same posts. A lock must be acquired before a post can show anything,
 * since a free one ignores codes.
 */
#include <gtest/gtest.h>

#include "Controller/NotificationCodes.h"
#include "Utils/ActionLock.h"
#include "support/FrameStepper.h"
#include "support/WrappingController.h"

namespace {

constexpr int kAnswer = 11231;
// Not in the code list of the fixture's lock, so posting it must leave that lock held.
constexpr int kOtherAnswer = 11232;
constexpr float kTimeout = 15.0f;

class ActionLockTest : public ::testing::Test {
protected:
    ActionLockTest() { lock.setArea(&controller); }

    // Declared before the lock, so it exists when the constructor passes its address on and is
    // destroyed only after the lock.
    WrappingController controller;
    FrameStepper frames;
    ActionLock lock{{kAnswer}, kTimeout};
};

// A controller that reports its connection's failure, as every controller does.
class FailingController : public WrappingController {
public:
    void connectionFailed() { postConnectionFailed(); }
    void answerDropped() { postAnswerDropped(); }
};

TEST_F(ActionLockTest, ASecondAcquireIsRefusedWhileHeld) {
    EXPECT_TRUE(lock.acquire());
    EXPECT_FALSE(lock.acquire());
    EXPECT_TRUE(lock.isHeld());
}

TEST_F(ActionLockTest, EachWayOutBroadcastFreesTheLockAndCallsTheHook) {
    // The fixture names only kAnswer; the other three codes free the lock because they apply when
    // no refusal list is given.
    for (int code : {kAnswer, kNewNotify_ShowError, kNewNotify_ServerMessage, kNewNotify_Disconnected}) {
        int hooks = 0;
        // Set anew on each pass because the hook refers to that pass's own counter.
        lock.setOnRelease([&hooks] { ++hooks; });
        ASSERT_TRUE(lock.acquire());
        controller.notification(kOtherAnswer, nullptr);
        EXPECT_TRUE(lock.isHeld()) << code;

        controller.notification(code, nullptr);
        EXPECT_FALSE(lock.isHeld()) << code;
        EXPECT_EQ(hooks, 1) << code;
        EXPECT_EQ(lock.lastFreedBy(), code) << "the hook can tell a refusal from an answer";
    }
}

TEST_F(ActionLockTest, ALockNamingNoRefusalIsFreedOnlyByItsAnswerALostConnectionAndItsTimeOut) {
    // The empty third argument replaces the default refusals, so an error or a server message no
    // longer counts as a way out.
    ActionLock unanswered({kAnswer}, kTimeout, {});
    ASSERT_TRUE(unanswered.acquire());
    controller.notification(kNewNotify_ShowError, nullptr);
    controller.notification(kNewNotify_ServerMessage, nullptr);
    EXPECT_TRUE(unanswered.isHeld()) << "a banner or toast between two taps ends nothing";

    for (int code : {kAnswer, kNewNotify_Disconnected}) {
        // The result is not checked: on the first pass the lock is still held from above and
        // refuses, on the second it is free and is taken.
        unanswered.acquire();
        controller.notification(code, nullptr);
        EXPECT_FALSE(unanswered.isHeld()) << code;
    }
    ASSERT_TRUE(unanswered.acquire());
    frames.advance(kTimeout + 0.5f);
    EXPECT_FALSE(unanswered.isHeld());
}

TEST_F(ActionLockTest, AnErrorADroppedAnswerOrAnAnswerCodeFreesOnlyTheLocksOfTheAreaThatPostedIt) {
    FailingController other;
    ActionLock noArea({kAnswer}, kTimeout);
    // Lists the error and the dropped answer but leaves out the server message, which is what sets
    // it apart from the other two locks.
    ActionLock noNotice({kAnswer}, kTimeout, {kNewNotify_ShowError, kNewNotify_AnswerDropped});
    noNotice.setArea(&controller);
    const auto acquireAll = [&] {
        // A lock still held from the phase before simply refuses, so each phase starts with all
        // three held whatever the last one freed.
        for (ActionLock* each : {&lock, &noArea, &noNotice}) each->acquire();
    };
    acquireAll();
    other.notification(kNewNotify_ShowError, nullptr);
    other.answerDropped();
    EXPECT_TRUE(lock.isHeld()) << "another area's error or dropped answer answers none of its requests";
    EXPECT_TRUE(noArea.isHeld()) << "a lock naming no area hears no controller's error";
    EXPECT_TRUE(noNotice.isHeld());
    other.notification(kAnswer, nullptr);
    EXPECT_TRUE(lock.isHeld()) << "nor its answer codes";
    EXPECT_FALSE(noArea.isHeld()) << "a lock naming no area hears answer codes from every controller";

    acquireAll();
    other.notification(kNewNotify_ServerMessage, nullptr);
    EXPECT_FALSE(lock.isHeld()) << "a notice names no request: it frees every lock listing it";
    EXPECT_FALSE(noArea.isHeld());
    EXPECT_TRUE(noNotice.isHeld()) << "a request refused in its own answer outlives a notice";

    acquireAll();
    controller.notification(kNewNotify_ShowError, nullptr);
    EXPECT_FALSE(lock.isHeld());
    EXPECT_FALSE(noNotice.isHeld());
    EXPECT_TRUE(noArea.isHeld());

    acquireAll();
    other.connectionFailed();
    for (ActionLock* each : {&lock, &noArea, &noNotice}) EXPECT_FALSE(each->isHeld()) << "a failed connection, all";
}

TEST_F(ActionLockTest, TheTimeOutFreesItOnTheEnginesClockAndAReleaseCancelsIt) {
    ASSERT_TRUE(lock.acquire());
    // 14.5 seconds is just short of the limit of 15; the further second below makes 15.5 and
    // passes it.
    frames.advance(kTimeout - 0.5f);
    EXPECT_TRUE(lock.isHeld());
    frames.advance(1.0f);
    EXPECT_FALSE(lock.isHeld());
    EXPECT_EQ(lock.lastFreedBy(), ActionLock::kTimedOut);

    ASSERT_TRUE(lock.acquire());
    // After 14 seconds the lock is released and taken again, then 2 more pass. That is 16 since
    // the first acquire, so a timer left over from it would have fired, but only 2 since the
    // second.
    frames.advance(kTimeout - 1.0f);
    lock.release();
    ASSERT_TRUE(lock.acquire());
    frames.advance(2.0f);
    EXPECT_TRUE(lock.isHeld()) << "the first time-out must not free the second acquire";
}

TEST_F(ActionLockTest, TheHookMayTakeTheLockAgainAndAFreeLockIgnoresCodes) {
    // This works only if the lock is already free when the hook runs; otherwise the inner
    // acquire() would be refused and the lock would end up free.
    lock.setOnRelease([this] { lock.acquire(); });
    ASSERT_TRUE(lock.acquire());
    controller.notification(kAnswer, nullptr);
    EXPECT_TRUE(lock.isHeld());

    lock.setOnRelease(nullptr);
    lock.release();
    controller.notification(kAnswer, nullptr);
    EXPECT_FALSE(lock.isHeld());
}

TEST_F(ActionLockTest, ALockDestroyedWhileHeldLeavesNoTimerBehind) {
    {
        // The 2 seconds below outlast this lock's time-out of 1 second, and the answer code
        // follows. Neither may reach the destroyed object, so the test passes by getting to its
        // end.
        ActionLock shortLived({kAnswer}, 1.0f);
        ASSERT_TRUE(shortLived.acquire());
    }
    frames.advance(2.0f);
    controller.notification(kAnswer, nullptr);
    SUCCEED();
}

}  // namespace
