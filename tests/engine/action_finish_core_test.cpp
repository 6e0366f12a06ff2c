/*
 * Cuts running actions partway, has the action manager finish them at once, and compares the node
 * with the state the action would have reached by itself. Each test puts a new node in the running
 * scene, starts an action, steps frames to a point inside it and calls finishAllActionsFromTarget.
 * Finite actions must land on their end values and run their leftover calls, while an endless one
 * has no end to jump to and just stops. Some tests step more frames afterwards to show that
 * nothing is still running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"

using namespace engine;

namespace {

// Actions cut halfway through their time and then finished at once.
class ActionFinishTest : public ::testing::Test {
protected:
    // addNode hangs its nodes on the running scene, so a scene has to be running before the test
    // body starts.
    void SetUp() override { Director::getInstance()->runWithScene(Scene::create()); }
    Node* addNode() {
        Node* node = Node::create();
        Director::getInstance()->getRunningScene()->addChild(node);
        return node;
    }
    // Runs `action` on `node` for half of `seconds`, then finishes the node's actions.
    void runHalfwayThenFinish(Node* node, Action* action, float seconds) {
        node->runAction(action);
        // The time comes from the caller and not from the action, so it can be the length of one
        // step. With 1.0 the cut falls at 0.5 s, even when the whole sequence lasts 2 s.
        frames.advance(seconds / 2);
        node->getActionManager()->finishAllActionsFromTarget(node);
    }
    EngineScope scope;
    FrameStepper frames;
};

// One table row. The node is prepared before the action is made and started, so relative actions
// count from the prepared values: a rotation of 30 turned by 90 must end at 120.
struct FinishCase {
    std::string label;
    std::function<void(Node*)> prepare;
    std::function<FiniteTimeAction*()> make;
    std::function<void(const Node*)> check;
};

TEST_F(ActionFinishTest, AFiniteActionCutHalfwayEndsAtItsEndValues) {
    const std::vector<FinishCase> cases = {
        {"MoveTo", [](Node*) {}, [] { return MoveTo::create(1.0f, Vec2(40, -20)); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(40, -20)); }},
        {"MoveBy at full distance", [](Node* n) { n->setPosition(10, 10); },
         [] { return MoveBy::create(1.0f, Vec2(105, 0)); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(115, 10)); }},
        {"RotateBy", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(1.0f, 90); },
         [](const Node* n) { EXPECT_EQ(n->getRotation(), 120.0f); }},
        {"eased ScaleTo", [](Node* n) { n->setScale(0.2f); },
         [] { return Ease::elasticOut(ScaleTo::create(1.0f, 1.0f), 0.3f); },
         [](const Node* n) { EXPECT_EQ(n->getScale(), 1.0f); }},
        {"FadeTo", [](Node*) {}, [] { return FadeTo::create(1.0f, 100); },
         [](const Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        {"Spawn", [](Node*) {},
         [] { return Spawn::create(MoveTo::create(0.4f, Vec2(5, 5)), ScaleTo::create(1.0f, 3.0f)); },
         [](const Node* n) {
             // The 0.4 s move is already over when the 1 s spawn is cut, so finishing must keep
             // its end position while it takes the scale on to 3.
             EXPECT_EQ(n->getPosition(), Vec2(5, 5));
             EXPECT_EQ(n->getScale(), 3.0f);
         }},
        {"Repeat runs its remaining rounds", [](Node*) {},
         [] { return Repeat::create(MoveBy::create(0.25f, Vec2(1, 0)), 4); },
         [](const Node* n) { EXPECT_FLOAT_EQ(n->getPosition().x, 4.0f); }},
        {"Blink started visible", [](Node*) {}, [] { return Blink::create(1.0f, 1); },
         [](const Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Blink started hidden", [](Node* n) { n->setVisible(false); }, [] { return Blink::create(1.0f, 3); },
         [](const Node* n) { EXPECT_FALSE(n->isVisible()); }},
    };
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(c.label);
        Node* node = addNode();
        c.prepare(node);
        FiniteTimeAction* action = c.make();
        node->runAction(action);
        // The extra 0.01 s moves the cut off the exact midpoint. For the four rounds of 0.25 s the
        // midpoint of 0.5 s is the border between rounds two and three, and the cut now falls
        // inside round three.
        frames.advance(action->getDuration() / 2 + 0.01f);
        // An action that had already ended by itself would pass the check without being finished,
        // so the row stops here if nothing is running.
        ASSERT_EQ(node->getNumberOfRunningActions(), 1u);
        node->getActionManager()->finishAllActionsFromTarget(node);
        c.check(node);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionFinishTest, ABlinkCutInItsHiddenHalfEndsVisible) {
    Node* node = addNode();
    node->runAction(Blink::create(1.0f, 1));
    frames.advance(0.25f);
    // Proves that the cut falls in the hidden part, so the visibility seen below can only come
    // from finishing. The table's one-blink row is cut just past 0.5 s, in the other half.
    ASSERT_FALSE(node->isVisible());
    node->getActionManager()->finishAllActionsFromTarget(node);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionFinishTest, ASequenceRunsItsRemainingStepsAndCallsOnce) {
    Node* node = addNode();
    std::vector<std::string> calls;
    runHalfwayThenFinish(
        node,
        Sequence::create(CallFunc::create([&] { calls.push_back("first"); }), MoveTo::create(1.0f, Vec2(50, 0)),
                         CallFunc::create([&] { calls.push_back("second"); }), ScaleTo::create(1.0f, 2.0f),
                         Hide::create(), CallFunc::create([&] { calls.push_back("last"); })),
        1.0f);
    // The cut falls in the middle of the move, after "first" has run. Finishing must complete the
    // move and go through the later steps in order, without calling "first" again.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "last"}));
    EXPECT_EQ(node->getPosition(), Vec2(50, 0));
    EXPECT_EQ(node->getScale(), 2.0f);
    EXPECT_FALSE(node->isVisible());
    // 120 frames of 1/60 s are 2 s, the full length of the sequence, so one that had started over
    // would have time to add calls.
    frames.step(120);
    EXPECT_EQ(calls.size(), 3u) << "a finished sequence does not run again";
}

TEST_F(ActionFinishTest, ASelfRemovingSequenceRemovesItsNode) {
    Node* node = addNode();
    // Removal drops the parent's reference. This extra one keeps the node alive for the
    // expectations below and is given back at the end.
    node->retain();
    runHalfwayThenFinish(node, Sequence::create(ScaleTo::create(0.5f, 0.2f), RemoveSelf::create()), 0.5f);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getScale(), 0.2f);
    node->release();
}

TEST_F(ActionFinishTest, AnEndlessActionOnlyStops) {
    Node* node = addNode();
    int rounds = 0;
    runHalfwayThenFinish(
        node, RepeatForever::create(Sequence::create(RotateBy::create(1.0f, 90), CallFunc::create([&] { ++rounds; }))),
        1.0f);
    // Half a second into a 90 degree turn of 1 s is about 45 degrees. The bounds show that
    // finishing did not complete the round, and the count of 0 that its call was not run either.
    const float cutAt = node->getRotation();
    EXPECT_GT(cutAt, 0.0f);
    EXPECT_LT(cutAt, 90.0f);
    EXPECT_EQ(rounds, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    frames.step(120);
    EXPECT_EQ(node->getRotation(), cutAt);
}

TEST_F(ActionFinishTest, AnActionStartedByAFinishingCallKeepsRunning) {
    Node* node = addNode();
    runHalfwayThenFinish(node, Sequence::create(DelayTime::create(1.0f), CallFunc::create([node] {
                                                    node->runAction(MoveTo::create(1.0f, Vec2(9, 9)));
                                                })),
                         1.0f);
    // The call starts the move while the finish is under way. Only actions present when the finish
    // began are ended, so the new one is left running from its start.
    ASSERT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionManager()->getActionsOfTarget(node)[0]->getKindName(), "MoveTo");
}

TEST_F(ActionFinishTest, AFinishingCallThatStopsOrRemovesItsNodeIsSafe) {
    Node* node = addNode();
    int later = 0;
    node->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([node] {
                                         node->stopAllActions();
                                         node->removeFromParent();
                                     })));
    // This action is still waiting at the 0.5 s cut when the other one's call stops everything and
    // removes the node. Its own call must run all the same, and exactly once.
    node->runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([&] { ++later; })));
    frames.advance(0.5f);
    node->getActionManager()->finishAllActionsFromTarget(node);
    EXPECT_EQ(later, 1) << "every action current at the start still ends";
}

}  // namespace
