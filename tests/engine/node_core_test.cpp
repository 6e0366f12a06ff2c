/*
 * Covers the scene tree: child order and lookup, transforms, cascading opacity and colour, and
 * what happens to hooks, actions and schedules as nodes join and leave the running scene. The
 * fixture starts a scene first, because nodes come to life only below a running one. Time moves
 * only when a test steps frames, at sixty to the second, so positions and tick counts are exact.
 * Stepping also empties the pool that holds new nodes, so a node outside the tree must be retained
 * before a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "support/HookRecorder.h"

using namespace engine;

namespace {

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook log is shared by all tests, so lines from an earlier one have to be cleared.
        HookLog::clear();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    EngineScope scope;
    FrameStepper frames;
    Scene* scene = nullptr;
};

std::vector<std::string> namesOf(const Node* parent) {
    std::vector<std::string> names;
    for (Node* child : parent->getChildren()) names.push_back(child->getName());
    return names;
}

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Rotation goes through floating-point sines and cosines, so points are compared with a small
// tolerance.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrivalAndReorderingCountsAsANewArrival) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), 0);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), -1);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"d", "b", "a", "c"}));

    // The z order was 1 already, yet setting it again moves "a" behind "c", its equal in z.
    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"d", "b", "c", "a"}));

    parent->reorderChild(parent->getChildByName("d"), 5);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "c", "a", "d"}));
}

TEST_F(NodeTest, TagsAndNamesFindDirectChildren) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 0, 7);
    // The type of the third argument picks the overload: a number is a tag, a string is a name.
    child->addChild(Node::create(), 0, "grandchild");
    EXPECT_EQ(parent->getChildByTag(7), child);
    EXPECT_EQ(parent->getChildByName("grandchild"), nullptr);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The child can still be read after its removal because no frame has been stepped, so the pool
    // still holds it.
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTest, AddingAChildThatAlreadyHasAParentIsRefused) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // The child stays with its first parent and is not moved; it has to be removed there before it
    // can be added elsewhere. Adding null is ignored in the same way.
    second->addChild(child);
    second->addChild(nullptr);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
}

TEST_F(NodeTest, TransformsFollowAnchorScaleRotationAndParents) {
    Node* parent = Node::create();
    parent->setContentSize(Size(200, 100));
    parent->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->setPosition(300, 200);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(100, 50);  // centre of the parent
    child->setRotation(90);       // clockwise
    parent->addChild(child);

    // Parent's centre sits at (300, 200); its local (0, 0) is 2 * (100, 50) down-left of that.
    expectNear(parent->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 100));
    expectNear(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(300, 200));
    // The child's right-hand end turns clockwise to point down.
    expectNear(child->convertToWorldSpaceAR(Vec2(20, 0)), Vec2(300, 160));
    // Node space is measured from the lower left corner, not from the anchor. The anchor lies at
    // (20, 10), and the point is 20 further along the child's own x axis, which gives (40, 10).
    expectNear(child->convertToNodeSpace(Vec2(300, 160)), Vec2(40, 10));

    Rect box = child->getBoundingBox();
    // A quarter turn makes the 40 by 20 child 20 wide and 40 high. The box is in the parent's
    // coordinates, so the parent's scale of 2 does not enter into it.
    EXPECT_NEAR(box.size.width, 20, 1e-3f);
    EXPECT_NEAR(box.size.height, 40, 1e-3f);
    EXPECT_NEAR(box.getMidX(), 100, 1e-3f);
}

TEST_F(NodeTest, LayersArePlacedByTheirCornerAndSpanTheDesignArea) {
    Layer* layer = LayerColor::create(Color4B(0, 0, 0, 128), 100, 50);
    layer->setPosition(10, 20);
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    // The box starts right at the position: were the anchor applied, it would be shifted.
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 20, 100, 50));
    EXPECT_EQ(layer->getOpacity(), 128);
    EXPECT_EQ(Layer::create()->getContentSize(), Director::getInstance()->getWinSize());
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    child->setOpacity(128);
    // The two opacities multiply: 128 * 128 / 255 is about 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child does not cascade

    child->setCascadeOpacityEnabled(true);
    // Switching the cascade on updates children already present: the displayed 64 is passed down
    // and multiplied by the grandchild's own 255.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    Node* late = Node::create();
    child->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 64);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
    // Cascading changes the displayed colour alone; the node's own colour stays as it was set.
    EXPECT_EQ(child->getColor(), Color3B::WHITE);
}

TEST_F(NodeTest, HooksRunWhenASubtreeJoinsAndLeavesTheRunningScene) {
    HookNode* outer = HookNode::create("outer");
    outer->addChild(HookNode::create("inner"));
    EXPECT_TRUE(HookLog::lines().empty());  // not in a running scene yet

    scene->addChild(outer);
    // After this the tree is the sole owner of the nodes, so the removal below destroys them at
    // once and the "destroyed" lines can be expected.
    frames.step();  // the pool lets go of the new nodes
    EXPECT_EQ(HookLog::lines(),
              (std::vector<std::string>{"outer:enter", "inner:enter", "outer:enterFinished", "inner:enterFinished"}));
    EXPECT_TRUE(outer->isRunning());

    HookLog::clear();
    outer->removeFromParent();
    // Each phase runs through the whole subtree, parent before child, before the next phase
    // begins.
    EXPECT_EQ(HookLog::lines(),
              (std::vector<std::string>{"outer:exitStarted", "inner:exitStarted", "outer:exit", "inner:exit",
                                        "outer:cleanup", "inner:cleanup", "outer:destroyed", "inner:destroyed"}));
}

TEST_F(NodeTest, CleanupStopsTheActionsAndSchedulesOfTheWholeSubtree) {
    Node* outer = Node::create();
    Node* inner = Node::create();
    outer->addChild(inner);
    scene->addChild(outer);
    int ticks = 0;
    inner->schedule([&](float) { ++ticks; }, "tick");
    inner->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    // Keeps the subtree alive through the frames stepped after its removal, so that its state can
    // still be read.
    outer->retain();

    outer->removeFromParentAndCleanup(true);
    frames.step(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(inner->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(inner->isScheduled("tick"));
    outer->release();
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesAndReaddingResumes) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    frames.step(10);
    node->retain();
    node->removeFromParentAndCleanup(false);
    frames.step(10);
    // Ten frames at 60 units a second moved the node by 10; the ten frames spent outside the scene
    // added nothing.
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);

    scene->addChild(node);
    // Safe to let go here, because the scene has taken its own reference in the line above.
    node->release();
    frames.step(50);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
}

TEST_F(NodeTest, ActionsAndSchedulesWaitUntilTheNodeEnters) {
    Node* node = Node::create();
    // Without this the pool would drop the node in the frames stepped before it has a parent.
    node->retain();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    node->runAction(MoveTo::create(0.5f, Vec2(30, 0)));
    frames.step(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->getPositionX(), 0.0f);

    scene->addChild(node);
    node->release();
    frames.step(30);
    // The three frames before entering are not made up for: there is one tick for each of the 30
    // frames in the scene, and the half-second move ends on the last of them.
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(node->getPositionX(), 30.0f);
}

TEST_F(NodeTest, ChildRemovingASiblingDuringExitDoesNotBreakTheWalk) {
    // Removes another node from the parent in the middle of the parent's own walk over its
    // children.
    struct Remover : Node {
        Node* victim = nullptr;
        void onExit() override {
            if (victim) victim->removeFromParent();
            Node::onExit();
        }
    };
    Node* parent = Node::create();
    auto* remover = new Remover();
    remover->autorelease();
    Node* victim = Node::create();
    remover->victim = victim;
    // The remover goes in first, so the victim is still ahead in the walk when it is taken out of
    // the list.
    parent->addChild(remover);
    parent->addChild(victim);
    scene->addChild(parent);

    victim->retain();
    parent->removeFromParent();
    EXPECT_FALSE(victim->isRunning());
    EXPECT_EQ(victim->getParent(), nullptr);
    victim->release();
}

}  // namespace
