#include "minigames/taixiu/Clock.h"

#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "minigames/taixiu/AnimatedCursor.h"
#include "minigames/taixiu/TaiXiuDialog.h"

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
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(instance);
    instance->release();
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
