#pragma once

#include <array>
#include <string>

#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"

namespace engine {
class Action;
class FiniteTimeAction;
class ParticleSystem;
}  // namespace engine

enum CoinType { kCoinType_Gold = 0, kCoinType_Silver = 1, kCoinType_Copper = 2 };

// A coin that flies along a Bézier path from the dice frame to a side's caption, spinning and
// trailing sparks, and bursts when it lands. The coins live in three process-wide pools (one per
// type) filled once at start-up; a coin is idle in its pool or in flight, never both.
class AnimatedCoin : public engine::Sprite {
public:
    static constexpr const char* kCoinSheet = "LuckyWheel/LuckyWheel_small.plist";
    static constexpr int kPoolSize = 50;
    static constexpr int kCoinTypes = 3;

    // Once per process: adds the coin sheet and fills the pools in rounds of one coin per type.
    static void loadResource();
    static bool isLoaded() { return isload; }
    static std::string getCoinPath(CoinType type);
    // A new coin of the type (autoreleased), or null.
    static AnimatedCoin* createCoinType(CoinType type);
    // Takes up to `count` idle coins of the type and launches them all at once; returns them. The
    // second action is accepted and not used.
    static engine::RefVector<AnimatedCoin> CreateCoinAtPos(int count, CoinType type, const engine::Vec2& from,
                                                           const engine::Vec2& to, engine::Node* layer,
                                                           engine::FiniteTimeAction* arrival,
                                                           engine::FiniteTimeAction* second, float scale,
                                                           float duration);
    // Lands every coin in flight.
    static void stopAll();
    // Empties the pools; nothing in the client calls it.
    static void clearAll();
    // Idle coins of a type, and coins in flight.
    static size_t idleCount(CoinType type);
    static size_t activeCount();

    ~AnimatedCoin() override;

    bool initCoin(CoinType type);
    void start(const engine::Vec2& from, const engine::Vec2& to, engine::Node* layer, engine::FiniteTimeAction* arrival,
               engine::FiniteTimeAction* second);
    void SetAnimatedAction(const engine::Vec2& from, const engine::Vec2& to, engine::FiniteTimeAction* arrival,
                           engine::FiniteTimeAction* second);
    void updateParticle(float dt);
    // Lands the coin: burst, maybe a sound, back to the end of its pool. Once per flight.
    void stop();
    // Back to the pool without burst or sound: for a flight the engine stopped (its screen went).
    void recall();
    // Stored only; nothing reads it.
    void setTarget(engine::Sprite* target) { target_ = target; }

    bool getIsStopped() const { return isStopped; }
    CoinType getCoinType() const { return coinType; }
    engine::ParticleSystem* getTrailParticle() const { return trailParticle; }

    std::string getTypeName() const override { return "AnimatedCoin"; }

private:
    AnimatedCoin() = default;

    static bool isload;
    static const std::array<std::string, kCoinTypes> coinFrameNames;
    static std::array<engine::RefVector<AnimatedCoin>, kCoinTypes>& coinPools();
    static engine::RefVector<AnimatedCoin>& activeCoins();

    void burst();
    void backToPool();

    engine::Action* spinAnimation = nullptr;
    engine::Node* flightLayer = nullptr;
    CoinType coinType = kCoinType_Gold;
    float finalScale = 0.5f;
    float flightDuration = 2.5f;
    engine::ParticleSystem* trailParticle = nullptr;
    bool isStopped = true;
    engine::Sprite* target_ = nullptr;
};
