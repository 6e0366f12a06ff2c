#pragma once

#include <functional>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "minigames/taixiu/AnimatedCoin.h"

namespace engine {
class CallFuncN;
}

// A group of coins launched together from one point to another. Its callback runs as each coin
// lands and once more after the last, when the wave removes and releases itself.
class AnimatedCoinWave : public engine::Layer {
public:
    // The wave holds its own creation reference until clear; null when it cannot be made.
    static AnimatedCoinWave* createAnimatedCoinWave(int count, const engine::Vec2& from, const engine::Vec2& to);

    ~AnimatedCoinWave() override;

    bool initAnimatedCoinWave(int count, const engine::Vec2& from, const engine::Vec2& to);
    void SetCoinType(CoinType type) { coinType = type; }
    void addCoinCallBack(const std::function<void(engine::Node*)>& callback);
    // The coins' final scale, not the layer's.
    void setScale(float scale) override { coinScale = scale; }
    void setDuration(float seconds) { duration = seconds; }
    void start();
    void stop();
    void clear();
    void update(float dt) override;
    // A screen change stops the flights; their coins go back to the pools and the wave goes.
    void cleanup() override;

    bool getIsStarted() const { return isStarted; }
    const engine::RefVector<AnimatedCoin>& getCoins() const { return coins; }

    std::string getTypeName() const override { return "AnimatedCoinWave"; }

private:
    AnimatedCoinWave() = default;

    CoinType coinType = kCoinType_Gold;
    engine::RefVector<AnimatedCoin> coins;
    int coinCount = 0;
    float coinScale = 0.5f;
    float duration = 2.5f;
    engine::Vec2 startPosition;
    engine::Vec2 targetPosition;
    bool isStarted = false;
    engine::CallFuncN* arrivalCallback = nullptr;
    std::function<void(engine::Node*)> arrivalFunction;
    bool isCleared = false;
};
