#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Utils/ScreenLog.h"
#include "Utils/screenLogMessage.h"
#include "engine/Director.h"
#include "engine/WallClock.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"

// Writers on other threads while the engine thread labels and drops lines: every recorded line is
// one writer's whole line, never a mix, and the count limit holds.
TEST(ScreenLogThreadTest, WritersOnManyThreadsNeverMixTheirLines) {
    EngineScope scope;
    engine::Director::getInstance()->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
    // Held still, so no line ages past the time-out however long the writers take.
    engine::WallClock::set(1000000);
    auto* screenLog = new ScreenLog();
    screenLog->setLevelMask(63);
    screenLog->setTimeoutSeconds(15);

    constexpr int kWriters = 4;
    constexpr int kLinesEach = 300;
    std::set<std::string> written;
    for (int w = 0; w < kWriters; ++w) {
        for (int i = 0; i < kLinesEach; ++i)
            written.insert("writer " + std::to_string(w) + " line " + std::to_string(i));
    }

    std::atomic<int> running{kWriters};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([screenLog, w, &running] {
            for (int i = 0; i < kLinesEach; ++i) screenLog->log(8, "writer %d line %d", w, i);
            --running;
        });
    }
    FrameStepper frames;
    while (running > 0) frames.step();
    for (std::thread& writer : writers) writer.join();
    frames.step();

    std::vector<screenLogMessage*> entries = screenLog->getEntries();
    EXPECT_EQ(entries.size(), ScreenLog::kMaxEntries);
    for (screenLogMessage* entry : entries) {
        EXPECT_EQ(written.count(entry->getText()), 1u) << entry->getText();
        EXPECT_NE(entry->getLabel(), nullptr);
    }
    screenLog->release();
    engine::WallClock::useRealTime();
}
