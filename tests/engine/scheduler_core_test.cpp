/*
 * Drives the scheduler frame by frame and checks order, timing and removal for its two kinds of
 * entry: updates that run once a frame by priority, and timers with interval, repeat count and
 * delay. An update is identified by its target address, a timer by target and key together.
 * Callbacks write names or counts into variables of the test, and a stepper advances the engine by
 * equal frames of 1/60 s. Several tests change the entries from inside a callback, which must not
 * disturb the tick in progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"

using namespace engine;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    EngineScope scope;
    FrameStepper frames;
    std::vector<std::string> calls;
    // Distinct owner addresses for node-less callbacks.
    int a = 0, b = 0, c = 0, d = 0;

    // The callback captures the fixture, so it must not run after the test is over.
    Scheduler::Callback record(const std::string& name) {
        return [this, name](float) { calls.push_back(name); };
    }
};

using Calls = std::vector<std::string>;

TEST_F(SchedulerTest, UpdatesRunByPriorityThenTimersInOrderOfScheduling) {
    scheduler->schedule(record("timer1"), &a, 0.0f, false, "t");
    scheduler->scheduleUpdate(&b, 10, false, record("update10"));
    scheduler->scheduleUpdate(&c, -5, false, record("update-5"));
    scheduler->scheduleUpdate(&d, 10, false, record("update10b"));
    scheduler->schedule(record("timer2"), &b, 0.0f, false, "t");
    frames.step();
    // A lower priority runs earlier and equal ones keep the order of scheduling. Timers follow
    // after the updates, although timer1 was scheduled first of all.
    EXPECT_EQ(calls, (Calls{"update-5", "update10", "update10b", "timer1", "timer2"}));
}

TEST_F(SchedulerTest, TimersFireOnTheFrameTheirTimeHasPassed) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        int frames;
        std::vector<int> firingFrames;
    };
    // The repeat count leaves out the first call, so 2 means three calls. In the third row the 1 s
    // delay ends on frame 60, and one interval of 0.5 s later comes frame 90.
    const Case cases[] = {
        {1.0f, Scheduler::REPEAT_FOREVER, 0.0f, 130, {60, 120}},
        {0.5f, 2, 0.0f, 200, {30, 60, 90}},                    // first call plus two repeats
        {0.5f, 1, 1.0f, 200, {60, 90}},                        // delay first, then the interval
        {0.0f, 0, 3.0f, 400, {180}},                           // once after 3 s
        {0.0f, 2, 0.0f, 10, {1, 2, 3}},                        // every frame, three times
        {0.1f, Scheduler::REPEAT_FOREVER, 0.0f, 13, {6, 12}},  // 1/10 s at 60 frames per second
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.interval) + "/" + std::to_string(c.repeat) + "/" + std::to_string(c.delay));
        std::vector<int> fired;
        // A fresh stepper for each case, so that its frame count starts at zero.
        FrameStepper local;
        // While the callback runs, framesRun() still gives the number of finished frames, so the
        // current one is that plus one.
        scheduler->schedule([&](float) { fired.push_back(static_cast<int>(local.framesRun()) + 1); }, &a, c.interval,
                            c.repeat, c.delay, false, "timer");
        local.step(c.frames);
        EXPECT_EQ(fired, c.firingFrames);
        // Frees the key for the next case; an entry still running under it would be kept in place
        // of the new one.
        scheduler->unschedule("timer", &a);
    }
}

TEST_F(SchedulerTest, LongFrameCatchesUpEveryMissedInterval) {
    int fired = 0;
    scheduler->schedule(
        [&](float dt) {
            ++fired;
            EXPECT_FLOAT_EQ(dt, 0.25f);
        },
        &a, 0.25f, false, "t");
    // 1.1 s holds four intervals of 0.25 s, so the callback runs four times in this one frame,
    // each time with the interval as dt, and 0.1 s is left over.
    Director::getInstance()->mainLoop(1.1f);
    EXPECT_EQ(fired, 4);
    Director::getInstance()->mainLoop(0.15f);  // 0.1 carried over + 0.15
    EXPECT_EQ(fired, 5);
}

TEST_F(SchedulerTest, RemovingEntriesDuringATickNeverSkipsOrRepeatsAnother) {
    // The first update removes the second update, itself and the first timer; the rest run once.
    scheduler->scheduleUpdate(&a, 0, false, [&](float) {
        calls.push_back("a");
        scheduler->unscheduleUpdate(&b);
        scheduler->unscheduleUpdate(&a);
        scheduler->unschedule("t", &c);
    });
    scheduler->scheduleUpdate(&b, 0, false, record("b"));
    scheduler->scheduleUpdate(&c, 0, false, record("c"));
    scheduler->schedule(record("timer-c"), &c, 0.0f, false, "t");
    scheduler->schedule(record("timer-d"), &d, 0.0f, false, "t");
    frames.step();
    // b is removed before its turn and does not run, c still follows a, and timer-d is the one
    // timer left.
    EXPECT_EQ(calls, (Calls{"a", "c", "timer-d"}));
    calls.clear();
    frames.step();
    EXPECT_EQ(calls, (Calls{"c", "timer-d"}));
}

TEST_F(SchedulerTest, EntriesAddedDuringATickStartInTheNextTick) {
    scheduler->scheduleUpdate(&a, 0, false, [&](float) {
        calls.push_back("a");
        // Priority -100 puts b ahead of a, but not before the next tick. The two checks keep that
        // tick from scheduling the entries again.
        if (!scheduler->isUpdateScheduled(&b)) scheduler->scheduleUpdate(&b, -100, false, record("b"));
        if (!scheduler->isScheduled("t", &c)) scheduler->schedule(record("timer"), &c, 0.0f, false, "t");
    });
    frames.step();
    EXPECT_EQ(calls, (Calls{"a"}));
    calls.clear();
    frames.step();
    EXPECT_EQ(calls, (Calls{"b", "a", "timer"}));
}

TEST_F(SchedulerTest, TimerMayRescheduleItsOwnKeyFromItsCallback) {
    int fired = 0;
    std::function<void(float)> again = [&](float) {
        ++fired;
        // The firing entry has used up its single call, so its key can be taken again here. With
        // 0.5 s each time the calls come on frames 30, 60 and 90.
        scheduler->schedule(again, &a, 0.0f, 0, 0.5f, false, "once");
    };
    scheduler->schedule(again, &a, 0.0f, 0, 0.5f, false, "once");
    frames.step(90);
    EXPECT_EQ(fired, 3);
    EXPECT_TRUE(scheduler->isScheduled("once", &a));
}

TEST_F(SchedulerTest, SchedulingARunningKeyAgainDoesNotPushItBack) {
    int fired = 0;
    scheduler->schedule([&](float) { ++fired; }, &a, 2.0f, false, "poll");
    frames.step(90);
    // After 1.5 s the key is still running, so the first entry keeps its callback and its elapsed
    // time: it fires on frame 120 and adds 1, not 100.
    scheduler->schedule([&](float) { fired += 100; }, &a, 2.0f, false, "poll");
    frames.step(30);
    EXPECT_EQ(fired, 1);

    scheduler->scheduleUpdate(&b, 5, false, record("first"));
    // Updates behave alike: a second one for the same target is ignored while the first is
    // scheduled.
    scheduler->scheduleUpdate(&b, 5, false, record("second"));
    frames.step();
    EXPECT_EQ(calls, Calls{"first"});
}

TEST_F(SchedulerTest, PausedTargetKeepsItsEntriesAndItsTimeStandsStill) {
    int fired = 0;
    scheduler->schedule([&](float) { ++fired; }, &a, 1.0f, false, "t");
    frames.step(30);
    scheduler->pauseTarget(&a);
    // 100 frames would be more than enough for the 1 s timer. The 0.5 s counted before the pause
    // neither grows nor gets lost, so 30 frames after resuming complete it.
    frames.step(100);
    EXPECT_EQ(fired, 0);
    scheduler->resumeTarget(&a);
    frames.step(30);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, NodeScheduleHelpersUseTheNodeAsTarget) {
    Director::getInstance()->runWithScene(Scene::create());
    Node* node = Node::create();
    Director::getInstance()->getRunningScene()->addChild(node);
    int once = 0;
    node->scheduleOnce([&](float) { ++once; }, 0.5f, "later");
    EXPECT_TRUE(node->isScheduled("later"));
    // 0.5 s is 30 frames: nothing after 29, the call on the thirtieth, and then the entry is gone.
    frames.step(29);
    EXPECT_EQ(once, 0);
    frames.step();
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(node->isScheduled("later"));

    node->schedule([&](float) { ++once; }, 0.1f, "often");
    node->unscheduleAllCallbacks();
    // 20 frames would hold three intervals of 0.1 s, so the unchanged count shows that the timer
    // was removed.
    frames.step(20);
    EXPECT_EQ(once, 1);
}

}  // namespace
