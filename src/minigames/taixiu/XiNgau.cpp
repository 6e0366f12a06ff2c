/*
 * Runs one die on two scheduled callbacks. init takes a delay and a speed from the shared stagger
 * counter, then callBackAnimate steps through the shake frames, ever slower, until
 * callBackShowResult raises a flag after the delay. The next step that draws a frame sees the flag
 * and lands the die through showFace, which settle can also reach early.
 */
#include "minigames/taixiu/XiNgau.h"

#include <algorithm>
#include <cstdio>

#include "engine/Actions.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr float kAnimateInterval = 0.01f;
constexpr float kLandingEaseRate = 10.0f;

std::string frameName(const char* format, int number) {
    char name[64];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

}  // namespace

int XiNgau::staggerCounter = -1;

void XiNgau::resetStagger() { staggerCounter = -1; }

void XiNgau::loadResource() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (!cache->isSpriteFramesWithFileLoaded(kDiceSheet)) cache->addSpriteFramesWithFile(kDiceSheet);
}

XiNgau* XiNgau::createXiNgauAtPos(float duration, const engine::Vec2& position, int value,
                                  const std::function<void()>& callback) {
    auto* die = new XiNgau();
    if (!die->init(duration, position, value, callback)) {
        die->release();
        return nullptr;
    }
    die->autorelease();
    return die;
}

bool XiNgau::init(float duration, const engine::Vec2& start, int value, const std::function<void()>& callback) {
    if (!engine::Sprite::init()) return false;
    showResult = false;
    position = start;
    doneCallback = callback;
    takeStagger(duration);
    for (int i = 1; i <= kShakeFrames; ++i) shakeFrames.push_back(frameName("tx_xingau_lac%d.png", i));
    for (int i = 1; i <= kFaces; ++i) faceFrames.push_back(frameName("tx_xingau_0%d.png", i));
    frameIndex = engine::Random::intBetween(0, kShakeFrames - 1);
    setSpriteFrame(shakeFrames[frameIndex]);
    // Faces count from 1 and the list from 0, so a value of 4 gives index 3; a value of 0 or less
    // falls back to the first face, and showFace caps the top.
    faceIndex = std::max(value - 1, 0);
    scheduleOnce([this](float dt) { callBackShowResult(dt); }, showDelay, "callBackShowResult");
    schedule([this](float dt) { callBackAnimate(dt); }, kAnimateInterval, "callBackAnimate");
    setPosition(start);
    return true;
}

void XiNgau::takeStagger(float duration) {
    static constexpr float kSpeeds[] = {30.0f, 45.0f, 60.0f};
    // The counter runs -1, 0, 1 and round again. With a duration of 2 the dice get speeds of 30,
    // 45 and 60 and delays of 2.5, 2 and 1.5 seconds.
    if (staggerCounter >= -1 && staggerCounter <= 1) {
        speed = kSpeeds[staggerCounter + 1];
        showDelay = std::max(duration - static_cast<float>(staggerCounter) / 2.0f, kMinShowDelay);
    }
    staggerCounter = staggerCounter >= 1 ? -1 : staggerCounter + 1;
}

void XiNgau::callBackShowResult(float /*dt*/) { showResult = true; }

void XiNgau::callBackAnimate(float dt) {
    elapsed += dt;
    if (elapsed < frameInterval) return;
    if (frameIndex >= 0 && frameIndex < kShakeFrames) {
        setSpriteFrame(shakeFrames[frameIndex]);
        if (showResult) showFace();
        frameIndex += 1;
    } else {
        // Past the last frame a step only rewinds, so a result due now waits for the next step.
        frameIndex = 0;
    }
    if (speed > 1.0f) speed -= 1.0f;
    elapsed = 0.0f;
    frameInterval += dt / speed;
}

bool XiNgau::settle() {
    if (hasLanded) return false;
    showFace();
    return true;
}

void XiNgau::showFace() {
    hasLanded = true;
    setSpriteFrame(faceFrames[std::min(faceIndex, kFaces - 1)]);
    // Without this the next animation step could draw a shake frame over the face or run
    // doneCallback again.
    unscheduleAllCallbacks();
    const float degrees = static_cast<float>(engine::Random::intBetween(0, 90));
    runAction(engine::Ease::rateOut(engine::RotateBy::create(showDelay / 3.0f, degrees), kLandingEaseRate));
    if (doneCallback) doneCallback();
}
