/*
 * Flies coins from one point to another, reusing them through one pool per coin type. loadResource
 * must fill the pools first; CreateCoinAtPos then moves idle coins to the active list and starts
 * each on a curved path with a particle trail. The last step of a flight calls stop(), which shows
 * a burst, sometimes plays a sound and returns the coin to its pool; recall() returns it without
 * either. The pools and the active list are shared by all coins, and isStopped keeps a coin from
 * being returned twice.
 */
#include "minigames/taixiu/AnimatedCoin.h"

#include <cmath>
#include <cstdio>

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AudioEngine.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr int kSpinFrames = 8;
constexpr float kSpinFrameSeconds = 0.04f;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr const char* kTrailFile = "TaiXiu/win_effect.plist";
constexpr const char* kBurstFile = "TaiXiu/phomwin_effect.plist";
constexpr const char* kLandingSound = "TaiXiu/coinwave.wav";

// Collects the frames named prefix, number, ".png", such as lw_iconCoin1.png to lw_iconCoin8.png.
// A frame missing from the cache is skipped, so the result may be shorter or even empty. With all
// eight, one turn takes 8 × 0.04 = 0.32 s.
engine::RefVector<engine::SpriteFrame> spinFrames(const std::string& prefix) {
    engine::RefVector<engine::SpriteFrame> frames;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (int i = 1; i <= kSpinFrames; ++i) {
        char name[64];
        std::snprintf(name, sizeof(name), "%s%d%s", prefix.c_str(), i, ".png");
        engine::SpriteFrame* frame = cache->getSpriteFrameByName(name);
        if (frame != nullptr) frames.pushBack(frame);
    }
    return frames;
}

}  // namespace

bool AnimatedCoin::isload = false;

// Indexed by CoinType, so the order must match the enum. Each entry is a prefix that spinFrames
// completes, not a full frame name.
const std::array<std::string, AnimatedCoin::kCoinTypes> AnimatedCoin::coinFrameNames = {"lw_iconCoin", "lw_silverCoin",
                                                                                        "lw_copperCoin"};

// Never destroyed: the coins live as long as the process, and destroying them at exit would
// outlive the engine.
std::array<engine::RefVector<AnimatedCoin>, AnimatedCoin::kCoinTypes>& AnimatedCoin::coinPools() {
    static auto* pools = new std::array<engine::RefVector<AnimatedCoin>, kCoinTypes>();
    return *pools;
}

// Holds the coins in flight. Its reference keeps a coin alive from leaving the pool until
// backToPool.
engine::RefVector<AnimatedCoin>& AnimatedCoin::activeCoins() {
    static auto* active = new engine::RefVector<AnimatedCoin>();
    return *active;
}

void AnimatedCoin::loadResource() {
    // Repeated calls do nothing until clearAll lowers the flag; otherwise each call would enlarge
    // the pools.
    if (isload) return;
    isload = true;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (!cache->isSpriteFramesWithFileLoaded(kCoinSheet)) cache->addSpriteFramesWithFile(kCoinSheet);
    for (int round = 0; round < kPoolSize; ++round) {
        for (int type = 0; type < kCoinTypes; ++type) {
            AnimatedCoin* coin = createCoinType(static_cast<CoinType>(type));
            // The coin arrives autoreleased, so the pool's reference is what keeps it. One that
            // failed to build is left out, which makes its pool smaller.
            if (coin != nullptr) coinPools()[type].pushBack(coin);
        }
    }
}

std::string AnimatedCoin::getCoinPath(CoinType type) { return coinFrameNames[type]; }

AnimatedCoin* AnimatedCoin::createCoinType(CoinType type) {
    auto* coin = new AnimatedCoin();
    if (!coin->initCoin(type)) {
        coin->release();
        return nullptr;
    }
    coin->autorelease();
    return coin;
}

// Balances the two retains in initCoin; the null checks cover a coin whose initialisation stopped
// before them.
AnimatedCoin::~AnimatedCoin() {
    if (spinAnimation != nullptr) spinAnimation->release();
    if (trailParticle != nullptr) trailParticle->release();
}

bool AnimatedCoin::initCoin(CoinType type) {
    if (!engine::Sprite::init()) return false;
    isStopped = false;
    coinType = type;
    engine::Animation* spin =
        engine::Animation::createWithSpriteFrames(spinFrames(getCoinPath(type)), kSpinFrameSeconds, 1);
    spinAnimation = engine::RepeatForever::create(engine::Animate::create(spin));
    // The same spin action serves every flight. stopAllActions drops the running reference at the
    // end of each, so without this one the action would be gone by the next start.
    spinAnimation->retain();
    trailParticle = engine::ParticleSystem::create(kTrailFile);
    trailParticle->setTotalParticles(3);
    trailParticle->setSpeed(30);
    trailParticle->setStartSize(0);
    trailParticle->setEndSize(30);
    // Needed for the same reason: backToPool takes the trail off its layer between flights.
    trailParticle->retain();
    return true;
}

size_t AnimatedCoin::idleCount(CoinType type) { return coinPools()[type].size(); }

size_t AnimatedCoin::activeCount() { return activeCoins().size(); }

engine::RefVector<AnimatedCoin> AnimatedCoin::CreateCoinAtPos(int count, CoinType type, const engine::Vec2& from,
                                                              const engine::Vec2& to, engine::Node* layer,
                                                              engine::FiniteTimeAction* arrival,
                                                              engine::FiniteTimeAction* second, float scale,
                                                              float duration) {
    engine::RefVector<AnimatedCoin> launched;
    engine::RefVector<AnimatedCoin>& pool = coinPools()[type];
    for (int i = 0; i < count; ++i) {
        // The pool never grows on demand: asking for 10 coins with 4 idle launches 4, and the
        // returned list shows how many flew.
        if (pool.empty()) continue;
        AnimatedCoin* coin = pool.at(0);
        coin->finalScale = scale;
        coin->flightDuration = duration;
        launched.pushBack(coin);
        activeCoins().pushBack(coin);
        // Erased last, once both lists hold the coin, so that it is never without an owner.
        pool.erase(0);
    }
    for (AnimatedCoin* coin : launched) coin->start(from, to, layer, arrival, second);
    return launched;
}

