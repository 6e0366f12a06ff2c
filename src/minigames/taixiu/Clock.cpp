#include "minigames/taixiu/Clock.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "minigames/taixiu/AnimatedCursor.h"

Clock* Clock::getInstance() {
    static Clock* instance = [] {
        Clock* clock = new Clock();
        clock->init();
        return clock;
    }();
    return instance;
}

bool Clock::init() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
    return true;
}

void Clock::update(float /*dt*/) {}

void Clock::unloadMiniGame() {
    engine::Log::write("Clock::unloadMiniGame");
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    AnimatedCursor::getInstance()->setVisible(false);
}

bool Clock::isTicking() const { return engine::Director::getInstance()->getScheduler()->isUpdateScheduled(this); }
