/*
 * Pins down the timing and end values of the engine's actions: moves, fades, easing curves and the
 * sequences, repeats and spawns that combine them. Each test attaches actions to nodes in a
 * running scene and drives the Director by hand, mostly in frames of 1/60 s, so that a duration
 * turns into a known frame count. Results are then read from the node, from the number of running
 * actions, or from callbacks that note the frame they ran in. The recurring rule is that time left
 * over when one action ends belongs to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "support/HookRecorder.h"

using namespace engine;

namespace {

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        HookLog::clear();
        // A scene has to be running before the node is added, since actions advance through the
        // running scene's nodes as the Director steps.
        Director::getInstance()->runWithScene(Scene::create());
        node = Node::create();
        Director::getInstance()->getRunningScene()->addChild(node);
    }
    // Frame number (1-based) in which `fn` runs, as seen by a CallFunc.
    CallFunc* markFrame(std::vector<long>& into) {
        // The callback runs inside a frame that the stepper has not counted yet, hence the + 1.
        // The vector is captured by reference and must outlive the action.
        return CallFunc::create([this, &into] { into.push_back(frames.framesRun() + 1); });
    }
    // Declared before the stepper, so it is constructed first and destroyed last.
    EngineScope scope;
    FrameStepper frames;
    Node* node = nullptr;
};

// One row of the end-value table: prepare sets the starting state, make builds the action when its
// turn comes, and check reads the result. The label must equal the action's kind name, as the test
// compares the two.
struct EndState {
    std::string label;
    std::function<void(Node*)> prepare;
    std::function<FiniteTimeAction*()> make;
    std::function<void(const Node*)> check;
};

TEST_F(ActionTest, EveryActionLandsExactlyOnItsEndValueInTheFrameItsDurationEnds) {
    // The end values are compared exactly, not within a tolerance, so the last update has to set
    // the target itself. Some rows are edge cases: RotateTo from 350 must read 10 and not 370,
    // TintBy clamps 100 + 200 to 255, and FadeIn's 0.01 s is shorter than one frame.
    const std::vector<EndState> cases = {
        {"MoveTo", [](Node* n) { n->setPosition(1.1f, 2.2f); }, [] { return MoveTo::create(0.3f, Vec2(7.7f, -3.3f)); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7.7f, -3.3f)); }},
        {"MoveBy", [](Node* n) { n->setPosition(10, 10); }, [] { return MoveBy::create(0.5f, Vec2(5, -20)); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(15, -10)); }},
        {"ScaleTo", [](Node*) {}, [] { return ScaleTo::create(0.35f, 0.7f); },
         [](const Node* n) {
             EXPECT_EQ(n->getScaleX(), 0.7f);
             EXPECT_EQ(n->getScaleY(), 0.7f);
         }},
        {"ScaleBy", [](Node* n) { n->setScale(2.0f, 3.0f); }, [] { return ScaleBy::create(0.2f, 0.5f); },
         [](const Node* n) {
             // ScaleBy multiplies each axis on its own: 2 × 0.5 = 1 and 3 × 0.5 = 1.5.
             EXPECT_EQ(n->getScaleX(), 1.0f);
             EXPECT_EQ(n->getScaleY(), 1.5f);
         }},
        {"RotateTo", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(0.2f, 10); },
         [](const Node* n) { EXPECT_EQ(n->getRotation(), 10.0f); }},
        {"RotateBy", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(1.0f, -90); },
         [](const Node* n) { EXPECT_EQ(n->getRotation(), -60.0f); }},
        {"FadeOut", [](Node*) {}, [] { return FadeOut::create(0.7f); },
         [](const Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(0.01f); },
         [](const Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeTo", [](Node*) {}, [] { return FadeTo::create(0.5f, 100); },
         [](const Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        {"TintTo", [](Node*) {}, [] { return TintTo::create(0.5f, 10, 20, 30); },
         [](const Node* n) { EXPECT_EQ(n->getColor(), Color3B(10, 20, 30)); }},
        {"TintBy", [](Node* n) { n->setColor(Color3B(100, 100, 100)); },
         [] { return TintBy::create(0.5f, -50, 200, 0); },
         [](const Node* n) { EXPECT_EQ(n->getColor(), Color3B(50, 255, 100)); }},
        {"SkewTo", [](Node*) {}, [] { return SkewTo::create(0.6f, 45, 0); },
         [](const Node* n) {
             EXPECT_EQ(n->getSkewX(), 45.0f);
             EXPECT_EQ(n->getSkewY(), 0.0f);
         }},
        {"SkewBy", [](Node* n) { n->setSkewX(45); }, [] { return SkewBy::create(0.2f, -90, 10); },
         [](const Node* n) {
             // The change is added to the prepared skew: 45 - 90 = -45.
             EXPECT_EQ(n->getSkewX(), -45.0f);
             EXPECT_EQ(n->getSkewY(), 10.0f);
         }},
        {"JumpTo", [](Node*) {}, [] { return JumpTo::create(0.9f, Vec2(33.3f, 4.4f), 50, 3); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(33.3f, 4.4f)); }},
        {"JumpBy", [](Node* n) { n->setPosition(1, 1); }, [] { return JumpBy::create(0.5f, Vec2(10, 0), 20, 2); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(11, 1)); }},
        {"BezierTo", [](Node*) {},
         [] {
             // The third point is the end of the curve, taken here as an absolute position.
             return BezierTo::create(0.4f, BezierConfig{Vec2(0, 100), Vec2(100, 100), Vec2(123.4f, 5.6f)});
         },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(123.4f, 5.6f)); }},
        {"BezierBy", [](Node* n) { n->setPosition(5, 5); },
         [] {
             // Here the points are relative to the start, so the end (100, 0) from (5, 5) gives
             // (105, 5).
             return BezierBy::create(0.4f, BezierConfig{Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)});
         },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(105, 5)); }},
        {"Blink", [](Node*) {}, [] { return Blink::create(2.0f, 5); },
         [](const Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"EaseElasticOut", [](Node*) {}, [] { return Ease::elasticOut(ScaleTo::create(1.0f, 0.8f), 0.3f); },
         [](const Node* n) { EXPECT_EQ(n->getScale(), 0.8f); }},
        {"EaseBackIn", [](Node*) {}, [] { return Ease::backIn(MoveTo::create(0.5f, Vec2(3, 3))); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(3, 3)); }},
        {"EaseInOut", [](Node*) {}, [] { return Ease::rateInOut(MoveBy::create(1.0f, Vec2(-500, 0)), 2.5f); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-500, 0)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Node* target = Node::create();
        Director::getInstance()->getRunningScene()->addChild(target);
        c.prepare(target);
        FiniteTimeAction* action = c.make();
        // Rounds up, as an action ending within a frame still needs that frame: 0.01 s is 0.6 of a
        // frame and takes one. The small deduction keeps a float product slightly above a whole
        // number from adding a frame, so 0.3 s stays at 18.
        const int expectedFrames = static_cast<int>(std::ceil(action->getDuration() * 60.0f - 1e-3f));
        target->runAction(action);
        // Read while the action is still running, because the node lets go of it once it has
        // ended.
        EXPECT_EQ(action->getKindName(), c.label);

        FrameStepper local;
        // For the one-frame FadeIn this steps zero frames, and the action simply counts as running
        // before its first update.
        local.step(expectedFrames - 1);
        EXPECT_EQ(target->getNumberOfRunningActions(), 1u) << "ended early";
        local.step();
        EXPECT_EQ(target->getNumberOfRunningActions(), 0u) << "not ended in its last frame";
        c.check(target);
        target->removeFromParent();
    }
}

TEST_F(ActionTest, SequenceStartsTheNextChildInTheSameFrameWithTheLeftoverTime) {
    std::vector<long> fired;
    // 0.25 s is 15 frames; the move then has 5/60 s of its own by frame 20.
    node->runAction(Sequence::create(DelayTime::create(0.25f), markFrame(fired), MoveBy::create(1.0f, Vec2(60, 0)),
                                     markFrame(fired), nullptr));
    frames.step(14);
    EXPECT_TRUE(fired.empty());
    frames.step();
    EXPECT_EQ(fired, std::vector<long>{15});
    // Frame 15 ends at the delay's 0.25 s, so the move has started with practically no time of its
    // own.
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-3f);
    frames.step(5);
    EXPECT_NEAR(node->getPositionX(), 5.0f, 1e-3f);
    // This reaches frame 75: the move began at 0.25 s and lasts 1 s, so both the end position and
    // the second callback are due at 1.25 s.
    frames.step(55);
    EXPECT_EQ(fired, (std::vector<long>{15, 75}));
    EXPECT_EQ(node->getPositionX(), 60.0f);
}

TEST_F(ActionTest, FrameThatOverrunsAChildCarriesTheRestIntoTheNext) {
    node->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), MoveBy::create(0.4f, Vec2(0, 40))));
    // A single long frame of 0.2 s. The first move uses 0.1 s and the second gets the other 0.1 s,
    // a quarter of its 0.4 s, so y is a quarter of 40.
    Director::getInstance()->mainLoop(0.2f);
    EXPECT_EQ(node->getPositionX(), 10.0f);
    EXPECT_NEAR(node->getPositionY(), 10.0f, 1e-3f);
}

TEST_F(ActionTest, RepeatAndRepeatForeverRunWholeRoundsBackToBack) {
    int rounds = 0;
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++rounds; })), 3));
    int forever = 0;
    Node* other = Node::create();
    Director::getInstance()->getRunningScene()->addChild(other);
    other->runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([&] { ++forever; }), RotateBy::create(0.2f, 90), nullptr)));

    // Half a second is one round of the first action. The next 60 frames complete the third and
    // end it, and 60 more show that no fourth round follows.
    frames.step(30);
    EXPECT_EQ(rounds, 1);
    frames.step(60);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    frames.step(60);
    EXPECT_EQ(rounds, 3);
    // 150 frames = 2.5 s = 12.5 rounds of 0.2 s: a call at the start of each of 13 rounds.
    EXPECT_EQ(forever, 13);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestChild) {
    std::vector<long> fired;
    node->runAction(Sequence::create(
        Spawn::create(ScaleTo::create(1.0f, 1.0f), FadeIn::create(0.5f), MoveTo::create(0.2f, Vec2(9, 9))),
        markFrame(fired)));
    frames.step(12);
    EXPECT_EQ(node->getPosition(), Vec2(9, 9));
    frames.step(48);
    EXPECT_EQ(fired, std::vector<long>{60});
}

TEST_F(ActionTest, RemoveSelfInASequenceReleasesTheNodeAfterItsFrame) {
    HookNode* doomed = HookNode::create("doomed");
    Director::getInstance()->getRunningScene()->addChild(doomed);
    std::vector<long> fired;
    // The scene holds the node, so removing it can destroy it while its own sequence is running.
    // The callback placed after the removal checks that the sequence outlives that step.
    doomed->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), markFrame(fired)));
    frames.step(6);
    EXPECT_EQ(fired, std::vector<long>{6});  // the call after the removal still runs in that frame
    // The node no longer exists, so the check goes through the log and the pointer must not be
    // used any more.
    EXPECT_EQ(HookLog::lines().back(), "doomed:destroyed");
}

TEST_F(ActionTest, CallWithNodeReceivesTheTarget) {
    Node* seen = nullptr;
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* n) { seen = n; })));
    frames.step(6);
    EXPECT_EQ(seen, node);
}

TEST_F(ActionTest, RunningActionsCanBeReadAndStoppedByTag) {
    Action* move = node->runAction(MoveBy::create(2.0f, Vec2(100, 0)));
    move->setTag(5);
    // The tag goes on the easing wrapper that runAction returns, not on the fade inside it. The
    // lookup below therefore reports the wrapper's kind name, with the duration of the inner
    // action.
    node->runAction(Ease::exponentialOut(FadeOut::create(1.0f)))->setTag(6);
    frames.step(30);

    Action* fade = node->getActionByTag(6);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getKindName(), "EaseExponentialOut");
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    EXPECT_EQ(node->getActionByTag(5)->getTarget(), node);

    node->stopActionByTag(5);
    frames.step(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // The move was stopped after 30 frames, 0.5 s of its 2 s, so it stays at a quarter of 100. The
    // fade finished by itself in the second half second, which leaves no action running.
    EXPECT_NEAR(node->getPositionX(), 25.0f, 1e-3f);
}

TEST_F(ActionTest, StoppingAllActionsFromACallbackStopsTheRestOfThatFrame) {
    int moves = 0;
    // Counts each position write before passing it on, so even one update of the move would be
    // noticed, including one that changes nothing.
    struct Counter : Node {
        int* count = nullptr;
        void setPosition(const Vec2& p) override {
            ++*count;
            Node::setPosition(p);
        }
    };
    auto* counted = new Counter();
    // Must be set before anything positions the node, because setPosition writes through this
    // pointer.
    counted->count = &moves;
    counted->autorelease();
    Director::getInstance()->getRunningScene()->addChild(counted);
    // The callback is added first and so runs ahead of the move in the same frame. The move is
    // already registered by then, and the stop has to keep it from getting its first update.
    counted->runAction(CallFunc::create([counted] { counted->stopAllActions(); }));
    counted->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    frames.step(3);
    EXPECT_EQ(moves, 0);
}

TEST_F(ActionTest, BlinkTogglesInEachSliceAndRestoresVisibility) {
    node->runAction(Blink::create(1.0f, 2));  // slices of 0.5 s, shown in their second half
    std::vector<bool> seen;
    // The steps add up to frames 10, 20, 40 and 50. The first slice is hidden until 0.25 s and the
    // second from 0.5 to 0.75 s, so the samples fall into a hidden and a shown half of each.
    for (int frame : {10, 10, 20, 10}) {  // at 1/6, 1/3, 2/3 and 5/6 s
        frames.step(frame);
        seen.push_back(node->isVisible());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

TEST_F(ActionTest, JumpPeaksHalfWayThroughEachHop) {
    // Two hops in 1 s are 0.5 s each. Frame 15 is the middle of the first hop, at full height with
    // a quarter of the distance covered; frame 30 is the landing between the hops.
    node->runAction(JumpBy::create(1.0f, Vec2(100, 0), 40, 2));
    frames.step(15);
    EXPECT_NEAR(node->getPositionY(), 40.0f, 1e-2f);
    EXPECT_NEAR(node->getPositionX(), 25.0f, 1e-2f);
    frames.step(15);
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-2f);
}

TEST_F(ActionTest, EasingCurvesStartAtZeroEndAtOneAndOvershootWhereExpected) {
    struct Curve {
        Ease::Curve curve;
        float parameter;
        bool overshoots;
    };
    const Curve curves[] = {
        {Ease::Curve::RateIn, 2.0f, false},      {Ease::Curve::RateOut, 2.0f, false},
        {Ease::Curve::RateInOut, 2.5f, false},   {Ease::Curve::ExponentialIn, 0, false},
        {Ease::Curve::ExponentialOut, 0, false}, {Ease::Curve::ExponentialInOut, 0, false},
        {Ease::Curve::SineIn, 0, false},         {Ease::Curve::SineOut, 0, false},
        {Ease::Curve::SineInOut, 0, false},      {Ease::Curve::ElasticIn, 0.3f, true},
        {Ease::Curve::ElasticOut, 0.5f, true},   {Ease::Curve::ElasticInOut, 0.3f, true},
        {Ease::Curve::BackIn, 0, true},          {Ease::Curve::BackOut, 0, true},
        {Ease::Curve::BackInOut, 0, true},
    };
    for (const auto& c : curves) {
        SCOPED_TRACE(Ease::curveName(c.curve));
        // Both ends are compared exactly, since an eased action lands on its end value only if the
        // curve gives exactly 1 there.
        EXPECT_EQ(Ease::apply(c.curve, 0.0f, c.parameter), 0.0f);
        EXPECT_EQ(Ease::apply(c.curve, 1.0f, c.parameter), 1.0f);
        bool outside = false;
        // Samples the 99 inner points, as the ends are checked above. The tolerance keeps rounding
        // from counting as an overshoot.
        for (int i = 1; i < 100; ++i) {
            float v = Ease::apply(c.curve, i / 100.0f, c.parameter);
            outside = outside || v < -1e-4f || v > 1.0f + 1e-4f;
        }
        // The comparison works both ways: elastic and back curves must leave the range from 0 to 1
        // somewhere, and the others must not.
        EXPECT_EQ(outside, c.overshoots);
    }
    // The rate is an exponent, so 0.5 squared is 0.25; the in-out curve is symmetrical and passes
    // through its middle.
    EXPECT_NEAR(Ease::apply(Ease::Curve::RateIn, 0.5f, 2.0f), 0.25f, 1e-6f);
    EXPECT_NEAR(Ease::apply(Ease::Curve::SineInOut, 0.5f, 0), 0.5f, 1e-6f);
}

TEST_F(ActionTest, CloneRunsTheSameEffectOnAnotherNode) {
    Sequence* original = Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), FadeOut::create(0.5f));
    Node* other = Node::create();
    Director::getInstance()->getRunningScene()->addChild(other);
    node->runAction(original);
    // The clone is taken after the original has been started on the first node, so it must not
    // inherit that target. Both then run side by side for the full 60 frames and have to end
    // alike.
    other->runAction(original->clone());
    frames.step(60);
    EXPECT_EQ(node->getPosition(), other->getPosition());
    EXPECT_EQ(other->getOpacity(), 0);
}

}  // namespace
