/*
 * Turns frame time and time spent away into whole seconds for the Tài Xỉu window, and gives a
 * parentless floating button a screen. Frames and returns from the background add to one
 * accumulator, so a fraction left by either counts towards the next second. The window is only fed
 * while it exists, whereas the button is ticked on each update.
 */
#include "minigames/taixiu/Clock.h"

#include <algorithm>

#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/WallClock.h"
#include "minigames/taixiu/AnimatedCursor.h"
#include "minigames/taixiu/TaiXiuDialog.h"

namespace {
constexpr int64_t kMillisPerDay = 24LL * 60 * 60 * 1000;
}  // namespace

Clock* Clock::s_instance = nullptr;

Clock* Clock::getInstance() {
    if (s_instance == nullptr) {
        s_instance = new Clock();
        s_instance->init();
    }
    return s_instance;
}

void Clock::destroyInstance() {
    Clock* instance = s_instance;
    s_instance = nullptr;
    if (instance == nullptr) return;
    // The scheduled lambda captures a bare `this`, so it has to go before the reference is
    // released.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(instance);
    instance->release();
}

bool Clock::init() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
    return true;
}

void Clock::update(float dt) {
    if (cursor == nullptr) cursor = AnimatedCursor::getInstance();
    if (TaiXiuDialog::exists()) {
        accumulated += dt;
        int seconds = 0;
        // With 0.4 carried over and a 2.7 s frame, this counts 3 seconds and leaves about 0.1.
        for (; accumulated >= 1.0; accumulated -= 1.0) ++seconds;
        if (seconds > 0) TaiXiuDialog::getInstance()->clockSeconds(seconds);
        TaiXiuDialog::getInstance()->miliClock(dt);
    }
    cursor->clock(dt);
    if (cursor->getParent() == nullptr) attachCursor();
}

void Clock::enterBackground() { backgroundSince = engine::WallClock::nowMillis(); }

void Clock::enterForeground() {
    if (backgroundSince < 0) return;
    // The device's clock can be set back meanwhile; a negative span counts as zero.
    const int64_t away = std::max<int64_t>(engine::WallClock::nowMillis() - backgroundSince, 0);
    // Cleared before the early return below, so a skipped absence is not counted later.
    backgroundSince = -1;
    if (!isTicking() || !TaiXiuDialog::exists()) return;
    // A day is longer than any round: beyond it the window's countdowns are over either way.
    accumulated += static_cast<double>(std::min<int64_t>(away, kMillisPerDay)) / 1000.0;
    const int whole = static_cast<int>(accumulated);
    accumulated -= whole;
    TaiXiuDialog::getInstance()->catchUp(whole);
}

void Clock::attachCursor() {
    engine::Node* screen = Utility::sharedUtility()->getCurrentScene();
    if (screen == nullptr) return;
    screen->addChild(cursor, kCursorZOrder);
    // Visibility is decided only here, on attaching, so a button hidden for the named scene
    // reappears on the next one.
    if (!cursor->isVisible()) cursor->setVisible(true);
    const engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running != nullptr && running->getName() == kHiddenCursorScene) cursor->setVisible(false);
}

void Clock::unloadMiniGame() {
    engine::Log::write("Clock::unloadMiniGame");
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    AnimatedCursor::getInstance()->setVisible(false);
}

bool Clock::isTicking() const { return engine::Director::getInstance()->getScheduler()->isUpdateScheduled(this); }
