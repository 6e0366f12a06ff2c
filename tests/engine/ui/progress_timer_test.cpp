/*
 * Checks how a ProgressTimer holds its percentage and how ProgressTo and ProgressFromTo change it
 * over time. The actions run on a timer in the scene while the tests advance the frame clock, a
 * sixtieth of a second per step. WatchedTimer overrides setPercentage to record the values it is
 * given, which shows that an action goes through the virtual call. The last test needs no scene,
 * because it sets values and reads the visible part directly.
 */
#include <vector>

#include "UiTestScene.h"
#include "engine/CallFunc.h"
#include "engine/ProgressFromTo.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

// A timer that hears every percentage set, as a subclass overriding setPercentage would.
class WatchedTimer : public ProgressTimer {
public:
    // The new timer is autoreleased, so the caller does not own it and something else, here the
    // scene, has to keep it.
    static WatchedTimer* create(Sprite* sprite) {
        auto* timer = new WatchedTimer();
        timer->initWithSprite(sprite);
        timer->autorelease();
        return timer;
    }
    void setPercentage(float percent) override {
        // The base class runs first, so the value recorded is the one the timer kept after
        // limiting it, not the raw argument.
        ProgressTimer::setPercentage(percent);
        seen.push_back(getPercentage());
    }
    std::vector<float> seen;
};

class ProgressTimerTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // Registers the picture by name before a test asks for a sprite with that frame name.
        frame("timeline.png", 80, 80);
    }
};

TEST_F(ProgressTimerTest, ProgressActionsEndExactlyOnTheirValue) {
    ProgressTimer* ring = ProgressTimer::create(Sprite::createWithSpriteFrameName("timeline.png"));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getContentSize(), Size(80, 80));
    scene->addChild(ring);
    ring->setPercentage(7.0f / 15.0f * 100.0f);
    bool ended = false;
    ring->runAction(Sequence::create(ProgressTo::create(7.0f, 0.0f), CallFunc::create([&] { ended = true; }), nullptr));
    frames.advance(3.5f);
    // Starting at 46.67, half of the 7 seconds leaves half the value, 23.33. The tolerance covers
    // less than one frame of rounding each way.
    EXPECT_NEAR(ring->getPercentage(), 7.0f / 15.0f * 50.0f, 0.2f);
    frames.advance(3.5f);
    // Compared exactly: the last step must land on the target itself, without the rounding left by
    // many small steps.
    EXPECT_EQ(ring->getPercentage(), 0.0f);
    EXPECT_TRUE(ended);

    ring->runAction(ProgressFromTo::create(3.0f, 100.0f, 0.0f));
    frames.step();
    // Starts from the given 100 although the ring stood at 0. One frame is 1/180 of 3 seconds, so
    // the value is 100 - 0.56 = 99.44.
    EXPECT_NEAR(ring->getPercentage(), 100.0f - 100.0f / 180.0f, 0.01f);
    frames.advance(3.0f);
    EXPECT_EQ(ring->getPercentage(), 0.0f);
}

TEST_F(ProgressTimerTest, ASubclassHearsEveryStepOfTheAction) {
    WatchedTimer* bar = WatchedTimer::create(Sprite::createWithSpriteFrameName("timeline.png"));
    scene->addChild(bar);
    bar->runAction(ProgressFromTo::create(0.5f, 0.0f, 100.0f));
    frames.advance(0.5f);
    // Half a second is 30 frames and gives 30 values, so neither the creation nor the start of the
    // action makes an extra call.
    ASSERT_EQ(bar->seen.size(), 30u);
    EXPECT_EQ(bar->seen.back(), 100.0f);
}

TEST_F(ProgressTimerTest, PercentStaysInRangeAndABarShowsFromItsMidpoint) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName("timeline.png"));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint(Vec2(0, 0));
    // The rate (1, 0) lets only the width change, so the height stays at 1. The midpoint is the
    // end that stays fixed: with x = 0 the visible quarter starts at 0, with x = 1 it starts at 1
    // - 0.25 = 0.75.
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(150);
    EXPECT_EQ(bar->getPercentage(), 100.0f);
    bar->setPercentage(-3);
    EXPECT_EQ(bar->getPercentage(), 0.0f);
    bar->setPercentage(25);
    EXPECT_EQ(bar->getVisibleBarFraction(), Rect(0, 0, 0.25f, 1)) << "a horizontal bar from its left end";
    bar->setMidpoint(Vec2(1, 0));
    EXPECT_EQ(bar->getVisibleBarFraction(), Rect(0.75f, 0, 0.25f, 1));
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

}  // namespace
