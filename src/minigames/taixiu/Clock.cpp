#include "minigames/taixiu/Clock.h"

#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "minigames/taixiu/AnimatedCursor.h"
#include "minigames/taixiu/TaiXiuDialog.h"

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

void Clock::update(float dt) {
    if (cursor == nullptr) cursor = AnimatedCursor::getInstance();
    accumulated += dt;
    if (TaiXiuDialog::exists() && accumulated >= 1.0f) {
        TaiXiuDialog::getInstance()->clock(1);
        accumulated = 0.0f;
    }
    if (TaiXiuDialog::exists()) TaiXiuDialog::getInstance()->miliClock(dt);
    cursor->clock(dt);
    if (cursor->getParent() == nullptr) attachCursor();
}

void Clock::attachCursor() {
    engine::Node* screen = Utility::sharedUtility()->getCurrentScene();
    if (screen == nullptr) return;
    screen->addChild(cursor, kCursorZOrder);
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
