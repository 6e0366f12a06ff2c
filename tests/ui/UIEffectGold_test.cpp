/*
 * Checks the gold label that counts from one total to another over a fixed number of frames and
 * then reports the end to its delegate. The fixture is that delegate and tallies the calls, so a
 * count that ends twice or not at all shows up. The total and the displayed text are separate
 * state: counting moves both, while some setters touch only one. Amounts are shown with dots
 * between thousands and without a minus sign.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "ui/GolEffectDelegate.h"
#include "ui/UIEffectGold.h"
#include "ui/UiTest.h"

namespace {

class UIEffectGoldTest : public UiTest, public GolEffectDelegate {
protected:
    // As the table screen builds it: constructed, initialised (font size 30), listened to.
    UIEffectGold* makeLabel(long long total) {
        // The new object starts with one reference and the scene adds its own. After the release
        // the scene is the sole owner, so removeFromParent destroys the label.
        auto* gold = new UIEffectGold(total);
        EXPECT_TRUE(gold->init());
        gold->setDelegate(this);
        scene->addChild(gold);
        gold->release();
        return gold;
    }
    static std::string shown(UIEffectGold* gold) { return gold->getLabel()->getString(); }

    void beginGoldEffect() override { ++begins; }
    void endGoldEffect() override { ++ends; }

    int begins = 0;
    int ends = 0;
};

}  // namespace

TEST_F(UIEffectGoldTest, ACountReachesItsTargetOverNineteenFramesAndEndsOnce) {
    UIEffectGold* gold = makeLabel(5000);
    EXPECT_EQ(shown(gold), "5.000");
    EXPECT_FLOAT_EQ(gold->getLabel()->getFontSize(), 30);
    EXPECT_EQ(gold->getLabel()->getColor(), engine::Color3B(255, 250, 124));

    gold->countTo(6000);
    frames.step(18);
    // 1000 over 19 frames is about 52.6, taken as 53 a frame. After 18 frames the total is 5954,
    // and the last frame adds just the missing 46.
    EXPECT_EQ(gold->getTotal(), 5000 + 18 * 53);
    EXPECT_EQ(ends, 0);
    frames.step();
    EXPECT_EQ(shown(gold), "6.000");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(gold->isCounting());
    // Further frames must not report the end again.
    frames.step(30);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(begins, 0);
}

TEST_F(UIEffectGoldTest, EveryCountEndsOnItsTargetWithoutASign) {
    struct Case {
        long long total;
        long long delta;
    };
    const std::vector<Case> cases = {
        {5000, -1000}, {100, 1}, {100, 18}, {100, -5}, {100, 0}, {10, -2510}, {0, 9000000000000LL},
    };
    for (const Case& c : cases) {
        // The counter belongs to the fixture and would otherwise add up across the cases.
        ends = 0;
        UIEffectGold* gold = makeLabel(c.total);
        gold->countTo(c.total + c.delta);
        frames.step(20);
        EXPECT_EQ(gold->getTotal(), c.total + c.delta) << c.total << " + " << c.delta;
        EXPECT_EQ(ends, 1) << c.total << " + " << c.delta;
        EXPECT_EQ(shown(gold).find('-'), std::string::npos) << shown(gold);
        gold->removeFromParent();
    }
}

TEST_F(UIEffectGoldTest, ASecondCountDropsTheRestOfTheFirst) {
    UIEffectGold* gold = makeLabel(5000);
    gold->countTo(6000);
    frames.step(9);
    const long long partial = gold->getTotal();
    // 9 * 53 = 477, so the first count is cut off at 5477 and the second one aims for 5677.
    EXPECT_EQ(partial, 5000 + 9 * 53);

    gold->countTo(partial + 200);
    // This replaces the shown text only; the running count writes its own amount over it on the
    // next frame.
    gold->setString(1);
    frames.step();
    EXPECT_NE(shown(gold), "1");
    frames.step(19);

    EXPECT_EQ(gold->getTotal(), partial + 200);
    EXPECT_EQ(gold->getDelta(), 200);
    // The dropped count never reports an end, so the single call belongs to the second one.
    EXPECT_EQ(ends, 1);
}

TEST_F(UIEffectGoldTest, TheTotalAndTheShownAmountAreSetApart) {
    UIEffectGold* gold = makeLabel(100);
    gold->setString(-7500);
    // The text shows the size of the amount, so -7500 reads 7.500, while the total keeps its own
    // value.
    EXPECT_EQ(shown(gold), "7.500");
    EXPECT_EQ(gold->getTotal(), 100);
    gold->setMyGold(300);
    EXPECT_EQ(shown(gold), "7.500");
    gold->setTotalMoney(-2500);
    EXPECT_EQ(shown(gold), "2.500");
    EXPECT_EQ(gold->getTotal(), -2500);
    // Called directly, this reports an end to the delegate without a count having run.
    gold->endCallback();
    EXPECT_EQ(ends, 1);
}

TEST_F(UIEffectGoldTest, CreateCentresASmallerLabelAndTheBurstIsAYellowExplosion) {
    UIEffectGold* gold = UIEffectGold::create(1234, this);
    ASSERT_NE(gold, nullptr);
    EXPECT_FLOAT_EQ(gold->getLabel()->getFontSize(), 22);
    EXPECT_FALSE(gold->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(gold->getContentSize(), gold->getLabel()->getContentSize());
    EXPECT_EQ(gold->getLabel()->getPosition(),
              engine::Vec2(gold->getContentSize().width / 2, gold->getContentSize().height / 2));

    gold->particalCallback();
    // The burst was added last, so it is the last child. The cast gives null if that child is some
    // other kind of node.
    auto* burst = dynamic_cast<engine::ParticleSystem*>(gold->getChildren().back());
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getPresetName(), engine::ParticleSystem::presetName(engine::ParticlePreset::Explosion));
    EXPECT_EQ(burst->getStartColor(), engine::Color4F(1, 1, 0, 1));
    EXPECT_TRUE(burst->isBlendAdditive());
    EXPECT_FLOAT_EQ(burst->getScaleX(), 3.5f);
    EXPECT_FLOAT_EQ(burst->getScaleY(), 2.0f);
    EXPECT_EQ(burst->getLocalZOrder(), 10);
}

TEST_F(UIEffectGoldTest, ACountPastThe64BitLimitsStopsAtTheLimitAndNeverRunsBack) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    struct Case {
        long long total;
        long long delta;
        // The end is written out because total + delta can overflow, as with kMax - 10 + 1000. The
        // count is given this end, and delta serves for the direction and the failure messages.
        long long end;
    };
    const Case cases[] = {
        {kMax - 10, 1000, kMax}, {kMin + 10, -1000, kMin}, {0, kMax, kMax}, {-1, kMin, kMin}, {kMax, kMax, kMax},
    };
    for (const Case& c : cases) {
        ends = 0;
        UIEffectGold* gold = makeLabel(c.total);
        gold->countTo(c.end);
        long long previous = c.total;
        for (int frame = 0; frame < 20; ++frame) {
            frames.step();
            // Equal values are allowed, since the total rests on its target once it is reached and
            // the last case starts there.
            EXPECT_TRUE(c.delta > 0 ? gold->getTotal() >= previous : gold->getTotal() <= previous)
                << c.total << " + " << c.delta << " ran back at frame " << frame;
            previous = gold->getTotal();
        }
        EXPECT_EQ(gold->getTotal(), c.end) << c.total << " + " << c.delta;
        EXPECT_EQ(ends, 1) << c.total << " + " << c.delta;
        gold->removeFromParent();
    }
}

// A total set while counting (a newer balance) is where the count ends: it never runs past it.
TEST_F(UIEffectGoldTest, ATotalSetWhileCountingEndsTheCountOnIt) {
    // One new total lies beyond the old target of 14000 and the other short of it, so both
    // directions of the correction are covered.
    for (const long long newer : {14500LL, 13200LL}) {
        ends = 0;
        UIEffectGold* gold = makeLabel(9000);
        gold->countTo(14000);
        frames.step(5);
        gold->setTotalMoney(newer);
        // With the 5 frames already run this makes 30, well past the 19 of the original count, so
        // a leftover step would be noticed.
        for (int frame = 0; frame < 25; ++frame) {
            frames.step();
            EXPECT_EQ(gold->getTotal(), newer) << newer << " at frame " << frame;
        }
        EXPECT_EQ(shown(gold), newer == 14500 ? "14.500" : "13.200");
        EXPECT_EQ(ends, 1) << newer;
        gold->removeFromParent();
    }
}
