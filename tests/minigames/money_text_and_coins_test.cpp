/*
 * Checks a label that rolls from one amount to another and the coins that fly across the screen in
 * waves, both driven frame by frame. Label tests start a roll, count the frames until it stops and
 * compare the amount or its text. Coin tests draw on pools of 50 coins per type that AnimatedCoin
 * keeps outside any wave or scene. A started wave takes coins from the pool, and landing, clear()
 * or a change of screen has to give them back, so most coin tests compare idle counts before and
 * after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/NodeQuery.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "minigames/taixiu/AnimatedCoin.h"
#include "minigames/taixiu/AnimatedCoinWave.h"
#include "minigames/taixiu/UIMoneyText.h"
#include "ui/UiTest.h"

namespace {

class MoneyTextTest : public UiTest {
protected:
    UIMoneyText* label(int64_t amount) {
        UIMoneyText* text = UIMoneyText::create(amount, "fonts/Roboto-Bold.ttf", 20);
        scene->addChild(text);
        return text;
    }
    // Frames until the label stops rolling (at most 100).
    int framesToFinish(UIMoneyText* text) {
        // The cap turns a roll that never ends into a result of 100 instead of a hang; the test of
        // the limits relies on this when it expects fewer than 100.
        int count = 0;
        while (text->getIsRolling() && count < 100) {
            frames.step();
            ++count;
        }
        return count;
    }
};

TEST_F(MoneyTextTest, ARollIsCountedInFramesAndEndsOnItsTarget) {
    struct Case {
        int64_t from;
        int64_t to;
        int frames;
    };
    // The counts fit equal whole-number steps: 100 in 20 frames is 5 a frame, and 1000 in 19 is 53
    // to 55 a frame with the last step cut to the target. A distance of 10 is too short to spread
    // and lands on the first frame. Rolling down takes as long as rolling up over the same
    // distance.
    const Case cases[] = {
        {0, 1000, 19}, {0, 100, 20}, {0, 10, 1}, {5000, 4000, 19}, {0, 6000000000LL, 19},
    };
    for (const Case& c : cases) {
        UIMoneyText* text = label(c.from);
        text->updateMoneyWithEffect(c.to);
        EXPECT_EQ(framesToFinish(text), c.frames) << c.from << " to " << c.to;
        EXPECT_EQ(text->getMoney(), c.to);
    }
}

TEST_F(MoneyTextTest, RollsBetweenTheLimitsOfMoneyEndOnTheirTargetsWithoutWrapping) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t k31 = int64_t{1} << 31;
    // From kMax to kMin the distance is 2^64 - 1, which int64_t can't hold, and from 2^31 to -2^31
    // it is 2^32, whose low 32 bits are zero. A distance kept in too narrow a type would change
    // sign or vanish.
    const std::vector<std::pair<int64_t, int64_t>> rolls = {
        {98000, kMin}, {-98000, kMax}, {kMax, kMin}, {kMin, kMax}, {0, kMin},
        {kMin, 0},     {k31, -k31},    {-k31, k31},  {kMax, 0},    {0, kMax},
    };
    for (const auto& [from, to] : rolls) {
        UIMoneyText* text = label(from);
        text->updateMoneyWithEffect(to);
        // One frame is taken on its own so that an amount in mid-roll is checked; a wrapped step
        // would fall outside the two ends even if the roll later landed correctly.
        frames.step();
        const int64_t low = std::min(from, to);
        const int64_t high = std::max(from, to);
        EXPECT_TRUE(text->getMoney() >= low && text->getMoney() <= high) << from << " to " << to << " went outside";
        EXPECT_LT(framesToFinish(text), 100) << from << " to " << to;
        EXPECT_EQ(text->getMoney(), to) << from << " to " << to;
    }
    // The bonus is added to the amount shown, and kMax - 5 has room for just 5 more, so the sum
    // has to clamp.
    UIMoneyText* bonus = label(kMax - 5);
    bonus->updateBonusMoneyWithEffect(kMax);
    framesToFinish(bonus);
    EXPECT_EQ(bonus->getMoney(), kMax) << "a bonus stops at the limit";
}

TEST_F(MoneyTextTest, TheSameAmountOnlySetsTheTargetAndANegativeOneHasNoSign) {
    UIMoneyText* text = label(1234567);
    EXPECT_EQ(text->getString(), "1.234.567");
    text->updateMoneyWithEffect(1234567);
    EXPECT_FALSE(text->getIsRolling());
    EXPECT_EQ(text->getTargetMoney(), 1234567);
    text->updateMoneyWithNoEffect(-2500);
    // Dots group the digits in threes, and the minus is left out of the text.
    EXPECT_EQ(text->getString(), "2.500");
}

TEST_F(MoneyTextTest, ASecondRollStartsWhereTheFirstWouldHaveEnded) {
    UIMoneyText* text = label(0);
    text->updateMoneyWithEffect(1000);
    frames.step(3);
    text->updateMoneyWithEffect(3000);
    // No frame runs between the second call and this check, so the jump to 1000 happens inside the
    // call itself.
    EXPECT_EQ(text->getString(), "1.000") << "the first roll jumps to its end";
    frames.step();
    EXPECT_GT(text->getMoney(), 1000);
    EXPECT_LT(text->getMoney(), 3000);
    framesToFinish(text);
    EXPECT_EQ(text->getString(), "3.000");
}

TEST_F(MoneyTextTest, AnAmountSetWithoutEffectStopsTheRollAndIsTheNextStart) {
    UIMoneyText* text = label(0);
    text->updateMoneyWithEffect(1000);
    frames.step(2);
    text->updateMoneyWithNoEffect(500);
    EXPECT_EQ(text->getString(), "500");
    // Thirty frames outlast the 19 that the abandoned roll to 1000 would need, so a roll still
    // alive would have moved the amount.
    frames.step(30);
    EXPECT_EQ(text->getMoney(), 500);
    // From 500 the distance is 10 and one frame covers it; from the old target of 1000 it would be
    // 490 and take longer.
    text->updateMoneyWithEffect(510);
    frames.step();
    EXPECT_EQ(text->getString(), "510");
}

class CoinTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The 24 frames, eight for each of three coin types, are registered before loadResource()
        // so that the coins can find them by name.
        for (const char* prefix : {"lw_iconCoin", "lw_silverCoin", "lw_copperCoin"}) {
            for (int i = 1; i <= 8; ++i) frame(std::string(prefix) + std::to_string(i) + ".png", 30, 30);
        }
        AnimatedCoin::loadResource();
        layer = engine::Layer::create();
        scene->addChild(layer);
    }
    // Returns the wave unstarted, so a test can choose when coins leave the pool. The callback
    // keeps the landings pointer, so the vector has to outlive the wave; null means no callback.
    // Recording the type name tells a coin's landing from the wave's own last call.
    AnimatedCoinWave* wave(int count, std::vector<std::string>* landings) {
        AnimatedCoinWave* coins =
            AnimatedCoinWave::createAnimatedCoinWave(count, engine::Vec2(100, 100), engine::Vec2(400, 300));
        coins->SetCoinType(kCoinType_Gold);
        coins->setDuration(1.0f);
        coins->setScale(0.5f);
        if (landings != nullptr) {
            coins->addCoinCallBack([landings](engine::Node* node) { landings->push_back(node->getTypeName()); });
        }
        layer->addChild(coins);
        return coins;
    }

    engine::Layer* layer = nullptr;
};

TEST_F(CoinTest, ThePoolsHoldFiftyCoinsOfEachTypeOnceLoaded) {
    // SetUp() has loaded the pools once already, so a load that added coins again would give 100.
    AnimatedCoin::loadResource();
    for (CoinType type : {kCoinType_Gold, kCoinType_Silver, kCoinType_Copper}) {
        EXPECT_EQ(AnimatedCoin::idleCount(type), 50u) << type;
    }
}

TEST_F(CoinTest, AWaveCallsBackAtEachLandingAndOnceMoreThenGoes) {
    std::vector<std::string> landings;
    AnimatedCoinWave* coins = wave(3, &landings);
    coins->start();
    coins->start();  // a second start launches nothing more
    EXPECT_EQ(AnimatedCoin::activeCount(), 3u);
    EXPECT_EQ(AnimatedCoin::idleCount(kCoinType_Gold), 47u);
    for (AnimatedCoin* coin : coins->getCoins()) {
        EXPECT_EQ(coin->getParent(), coins);
        // The coins start at a tenth of the 0.5 set on the wave.
        EXPECT_FLOAT_EQ(coin->getScale(), 0.05f);
    }

    frames.advance(1.5f);  // every path takes 0.8 to 1.2 s
    EXPECT_EQ(landings, (std::vector<std::string>{"AnimatedCoin", "AnimatedCoin", "AnimatedCoin", "AnimatedCoinWave"}))
        << "one call per landing, on the coin, and a last one on the wave";
    EXPECT_EQ(AnimatedCoin::activeCount(), 0u);
    EXPECT_EQ(AnimatedCoin::idleCount(kCoinType_Gold), 50u);
    EXPECT_TRUE(engine::NodeQuery::findAllByType<AnimatedCoinWave>(scene).empty());
    EXPECT_EQ(engine::NodeQuery::findAllByType<engine::ParticleSystem>(layer).size(), 0u)
        << "the bursts belong to the wave, which has gone";
}

// Without a landing to wait for, the wave still makes its final call and removes itself, so a
// caller waiting for the end isn't left hanging.
TEST_F(CoinTest, AWaveOfNoCoinsCallsBackOnceOnTheFirstFrame) {
    std::vector<std::string> landings;
    wave(0, &landings)->start();
    frames.step();
    EXPECT_EQ(landings.size(), 1u);
    EXPECT_TRUE(engine::NodeQuery::findAllByType<AnimatedCoinWave>(scene).empty());
}

TEST_F(CoinTest, AWaveNeverTakesMoreCoinsThanThePoolHolds) {
    AnimatedCoinWave* first = wave(40, nullptr);
    first->start();
    AnimatedCoinWave* second = wave(40, nullptr);
    second->start();
    // The first wave leaves 10 of the 50, and the second flies with those instead of failing.
    EXPECT_EQ(second->getCoins().size(), 10u);
    EXPECT_EQ(AnimatedCoin::idleCount(kCoinType_Gold), 0u);
    // clear() returns coins that are still in flight, here 40 and 10, without waiting for them to
    // land.
    first->clear();
    second->clear();
    EXPECT_EQ(AnimatedCoin::idleCount(kCoinType_Gold), 50u);
}

TEST_F(CoinTest, ALandingBurstsAndSometimesChimesOnce) {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    const size_t before = audio->countPlays("TaiXiu/coinwave.wav");
    AnimatedCoinWave* coins = wave(1, nullptr);
    coins->start();
    AnimatedCoin* coin = coins->getCoins().at(0);
    // Queued after start(), so that no draw made during the launch can use the value up.
    engine::Random::queueUnitValues({0.99});  // the draw of 0 to 100 lands above 50
    coin->stop();
    coin->stop();  // once per flight
    EXPECT_EQ(audio->countPlays("TaiXiu/coinwave.wav"), before + 1);
    const std::vector<engine::ParticleSystem*> bursts = engine::NodeQuery::findAllByType<engine::ParticleSystem>(coins);
    ASSERT_EQ(bursts.size(), 1u) << "the trail leaves, the burst stays";
    engine::ParticleSystem* burst = bursts[0];
    EXPECT_EQ(burst->getSourceFile(), "TaiXiu/phomwin_effect.plist");
    EXPECT_TRUE(burst->isAutoRemoveOnFinish());
    EXPECT_EQ(burst->getTotalParticles(), 20);
    EXPECT_EQ(AnimatedCoin::idleCount(kCoinType_Gold), 50u);
    EXPECT_EQ(coin->getParent(), nullptr);
}

TEST_F(CoinTest, CoinsWhoseFlightAScreenChangeStopsGoBackToThePool) {
    wave(5, nullptr)->start();
    frames.step(10);
    EXPECT_EQ(AnimatedCoin::idleCount(kCoinType_Gold), 45u);

    scene = engine::Scene::create();
    // None of the five coins has landed after 10 frames; dropping the old screen is what returns
    // them.
    engine::Director::getInstance()->replaceScene(scene);
    frames.step(2);
    EXPECT_EQ(AnimatedCoin::idleCount(kCoinType_Gold), 50u);
    EXPECT_EQ(AnimatedCoin::activeCount(), 0u);

    // Every coin flies again from the new screen.
    layer = engine::Layer::create();
    scene->addChild(layer);
    // Taking all 50 makes sure the five interrupted coins are among those launched; one still
    // attached to its old wave would fail the parent check.
    AnimatedCoinWave* again = wave(50, nullptr);
    again->start();
    ASSERT_EQ(again->getCoins().size(), 50u);
    for (AnimatedCoin* coin : again->getCoins()) EXPECT_EQ(coin->getParent(), again);
}

}  // namespace
