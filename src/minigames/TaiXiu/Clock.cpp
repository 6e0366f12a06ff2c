/*
 * A single shared ticker whose constructor schedules an empty per-frame update; the constructor
 * runs only once, so after unloadMiniGame later getInstance calls return the same stopped object.
 */
#include "minigames/TaiXiu/Clock.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

Clock* Clock::getInstance() {
    static Clock* instance = new Clock();
    return instance;
}

Clock::Clock() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
    ticking_ = true;
}

void Clock::update(float) {}

void Clock::unloadMiniGame() {
    engine::Log::write("Clock::unloadMiniGame");
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    ticking_ = false;
}
