/*
 * Checks how touches travel from an injector through the event dispatcher to its listeners. A new
 * touch is offered to negative fixed priorities first, then to listeners bound to nodes, from the
 * last drawn to the first, and then to positive fixed priorities. A listener whose began callback
 * returns true claims the touch and hears its later phases; a swallowing one also keeps it from
 * the listeners behind. The fixture's listeners write what they hear into one list, which the
 * tests compare as a whole. The dispatcher is shared, so the fixture removes the listeners after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchInjector.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "support/HookRecorder.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Each listener writes "name:phase" into one shared list.
class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared between tests, so lines left by an earlier one have to go first.
        HookLog::clear();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    // The dispatcher outlives the fixture while the callbacks capture the fixture, so they must be
    // gone before it is destroyed.
    void TearDown() override { dispatcher->removeAllEventListeners(); }

    // Adds a named node whose lower left corner lies at the area's origin. The default area covers
    // every point the tests touch, so such a node is hit wherever the finger lands. The parent
    // holds the node; the returned pointer is valid while it stays in the tree.
    Node* box(const std::string& name, Node* parent, int z = 0, const Rect& area = Rect(0, 0, 960, 640)) {
        Node* node = Node::create();
        node->setName(name);
        node->setPosition(area.origin);
        node->setContentSize(area.size);
        parent->addChild(node, z);
        return node;
    }

    // Claims a touch that begins inside its node's content rectangle (or anywhere when fixed).
    EventListenerTouchOneByOne* listener(const std::string& name, bool swallow = false, bool claims = true) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claims](Touch* touch, Event* event) {
            // Recorded before the decision, so "began" in the list means that the listener was
            // asked, not that it claimed.
            calls.push_back(name + ":began");
            Node* target = event->getCurrentTarget();
            if (!target) return claims;
            // In node space the content starts at zero whatever the node's position and scale, so
            // the rectangle needs no offset.
            Vec2 local = target->convertToNodeSpace(touch->getLocation());
            return claims && Rect(Vec2::ZERO, target->getContentSize()).containsPoint(local);
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { calls.push_back(name + ":cancelled"); };
        return l;
    }

    // The listener takes its name from the node, so the node must be named before this call.
    EventListenerTouchOneByOne* onNode(Node* node, bool swallow = false, bool claims = true) {
        auto* l = listener(node->getName(), swallow, claims);
        dispatcher->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    EngineScope scope;
    FrameStepper frames;
    Scene* scene = nullptr;
    EventDispatcher* dispatcher = EventDispatcher::getInstance();
    Calls calls;
};

}  // namespace

TEST_F(TouchTest, TheNodeDrawnLastHearsFirstBetweenTheFixedPriorities) {
    Node* a = box("A", scene, 0);
    Node* b = box("B", scene, 1);
    Node* c = box("C", scene, 0);  // same z as A, arrives later
    box("D", a, 0);                // drawn after its parent
    box("E", a, -1);               // drawn before its parent
    // Registered as A, B, C, D, E, so the order of registration cannot produce the result expected
    // below.
    for (Node* node : {a, b, c, a->getChildByName("D"), a->getChildByName("E")}) onNode(node);
    dispatcher->addEventListenerWithFixedPriority(listener("late+3"), 3);
    dispatcher->addEventListenerWithFixedPriority(listener("first-5"), -5);
    dispatcher->addEventListenerWithFixedPriority(listener("later+3"), 3);
    dispatcher->addEventListenerWithFixedPriority(listener("then-1"), -1);

    TouchInjector::touchDown(Vec2(100, 100));

    // The drawing order is E, A, D, C, B: z -1 puts E before its parent, and C comes after the
    // whole subtree of A. Listeners are asked the other way round. Equal fixed priorities keep the
    // order in which they were added.
    EXPECT_EQ(calls, (Calls{"first-5:began", "then-1:began", "B:began", "C:began", "D:began", "A:began", "E:began",
                            "late+3:began", "later+3:began"}));
}

TEST_F(TouchTest, OnlyClaimersHearTheRestAndASwallowingClaimerStopsTheTouch) {
    Node* below = box("below", scene, 0);
    Node* passer = box("passer", scene, 1);
    Node* top = box("top", scene, 2, Rect(0, 0, 100, 100));
    onNode(below);
    onNode(passer, true, false);  // swallows only what it claims, and claims nothing
    onNode(top, true);

    // Outside "top": it does not claim, the touch passes through "passer" to "below".
    TouchInjector::touchDown(Vec2(500, 500));
    TouchInjector::touchMove(Vec2(510, 500));
    TouchInjector::touchUp(Vec2(520, 500));
    // Three listeners were asked, but the move and the end go to the one that claimed.
    EXPECT_EQ(calls, (Calls{"top:began", "passer:began", "below:began", "below:moved", "below:ended"}));

    calls.clear();
    // tap() gives true because a listener claimed the touch; the two nodes behind are not even
    // asked.
    EXPECT_TRUE(TouchInjector::tap(Vec2(50, 50)));  // inside "top": claimed and swallowed
    EXPECT_EQ(calls, (Calls{"top:began", "top:ended"}));
}

TEST_F(TouchTest, NonSwallowingClaimersAllFollowTheTouch) {
    Node* cell = box("cell", scene, 1);
    Node* grid = box("grid", scene, 0);
    onNode(cell);
    onNode(grid);
    TouchInjector::touchDown(Vec2(10, 10));
    // A cancel goes to the claimers just as an end does, in the order in which they were asked,
    // and the finger no longer counts as down.
    TouchInjector::touchCancel();
    EXPECT_EQ(calls, (Calls{"cell:began", "grid:began", "cell:cancelled", "grid:cancelled"}));
    EXPECT_FALSE(TouchInjector::isDown());
}

TEST_F(TouchTest, HiddenDetachedAndDisabledListenersHearNothing) {
    Node* hidden = box("hidden", scene);
    hidden->setVisible(false);
    Node* hiddenParent = box("hiddenParent", scene);
    hiddenParent->setVisible(false);
    // Visible itself, but an invisible parent silences it as well.
    Node* child = box("childOfHidden", hiddenParent);
    // Without a parent only the pool holds this node, which is enough here because the test steps
    // no frame.
    Node* detached = Node::create();
    detached->setName("detached");
    // Large enough to be hit, so its place outside the scene is what keeps it silent.
    detached->setContentSize(Size(960, 640));
    Node* disabledNode = box("disabled", scene);
    for (Node* node : {hidden, child, detached}) onNode(node);
    // A disabled listener stays registered with its node, so it can be found and switched on again
    // below.
    onNode(disabledNode)->setEnabled(false);

    EXPECT_FALSE(TouchInjector::tap(Vec2(10, 10)));
    EXPECT_TRUE(calls.empty());

    // Lifts two of the four reasons; the node that is hidden itself and the detached one stay
    // silent.
    dispatcher->getListenersForTarget(disabledNode)[0]->setEnabled(true);
    hiddenParent->setVisible(true);
    TouchInjector::tap(Vec2(10, 10));
    // Both branches have z 0, but the disabled node was added after the hidden parent, so it is
    // drawn later and asked first.
    EXPECT_EQ(calls, (Calls{"disabled:began", "childOfHidden:began", "disabled:ended", "childOfHidden:ended"}));
}

TEST_F(TouchTest, AClaimerThatHidesStillHearsTheEndButOneThatLeftTheSceneDoesNot) {
    Node* dialog = box("dialog", scene);
    onNode(dialog, true);
    TouchInjector::touchDown(Vec2(10, 10));
    // Visibility counts when a touch begins; once claimed, the touch is followed to its end even
    // by a hidden node.
    dialog->setVisible(false);
    TouchInjector::touchUp();
    EXPECT_EQ(calls, (Calls{"dialog:began", "dialog:ended"}));

    calls.clear();
    dialog->setVisible(true);
    // Keeps the dialog alive after its removal, so the silence comes from having left the scene
    // and not from being destroyed.
    dialog->retain();
    TouchInjector::touchDown(Vec2(10, 10));
    dialog->removeFromParent();
    TouchInjector::touchUp();
    EXPECT_EQ(calls, (Calls{"dialog:began"}));
    dialog->release();
}

TEST_F(TouchTest, RemovingListenersDuringADeliveryNeitherSkipsNorCallsTheRemoved) {
    Node* first = box("first", scene, 3);
    Node* second = box("second", scene, 2);
    Node* third = box("third", scene, 1);
    auto* removesItselfAndSecond = listener("first");
    EventListenerTouchOneByOne* secondListener = onNode(second);
    removesItselfAndSecond->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("first:began");
        // The listener removes itself while its callback is running. It has to stay alive until
        // the call returns, since the lines below still use the captures.
        dispatcher->removeEventListener(removesItselfAndSecond);
        dispatcher->removeEventListener(secondListener);
        onNode(box("added", scene, 9));  // hears from the next touch on
        return false;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(removesItselfAndSecond, first);
    onNode(third);

    TouchInjector::tap(Vec2(10, 10));
    // The second node lost its listener before its turn, and the third is still reached although
    // two entries ahead of it are gone.
    EXPECT_EQ(calls, (Calls{"first:began", "third:began", "third:ended"}));
    calls.clear();
    TouchInjector::tap(Vec2(10, 10));
    EXPECT_EQ(calls, (Calls{"added:began", "third:began", "added:ended", "third:ended"}));
}

TEST_F(TouchTest, AClaimerRemovedMidTouchHearsNoMore) {
    Node* panel = box("panel", scene);
    EventListenerTouchOneByOne* panelListener = onNode(panel);
    Node* other = box("other", scene, -1);
    onNode(other);
    TouchInjector::touchDown(Vec2(10, 10));
    // This ends one claim and not the touch: the other node claimed it too and goes on hearing it.
    dispatcher->removeEventListener(panelListener);
    TouchInjector::touchMove(Vec2(20, 20));
    TouchInjector::touchUp();
    EXPECT_EQ(calls, (Calls{"panel:began", "other:began", "other:moved", "other:ended"}));
}

TEST_F(TouchTest, ANodeGoesAwayWithItsListenersAsSoonAsNothingHoldsIt) {
    // This node type logs its own destruction, which makes the moment visible to the test.
    HookNode* popup = HookNode::create("popup");
    popup->setContentSize(Size(960, 640));
    scene->addChild(popup);
    auto* l = listener("popup", true);
    dispatcher->addEventListenerWithSceneGraphPriority(l, popup);
    // The step drains the pool, so from here on the scene holds the last reference to the popup,
    // and removing it destroys it at once.
    frames.step();
    EXPECT_EQ(dispatcher->getListenerCount(), 1u);

    TouchInjector::touchDown(Vec2(10, 10));  // claimed while the node goes away
    popup->removeFromParent();
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
    EXPECT_EQ(HookLog::lines().back(), "popup:destroyed");
    // The claim went with the listener, so the end is delivered to nobody.
    TouchInjector::touchUp();
    EXPECT_FALSE(TouchInjector::tap(Vec2(10, 10)));
    EXPECT_EQ(calls, Calls{"popup:began"});
}

TEST_F(TouchTest, ANodeDestroyedByItsOwnCallbackLeavesTheOthersHearing) {
    Node* below = box("below", scene, 0);
    Node* dialog = box("dialog", scene, 1);
    onNode(below);
    auto* closing = EventListenerTouchOneByOne::create();
    // Records first: the listener goes together with its node, so the captures are not used after
    // the removal.
    closing->onTouchBegan = [this, dialog](Touch*, Event*) {
        calls.push_back("dialog:began");
        dialog->removeFromParent();  // its last reference: the dialog is destroyed here
        return false;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(closing, dialog);
    frames.step();  // the pool lets go of the freshly created nodes
    EXPECT_TRUE(TouchInjector::tap(Vec2(10, 10)));
    EXPECT_EQ(calls, (Calls{"dialog:began", "below:began", "below:ended"}));
    // The dialog's listener went with its node without an explicit removal; the one on the node
    // below is left.
    EXPECT_EQ(dispatcher->getListenerCount(), 1u);
}

TEST_F(TouchTest, ATargetsListenersGoAloneOrWithItsSubtree) {
    Node* panel = box("panel", scene);
    Node* button = box("button", panel);
    onNode(panel);
    onNode(button);
    // Without the second argument just the panel's own listener goes, and the button inside keeps
    // its one.
    dispatcher->removeEventListenersForTarget(panel);
    EXPECT_EQ(dispatcher->getListenersForTarget(button).size(), 1u);
    // Registered again so that the call with the subtree has both nodes to clear.
    onNode(panel);
    dispatcher->removeEventListenersForTarget(panel, true);
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
}

TEST_F(TouchTest, TapHitsTheWorldCentreOfANode) {
    Node* panel = box("panel", scene, 0, Rect(200, 100, 400, 300));
    panel->setScale(0.5f);
    Node* button = box("button", panel, 0, Rect(40, 60, 80, 40));
    // With the anchor in its middle the button has its centre at (40, 60) in the panel. The
    // panel's scale of 0.5 makes that (20, 30), so the world centre is (200 + 20, 100 + 30) =
    // (220, 130).
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    onNode(button, true);

    Vec2 centre = TouchInjector::worldCentre(button);
    // The conversion measures from the anchor, here the button's middle, so its zero must meet the
    // centre. The tolerance allows for float rounding.
    EXPECT_TRUE(centre.fuzzyEquals(button->convertToWorldSpaceAR(Vec2::ZERO), 0.001f));
    EXPECT_TRUE(TouchInjector::tap(button));
    EXPECT_EQ(calls, (Calls{"button:began", "button:ended"}));
    // A null node is answered with false, so a failed search can be passed straight in.
    EXPECT_FALSE(TouchInjector::tap(nullptr));
}

TEST_F(TouchTest, FingersAreFollowedSeparately) {
    Node* left = box("left", scene, 0, Rect(0, 0, 480, 640));
    Node* right = box("right", scene, 0, Rect(480, 0, 480, 640));
    onNode(left, true);
    onNode(right, true);
    TouchInjector::touchDown(Vec2(100, 100), 1);
    TouchInjector::touchDown(Vec2(700, 100), 2);
    // Drops the two beginnings, so the list shows just how the later phases are routed by finger.
    calls.clear();
    TouchInjector::touchUp(2);
    TouchInjector::touchMove(Vec2(120, 100), 1);
    TouchInjector::touchUp(1);
    // Lifting finger 2 does not end the touch of finger 1, which still reaches the left node
    // alone.
    EXPECT_EQ(calls, (Calls{"right:ended", "left:moved", "left:ended"}));
}

TEST_F(TouchTest, TouchLocationsKeepTheirHistory) {
    // Bound to no node, so it claims the touch wherever it begins and hears the moves.
    auto* l = listener("fixed");
    std::vector<Vec2> seen;
    l->onTouchMoved = [&](Touch* touch, Event*) {
        // Overwritten at each move, so the last one remains. Its delta is (30 - 15, 20 - 25) =
        // (15, -5), measured from the previous place and not from the start.
        seen = {touch->getStartLocation(), touch->getPreviousLocation(), touch->getLocation(), touch->getDelta()};
    };
    dispatcher->addEventListenerWithFixedPriority(l, -1);
    TouchInjector::touchDown(Vec2(10, 20));
    TouchInjector::touchMove(Vec2(15, 25));
    TouchInjector::touchMove(Vec2(30, 20));
    EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(10, 20), Vec2(15, 25), Vec2(30, 20), Vec2(15, -5)}));
    TouchInjector::touchUp();
}

TEST_F(TouchTest, BadRegistrationsAreRefused) {
    Node* node = box("node", scene);
    auto* noBegan = EventListenerTouchOneByOne::create();
    // A listener without a began callback is not added, and neither is the next one, whose node is
    // null.
    dispatcher->addEventListenerWithSceneGraphPriority(noBegan, node);
    dispatcher->addEventListenerWithSceneGraphPriority(listener("x"), nullptr);
    auto* twice = listener("twice");
    dispatcher->addEventListenerWithFixedPriority(twice, 0);  // 0 is taken as 1
    // Ignored because the listener is already registered: the count stays at 1, and so does its
    // priority.
    dispatcher->addEventListenerWithFixedPriority(twice, 2);
    EXPECT_EQ(dispatcher->getListenerCount(), 1u);
    EXPECT_EQ(twice->getFixedPriority(), 1);
    TouchInjector::touchMove(Vec2(1, 1), 7);  // a finger that is not down
    dispatcher->setEnabled(false);
    // The registered listener would claim a touch anywhere, so the silence comes from the
    // dispatcher being switched off.
    EXPECT_FALSE(TouchInjector::tap(Vec2(1, 1)));
    // Switched on again because the tests that follow use the same dispatcher.
    dispatcher->setEnabled(true);
    EXPECT_TRUE(calls.empty());
}
