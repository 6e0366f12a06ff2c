/*
 * Checks that a time bar keeps its particle on the end of the filled part and switches it off when
 * the turn is over. Setting a percentage places the particle and sends it towards the bar's start
 * over the time that share of the turn has left. The frame clock is stepped by hand, so positions
 * can be checked partway.
 */
#include <gtest/gtest.h>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressFromTo.h"
#include "ui/TimeLine.h"
#include "ui/UiTest.h"

using engine::ParticleSystem;
using engine::Vec2;

namespace {

// A 200 x 20 bar and a room whose turn lasts 15 s.
class TimeLineTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        frame("timebar.png", 200, 20);
        NewGameCoreController::getInstance()->setTimeRoom(15);
        particle = ParticleSystem::createWithTotalParticles(20);
        scene->addChild(particle);
        bar = TimeLine::createTimeLineWithSpriteFrameName("timebar.png", particle);
        scene->addChild(bar);
        bar->release();  // the scene holds it now
    }

    ParticleSystem* particle = nullptr;
    TimeLine* bar = nullptr;
};

}  // namespace

TEST_F(TimeLineTest, AFullBarSendsTheParticleToItsStartInTheWholeTurn) {
    bar->setPercentage(100);
    // The x is the filled width plus 1: 200 * 100 / 100 + 1 = 201. An empty bar gives 1 by the
    // same rule.
    EXPECT_EQ(particle->getPosition(), Vec2(201, 9));
    EXPECT_TRUE(particle->isActive());

    frames.advance(7.5f);
    // Half of 15 s has passed, so the particle is halfway from 201 to 0.
    EXPECT_NEAR(particle->getPositionX(), 100.5f, 0.5f);
    EXPECT_TRUE(particle->isActive());
    frames.advance(7.5f);
    EXPECT_EQ(particle->getPosition(), Vec2(0, 10));
    EXPECT_FALSE(particle->isActive());
}

TEST_F(TimeLineTest, AnEmptyBarStopsTheParticleAtOnce) {
    bar->setPercentage(0);
    EXPECT_EQ(particle->getPosition(), Vec2(1, 9));
    frames.step();
    EXPECT_FALSE(particle->isActive());
}

TEST_F(TimeLineTest, DrivenByAProgressActionTheParticleStaysOnTheShrinkingEnd) {
    bar->runAction(engine::ProgressFromTo::create(15, 100, 0));
    frames.advance(7.5f);
    EXPECT_NEAR(bar->getPercentage(), 50, 0.2f);
    // At 50 percent the filled part is 100 wide, which puts the particle at 101.
    EXPECT_NEAR(particle->getPositionX(), 101, 1.0f);
    EXPECT_TRUE(particle->isActive());

    // 7.5 + 7.6 = 15.1 s, just past the end of the 15 s action.
    frames.advance(7.6f);
    EXPECT_LE(particle->getPositionX(), 1.0f);
    EXPECT_FALSE(particle->isActive());
}

TEST_F(TimeLineTest, NoBarWithoutItsFrame) {
    EXPECT_EQ(TimeLine::createTimeLineWithSpriteFrameName("missing.png", particle), nullptr);
}
