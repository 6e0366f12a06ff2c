/*
 * Exercises the event dispatcher with two kinds of listener: keyboard listeners tied to nodes of
 * the running scene, and listeners for named events that may carry a payload. Keys are simulated
 * through TouchInjector, and the callbacks append to a list, so a test can compare the order of
 * delivery as well as the fact of it.
 */
#include <gtest/gtest.h>

#include "engine/BoxedInt.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "support/EngineScope.h"

using namespace engine;
using KeyCode = EventKeyboard::KeyCode;

namespace {
class KeyEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    // The dispatcher is shared, while the callbacks hold pointers and references to the fixture
    // and to locals of the test, so they must be removed before the next test.
    void TearDown() override { dispatcher->removeAllEventListeners(); }

    // Attaches a listener to the node that records each key release as "name:code", for example
    // "shop:6". The name and the stop flag are captured by value because the callback runs long
    // after this call has returned.
    EventListenerKeyboard* keys(const std::string& name, Node* node, bool stop = false) {
        auto* l = EventListenerKeyboard::create();
        l->onKeyReleased = [this, name, stop](KeyCode code, Event* event) {
            calls.push_back(name + ":" + std::to_string(static_cast<int>(code)));
            if (stop) event->stopPropagation();
        };
        dispatcher->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    EngineScope scope;
    Scene* scene = nullptr;
    EventDispatcher* dispatcher = EventDispatcher::getInstance();
    std::vector<std::string> calls;
};
}  // namespace

TEST_F(KeyEventTest, TheBackKeyReachesTheScreensOnTopFirst) {
    Layer* screen = Layer::create();
    Layer* shop = Layer::create();
    scene->addChild(screen);
    // The z order of 10 puts the shop above the screen, and that decides who hears the key first,
    // even though the screen's listener is added earlier.
    scene->addChild(shop, 10);
    keys("screen", screen);
    EventListenerKeyboard* shopKeys = keys("shop", shop);
    int presses = 0;
    // The helper records releases only, so presses are counted apart; backKey delivers one of
    // each.
    shopKeys->onKeyPressed = [&](KeyCode, Event*) { ++presses; };

    TouchInjector::backKey();
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
    EXPECT_EQ(calls, (std::vector<std::string>{"shop:6", "screen:6"}));
    EXPECT_EQ(presses, 1);

    calls.clear();
    Node* detached = Node::create();
    // This node is never added to the scene, so its listener stays silent and no "detached:15"
    // shows up below.
    keys("detached", detached);
    shop->setVisible(false);  // a hidden screen still hears keys
    TouchInjector::keyRelease(KeyCode::Menu);
    EXPECT_EQ(calls, (std::vector<std::string>{"shop:15", "screen:15"}));
}

TEST_F(KeyEventTest, AListenerCanStopTheKeyFromGoingFurther) {
    Layer* below = Layer::create();
    Layer* dialog = Layer::create();
    scene->addChild(below);
    scene->addChild(dialog, 1);
    keys("below", below);
    keys("dialog", dialog, true);
    TouchInjector::keyRelease(KeyCode::Back);
    // The dialog is above and is served first; stopping the event there keeps it from the listener
    // below, although that one was added first.
    EXPECT_EQ(calls, std::vector<std::string>{"dialog:6"});
}

TEST_F(KeyEventTest, NamedEventsReachTheirListenersWithThePayload) {
    int row = -1;
    int others = 0;
    // The payload is cast without a check, so whoever sends this event has to pass a BoxedInt.
    dispatcher->addCustomEventListener(
        "AfterSetPass", [&](EventCustom* event) { row = static_cast<BoxedInt*>(event->getUserData())->getValue(); });
    dispatcher->addCustomEventListener("Event_Message_Log", [&](EventCustom*) { ++others; });

    dispatcher->dispatchCustomEvent("AfterSetPass", BoxedInt::create(3));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(others, 0);

    dispatcher->removeCustomEventListeners("AfterSetPass");
    dispatcher->dispatchCustomEvent("AfterSetPass", BoxedInt::create(4));
    EXPECT_EQ(row, 3);
    dispatcher->dispatchCustomEvent("Event_Message_Log");
    EXPECT_EQ(others, 1);
}

TEST_F(KeyEventTest, NamedEventListenersMayRemoveThemselvesAndOthersDuringDelivery) {
    std::vector<std::string> heard;
    // Both pointers are captured by reference and read only on delivery, by which time each has
    // been assigned.
    EventListenerCustom* second = nullptr;
    EventListenerCustom* first = dispatcher->addCustomEventListener("tick", [&](EventCustom*) {
        heard.push_back("first");
        dispatcher->removeEventListener(first);
        dispatcher->removeEventListener(second);
        dispatcher->addCustomEventListener("tick", [&](EventCustom*) { heard.push_back("added"); });
    });
    second = dispatcher->addCustomEventListener("tick", [&](EventCustom*) { heard.push_back("second"); });
    dispatcher->addCustomEventListener("tick", [&](EventCustom*) { heard.push_back("third"); });

    dispatcher->dispatchCustomEvent("tick");
    // The second listener was removed before its turn and is skipped, while the one added during
    // delivery has to wait for the next dispatch.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    heard.clear();
    dispatcher->dispatchCustomEvent("tick");
    EXPECT_EQ(heard, (std::vector<std::string>{"third", "added"}));
}
