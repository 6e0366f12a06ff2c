#pragma once

#include <ctime>

// The record the screen base reads when the connection is lost: whether a reconnection is already
// running, and whether the application went to the background since the last disconnect was handled.
// Engine's thread only.
class ReconnectManager {
public:
    // Screen kinds.
    static constexpr int kMainMenuScene = 2;
    static constexpr int kBoardListScene = 7;
    static constexpr int kGameBoardScene = 8;

    static ReconnectManager* gI();
    // Drops the instance, which the program keeps for its whole run, so the next gI makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    void setReconnected(bool reconnected) { reconnected_ = reconnected; }
    bool isReconnected() const { return reconnected_; }
    void setAppInActive(bool inBackground) { appInActive_ = inBackground; }
    bool isAppInActive() const { return appInActive_; }

    void setCurrentScene(int kind) { currentScene_ = kind; }
    int getCurrentScene() const { return currentScene_; }
    void setBackScene(int kind) { backScene_ = kind; }
    int getBackScene() const { return backScene_; }
    bool isMainMenuScene() const { return currentScene_ == kMainMenuScene; }
    bool isBoardListScene() const { return currentScene_ == kBoardListScene; }
    bool isGameBoardScene() const { return currentScene_ == kGameBoardScene; }

    // Stamp the local time of going to the background and of coming back.
    void cacheTimeAppInActive();
    void cacheTimeAppActive();
    // Seconds from the background stamp to the foreground stamp.
    double getSubTime() const;

private:
    ReconnectManager() = default;

    int currentScene_ = 0;
    int backScene_ = 0;
    std::tm timeAppInActive_{};
    std::tm timeAppActive_{};
    bool reconnected_ = false;
    bool appInActive_ = false;
    static ReconnectManager* s_instance;
};
