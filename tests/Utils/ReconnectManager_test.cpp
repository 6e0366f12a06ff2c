/*
 * Checks a singleton's starting flags and its measurement of background time under a fixed wall
 * clock; both tests share the instance from gI(), so the first one's opening checks need it
 * untouched.
 */
#include <gtest/gtest.h>

#include "Utils/ReconnectManager.h"
#include "engine/WallClock.h"

TEST(ReconnectManagerTest, StartsWithNoReconnectionNoBackgroundAndNoScreen) {
    ReconnectManager* manager = ReconnectManager::gI();
    EXPECT_FALSE(manager->isReconnected());
    EXPECT_FALSE(manager->isAppInActive());
    EXPECT_EQ(manager->getCurrentScene(), 0);
    EXPECT_FALSE(manager->isMainMenuScene() || manager->isBoardListScene() || manager->isGameBoardScene());

    manager->setCurrentScene(8);
    EXPECT_TRUE(manager->isGameBoardScene());
    manager->setAppInActive(true);
    manager->setReconnected(true);
    EXPECT_TRUE(manager->isAppInActive() && manager->isReconnected());
}

TEST(ReconnectManagerTest, MeasuresTheTimeSpentInTheBackground) {
    ReconnectManager* manager = ReconnectManager::gI();
    engine::WallClock::setLocal(2024, 3, 15, 10, 0, 0);
    manager->cacheTimeAppInActive();
    engine::WallClock::setLocal(2024, 3, 15, 10, 2, 30);
    manager->cacheTimeAppActive();
    EXPECT_DOUBLE_EQ(manager->getSubTime(), 150.0);

    // Only the active time is cached again, so the span still starts at the 10:00:00 cached above:
    // 14 hours to midnight plus 10 seconds.
    engine::WallClock::setLocal(2024, 3, 16, 0, 0, 10);  // across midnight
    manager->cacheTimeAppActive();
    EXPECT_DOUBLE_EQ(manager->getSubTime(), 14 * 3600.0 + 10);
    engine::WallClock::useRealTime();
}