void AnimatedCoin::start(const engine::Vec2& from, const engine::Vec2& to, engine::Node* layer,
                         engine::FiniteTimeAction* arrival, engine::FiniteTimeAction* second) {
    flightLayer = layer;
    setPosition(from);
    trailParticle->setPosition(from);
    trailParticle->setScale(0.05f);
    // The trail is a sibling of the coin, not its child, so the coin's rotation and scale do not
    // affect it; updateParticle makes it follow instead.
    layer->addChild(trailParticle);
    trailParticle->resetSystem();
    schedule([this](float dt) { updateParticle(dt); }, "updateParticle");
    layer->addChild(this);
    runAction(spinAnimation);
    // Re-arms stop() and recall(), which ignore a coin still marked as stopped from its last
    // flight.
    isStopped = false;
    SetAnimatedAction(from, to, arrival, second);
}

void AnimatedCoin::SetAnimatedAction(const engine::Vec2& from, const engine::Vec2& to,
                                     engine::FiniteTimeAction* arrival, engine::FiniteTimeAction* /*second*/) {
    const float angle = static_cast<float>(engine::Random::realBetween(0.0, 360.0));
    const int radius = engine::Random::intBetween(100, 150);
    // Bends the path through a random point 100 to 150 units around the start, so coins launched
    // together fan out. An angle of 90 and a radius of 120 give about (0, 120), straight above the
    // start.
    const engine::Vec2 offset(radius * std::cos(angle * kDegreesToRadians),
                              radius * std::sin(angle * kDegreesToRadians));
    setRotation(static_cast<float>(engine::Random::realBetween(0.0, 360.0)));

    engine::BezierConfig path;
    path.controlPoint1 = from;
    path.controlPoint2 = from + offset;
    path.endPosition = to;
    // Spreads the arrivals: a duration of 1.0 gives flights between 0.8 and 1.2 seconds.
    const float seconds = static_cast<float>(engine::Random::realBetween(flightDuration - 0.2, flightDuration + 0.2));

    std::vector<engine::FiniteTimeAction*> flight = {engine::BezierTo::create(seconds, path)};
    // Cloned because one call may launch many coins, and each needs its own running action. It
    // comes before stop(), which cancels whatever is left on the coin.
    if (arrival != nullptr) flight.push_back(arrival->clone());
    flight.push_back(engine::CallFunc::create([this]() { stop(); }));

    setScale(0.05f);
    runAction(engine::RotateBy::create(5.0f, 120.0f));
    runAction(engine::ScaleTo::create(1.0f, finalScale));
    runAction(engine::Sequence::create(flight));
    trailParticle->runAction(engine::ScaleTo::create(flightDuration, finalScale * 1.5f));
}

void AnimatedCoin::updateParticle(float /*dt*/) { trailParticle->setPosition(getPosition()); }

void AnimatedCoin::stop() {
    if (isStopped) return;
    // Has to come before backToPool, which takes away the parent that the burst is added to.
    burst();
    if (engine::Random::intBetween(0, 100) > 50) {
        engine::AudioEngine::getInstance()->playEffect(kLandingSound, false, 1.0f, 0.0f, 1.0f);
    }
    backToPool();
}

// Ends a flight early and quietly. The arrival action is cancelled if it has not run yet.
void AnimatedCoin::recall() {
    if (isStopped) return;
    backToPool();
}

void AnimatedCoin::burst() {
    if (getParent() == nullptr) return;
    engine::ParticleSystem* burst = engine::ParticleSystem::create(kBurstFile);
    burst->setTotalParticles(20);
    burst->setSpeed(100);
    burst->setDuration(0.2f);
    burst->setLife(0.8f);
    burst->setEndColor(engine::Color4F(1.0f, 1.0f, 0.4f, 0.0f));
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(getPosition());
    burst->resetSystem();
    // Added to the coin's parent so that it plays on after the coin is gone; it removes itself
    // when finished.
    getParent()->addChild(burst);
}

void AnimatedCoin::backToPool() {
    isStopped = true;
    // The pool takes its reference before the flight lets go of the coin.
    retain();
    stopAllActions();
    unscheduleAllCallbacks();
    trailParticle->stopAllActions();
    trailParticle->stopSystem();
    trailParticle->removeFromParentAndCleanup(true);
    // The check keeps a coin from being listed twice, which could launch it twice at once.
    if (!coinPools()[coinType].contains(this)) coinPools()[coinType].pushBack(this);
    activeCoins().eraseObject(this);
    flightLayer = nullptr;
    removeFromParentAndCleanup(true);
    release();
}

void AnimatedCoin::stopAll() {
    // Works on a copy because stop() erases each coin from the active list, which would upset a
    // loop over the list itself.
    const engine::RefVector<AnimatedCoin> flying = activeCoins();
    for (AnimatedCoin* coin : flying) coin->stop();
}

void AnimatedCoin::clearAll() {
    isload = false;
    // Comes before the clearing so that flying coins are back in the pools and are dropped with
    // the rest. A coin that other code still references lives on until that is released.
    stopAll();
    for (engine::RefVector<AnimatedCoin>& pool : coinPools()) pool.clear();
}
