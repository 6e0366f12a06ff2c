/*
 * Checks the queue that hands functions from worker threads to the engine thread: they run inside
 * a frame step, ahead of the scheduled callbacks, and what a running function queues is left for
 * the following frame.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"

using namespace engine;

namespace {

TEST(EngineThreadQueueTest, FunctionsFromOtherThreadsRunOnTheEngineThreadBeforeTheSchedules) {
    EngineScope scope;
    FrameStepper frames;
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());

    std::vector<int> order;  // touched only on the engine thread
    director->getRunningScene()->schedule([&](float) { order.push_back(-1); }, "tick");

    const int threads = 4;
    const int perThread = 250;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                director->getScheduler()->runOnEngineThread([&order, t] { order.push_back(t); });
            }
        });
    }
    // Joining first makes sure that all 1000 functions are queued before the frame, so a single
    // step has to run them all.
    for (auto& w : workers) w.join();

    frames.step();
    // 4 * 250 queued calls plus one tick of the schedule; the -1 at the back shows that the tick
    // came last.
    ASSERT_EQ(order.size(), static_cast<size_t>(threads * perThread + 1));
    EXPECT_EQ(order.back(), -1);
}

TEST(EngineThreadQueueTest, FunctionQueuedByAQueuedFunctionWaitsForTheNextFrame) {
    EngineScope scope;
    FrameStepper frames;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    int runs = 0;
    scheduler->runOnEngineThread([&] {
        ++runs;
        scheduler->runOnEngineThread([&] { ++runs; });
    });
    frames.step();
    EXPECT_EQ(runs, 1);
    frames.step();
    EXPECT_EQ(runs, 2);
}

}  // namespace
