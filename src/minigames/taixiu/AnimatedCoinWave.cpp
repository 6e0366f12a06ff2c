/*
 * Launches a group of coins and waits for them to land. The type, scale, duration and callback are
 * read in start, so they have to be set between creation and that call. From then on update polls
 * the coins each frame; when none is in flight it calls the stored function with the wave itself
 * and goes on to clear, which ends the wave's life.
 */
#include "minigames/taixiu/AnimatedCoinWave.h"

#include "engine/CallFunc.h"
#include "engine/CallFuncN.h"
#include "engine/Log.h"

AnimatedCoinWave* AnimatedCoinWave::createAnimatedCoinWave(int count, const engine::Vec2& from,
                                                           const engine::Vec2& to) {
    auto* wave = new AnimatedCoinWave();
    if (!wave->initAnimatedCoinWave(count, from, to)) {
        wave->release();
        return nullptr;
    }
    return wave;
}

AnimatedCoinWave::~AnimatedCoinWave() {
    if (arrivalCallback != nullptr) arrivalCallback->release();
}

bool AnimatedCoinWave::initAnimatedCoinWave(int count, const engine::Vec2& from, const engine::Vec2& to) {
    if (!engine::Layer::init()) return false;
    isStarted = false;
    coinCount = count;
    startPosition = from;
    targetPosition = to;
    coinScale = 0.5f;
    duration = 2.5f;
    return true;
}

// Kept in two forms: the action goes to the coins at start, the plain function is for update's
// last call. The new action is retained before the old one is released.
void AnimatedCoinWave::addCoinCallBack(const std::function<void(engine::Node*)>& callback) {
    arrivalFunction = callback;
    engine::CallFuncN* action = engine::CallFuncN::create(callback);
    action->retain();
    if (arrivalCallback != nullptr) arrivalCallback->release();
    arrivalCallback = action;
}

void AnimatedCoinWave::start() {
    if (isStarted) return;
    engine::CallFunc* stopAction = engine::CallFunc::create([this]() { stop(); });
    coins = AnimatedCoin::CreateCoinAtPos(coinCount, coinType, startPosition, targetPosition, this, arrivalCallback,
                                          stopAction, coinScale, duration);
    scheduleUpdate();
    isStarted = true;
}

void AnimatedCoinWave::update(float /*dt*/) {
    for (AnimatedCoin* coin : coins) {
        if (!coin->getIsStopped()) return;
    }
    if (arrivalCallback == nullptr) return;
    arrivalFunction(this);
    clear();
}

void AnimatedCoinWave::stop() {
    unscheduleUpdate();
    for (AnimatedCoin* coin : coins) coin->stop();
    engine::Log::write("stop");
    coins.clear();
    isStarted = false;
}

void AnimatedCoinWave::clear() {
    if (isCleared) return;
    // Set before the removal below, because that runs cleanup, which would otherwise enter clear a
    // second time.
    isCleared = true;
    // Removal and dropping the wave's own reference may free it: it stays alive until the frame ends.
    retain();
    autorelease();
    stop();
    removeFromParentAndCleanup(true);
    if (arrivalCallback != nullptr) {
        arrivalCallback->release();
        arrivalCallback = nullptr;
    }
    release();  // the wave's own creation reference
}

void AnimatedCoinWave::cleanup() {
    if (!isCleared) {
        // Recalled first, so that the stop inside clear finds no coin in flight and nothing bursts
        // on a screen that is going.
        for (AnimatedCoin* coin : coins) coin->recall();
        clear();
    }
    engine::Layer::cleanup();
}
