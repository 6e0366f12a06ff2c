/*
 * Follows the director through its frame loop: how it fits a design size to the screen, when it
 * swaps scenes, and in which order their callbacks run. Each HookScene writes its lifecycle steps
 * to the shared HookLog, which the tests compare with an expected sequence. replaceScene only
 * files a request that the next frame carries out, so a test has to step before it sees the
 * change. The last tests check how many frames a span of time takes and what a stopped or paused
 * loop still does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "support/HookRecorder.h"

using namespace engine;

namespace {

class DirectorTest : public ::testing::Test {
protected:
    // The log is shared by the tests, so lines left by an earlier one would spoil the comparisons.
    void SetUp() override { HookLog::clear(); }
    Director* director = Director::getInstance();
    EngineScope scope;
    FrameStepper frames;
};

using Lines = std::vector<std::string>;

TEST_F(DirectorTest, NoBorderPolicyCoversTheFrameAndCentresTheVisibleArea) {
    struct Case {
        Size frame;
        Size design;
        Size visible;
        Vec2 origin;
    };
    // The larger of the two scales wins. For 1920 by 1080 they are 1920/960 = 2 and 1080/640 =
    // 1.6875, so the visible height is 1080/2 = 540 and the origin lies (640-540)/2 = 50 up. For
    // 1024 by 768 the height wins with 1.2: the width is 1024/1.2 = 853.333 and the origin
    // (960-853.333)/2 = 53.333.
    const Case cases[] = {
        // Wider frame than the design: full width, top and bottom cut.
        {Size(1920, 1080), Size(960, 640), Size(960, 540), Vec2(0, 50)},
        // Taller frame: full height, sides cut.
        {Size(1024, 768), Size(960, 640), Size(853.333f, 640), Vec2(53.333f, 0)},
        // The start-up's own choice: 960 wide and 960*H/W high leaves nothing cut.
        {Size(2340, 1080), Size(960, 960.0f * 1080 / 2340), Size(960, 960.0f * 1080 / 2340), Vec2(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame.toString());
        director->setFrameSize(c.frame);
        director->setDesignResolutionSize(c.design.width, c.design.height, ResolutionPolicy::NoBorder);
        // The window size stays the full design size even when part of it is cut. Only the visible
        // size and origin tell what can be seen.
        EXPECT_EQ(director->getWinSize(), c.design);
        EXPECT_NEAR(director->getVisibleSize().width, c.visible.width, 0.01f);
        EXPECT_NEAR(director->getVisibleSize().height, c.visible.height, 0.01f);
        EXPECT_NEAR(director->getVisibleOrigin().x, c.origin.x, 0.01f);
        EXPECT_NEAR(director->getVisibleOrigin().y, c.origin.y, 0.01f);
    }
}

TEST_F(DirectorTest, ReplacingWithoutTransitionSwapsInTheNextFrameAndReleasesTheOldSceneAtItsEnd) {
    HookScene* first = HookScene::create("first");
    director->runWithScene(first);
    // The first scene enters within the call itself, with no frame needed.
    EXPECT_EQ(HookLog::lines(), (Lines{"first:enter", "first:enterFinished"}));
    frames.step();

    HookLog::clear();
    HookScene* second = HookScene::create("second");
    // The old scene's last frame callback runs before the swap, in the same frame.
    first->schedule([](float) { HookLog::lines().push_back("first:tick"); }, "tick");
    director->replaceScene(second);
    // Until the next frame the old scene is still the running one and no callback has fired.
    EXPECT_EQ(director->getRunningScene(), first);
    EXPECT_TRUE(HookLog::lines().empty());

    frames.step();
    // The old scene is destroyed last, after the new one has entered completely, and not during
    // its own exit.
    EXPECT_EQ(HookLog::lines(), (Lines{"first:tick", "first:exitStarted", "first:exit", "second:enter",
                                       "second:enterFinished", "first:destroyed"}));
    EXPECT_EQ(director->getRunningScene(), second);
}

TEST_F(DirectorTest, TransitionRunsBothScenesForItsDurationThenFinishesInOrder) {
    director->runWithScene(HookScene::create("old"));
    frames.step();
    HookLog::clear();

    director->replaceScene(HookScene::create("new"), SceneTransition::slideInFromLeft(0.3f));
    frames.step();
    // With a transition the change is split. The old scene's exit and the new one's enterFinished
    // wait until the transition is over.
    EXPECT_EQ(HookLog::lines(), (Lines{"old:exitStarted", "new:enter"}));
    EXPECT_TRUE(director->isInTransition());

    // The step above started the transition. These 17 frames stop one short of the 18 that make
    // 0.3 s, so the log must not have grown.
    frames.step(17);
    EXPECT_EQ(HookLog::lines().size(), 2u);
    frames.step();  // 18 frames = 0.3 s after the start
    EXPECT_EQ(HookLog::lines(),
              (Lines{"old:exitStarted", "new:enter", "old:exit", "new:enterFinished", "old:destroyed"}));
    EXPECT_FALSE(director->isInTransition());

    const SceneChangeRecord& change = director->getSceneChanges().back();
    EXPECT_EQ(change.transition.kind, SceneTransition::Kind::SlideInFromLeft);
    EXPECT_FLOAT_EQ(change.transition.duration, 0.3f);
    // The record holds the scene's type name and not the name "old" given to this scene.
    EXPECT_EQ(change.fromScene, "HookScene");
}

TEST_F(DirectorTest, ReplacingDuringATransitionFinishesItFirst) {
    director->runWithScene(HookScene::create("a"));
    director->replaceScene(HookScene::create("b"), SceneTransition::fade(0.5f));
    // Three frames are well short of the 30 that a 0.5 s fade takes, so the next request arrives
    // in mid-transition.
    frames.step(3);
    HookLog::clear();

    director->replaceScene(HookScene::create("c"), SceneTransition::moveInFromRight(0.3f));
    frames.step();
    // The running transition is closed first, with the exit of a and the enterFinished of b, and
    // only then does b begin to leave. The release of a comes at the end of that same frame.
    EXPECT_EQ(HookLog::lines(), (Lines{"a:exit", "b:enterFinished", "b:exitStarted", "c:enter", "a:destroyed"}));
    frames.step(18);
    EXPECT_EQ(HookLog::lines().back(), "b:destroyed");
    // The first run of a counts as a scene change too, next to the two replacements.
    EXPECT_EQ(director->getSceneChanges().size(), 3u);
}

TEST_F(DirectorTest, LaterReplacementInTheSameFrameWins) {
    director->runWithScene(HookScene::create("a"));
    director->replaceScene(HookScene::create("b"));
    director->replaceScene(HookScene::create("c"));
    frames.step();
    EXPECT_EQ(director->getRunningScene()->getName(), "c");
    // The scene that lost its place must still be released, which its destroyed line shows.
    EXPECT_NE(std::find(HookLog::lines().begin(), HookLog::lines().end(), "b:destroyed"), HookLog::lines().end());
}

TEST_F(DirectorTest, StepperAdvancesWholeFramesCoveringTheTime) {
    // Any started frame counts as a whole one, so 0.001 s takes one frame. 0.3f is stored slightly
    // above 0.3 and must still give 18 frames, not 19.
    const struct {
        float seconds;
        long frames;
    } cases[] = {{0.3f, 18}, {0.5f, 30}, {3.0f, 180}, {0.001f, 1}, {0.0f, 0}};
    for (const auto& c : cases) {
        FrameStepper stepper;
        stepper.advance(c.seconds);
        EXPECT_EQ(stepper.framesRun(), c.frames) << c.seconds;
    }
}

TEST_F(DirectorTest, StoppedLoopRunsNoFramesAndPausedLoopOnlyDrainsTheQueue) {
    director->runWithScene(Scene::create());
    int ticks = 0;
    int queued = 0;
    director->getRunningScene()->schedule([&](float) { ++ticks; }, "tick");

    director->stopAnimation();
    // Queued while the loop is stopped. The call has to survive the five stopped frames and run
    // once the loop is started again, even though it is paused by then.
    director->getScheduler()->runOnEngineThread([&] { ++queued; });
    frames.step(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(queued, 0);

    director->startAnimation();
    director->pause();
    frames.step(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(queued, 1);

    director->resume();
    frames.step(2);
    // Only the two frames after resuming are counted; the stopped and paused ones are not made up
    // for.
    EXPECT_EQ(ticks, 2);
}

}  // namespace
