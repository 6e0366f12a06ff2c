/*
 * Drives the debug overlay and the popup menu through injected touches and events, and checks what
 * is visible, what was activated and which touches reach the screen beneath. The fixture sets up a
 * scene and a low-ranking touch listener whose counter shows when a touch was let through. Log
 * text enters through the event dispatcher, so a MessageLog must exist before a line is sent.
 * Animation is moved on by explicit time steps, not by waiting.
 */
#include <gtest/gtest.h>

#include "MessageLog/DebugLogNode.h"
#include "MessageLog/MessageLog.h"
#include "MessageLog/PopupMenuHelper.h"
#include "engine/BoxedString.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TouchInjector.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace {

using engine::TouchInjector;
using engine::Vec2;

// The engine scope is the first member, so it is constructed before the stepper and destroyed
// after it. gtest builds a new fixture for each test, which starts the touch counter at 0 again.
class DebugOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* director = engine::Director::getInstance();
        // Frame and design size are equal, so design coordinates and screen coordinates agree and
        // the positions in the tests can be used as touch points directly.
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        // Registering the textures by name and size gives the button sprites a 60 by 60 area to
        // hit without image files.
        engine::TextureCache::getInstance()->addTexture("Log/btn_bug.png", engine::Size(60, 60));
        engine::TextureCache::getInstance()->addTexture("Log/btn_slack.png", engine::Size(60, 60));
        scene = engine::Scene::create();
        director->runWithScene(scene);
        // A listener of the screen beneath, to see which touches get through.
        beneath = engine::EventListenerTouchOneByOne::create();
        beneath->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBeneath;
            return true;
        };
        // Listeners with lower numbers are asked first, so at 10 this one comes after the overlay
        // and the menu. It claims touches but does not ask to swallow them.
        engine::EventDispatcher::getInstance()->addEventListenerWithFixedPriority(beneath, 10);
    }

    static void logMessage(const std::string& text) {
        engine::EventDispatcher::getInstance()->dispatchCustomEvent(MessageLog::kEventMessage,
                                                                    engine::BoxedString::create(text));
    }

    EngineScope engineScope;
    FrameStepper stepper;
    engine::Scene* scene = nullptr;
    engine::EventListenerTouchOneByOne* beneath = nullptr;
    int touchesBeneath = 0;
};

TEST_F(DebugOverlayTest, TheLogButtonShowsAndHidesTheLogTogether) {
    DebugLogNode* overlay = DebugLogNode::create();
    scene->addChild(overlay);
    // Both buttons keep 50 from the right edge (960 - 50). The log button is 50 below the top (640
    // - 50) and the send button 100 further down.
    EXPECT_EQ(overlay->getLogButton()->getPosition(), Vec2(910, 590));
    EXPECT_EQ(overlay->getSendButton()->getPosition(), Vec2(910, 490));
    EXPECT_EQ(overlay->getBackground()->getOpacity(), 200);
    EXPECT_EQ(overlay->getLogText()->getBMFontFilePath(), "Log/Roboto_reg_25.fnt");

    EXPECT_TRUE(TouchInjector::tap(overlay->getLogButton()));
    EXPECT_TRUE(overlay->isLogShown());
    EXPECT_TRUE(overlay->getBackground()->isVisible());
    EXPECT_TRUE(overlay->getLogText()->isVisible());
    EXPECT_TRUE(overlay->getSendButton()->isVisible());

    TouchInjector::tap(overlay->getLogButton());
    EXPECT_FALSE(overlay->getBackground()->isVisible());
    EXPECT_FALSE(overlay->getLogText()->isVisible());
    EXPECT_FALSE(overlay->getSendButton()->isVisible());
    // Both taps on the button were swallowed, including the first, made while the log was still
    // hidden.
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(DebugOverlayTest, TheTextFollowsTheLogOldestFirstWithABlankLineBetween) {
    // Creates the log so that it hears the next event. The overlay does not exist yet at that
    // point and has to pick up this line when it is created.
    MessageLog::getInstance();
    logMessage("before the overlay");
    DebugLogNode* overlay = DebugLogNode::create();
    scene->addChild(overlay);
    logMessage(std::string(400, 'z'));

    // The clock is not fixed in this fixture, so the stamp is taken from the line itself. It is 22
    // characters long, and with 278 of the 400 z's the shown line comes to 300. The log lists its
    // newest line first, the overlay shows it last.
    const std::string stamp = MessageLog::getInstance()->getLines().front().substr(0, 22);
    EXPECT_EQ(overlay->getLogText()->getString(),
              MessageLog::getInstance()->getLines().back() + "\n\n" + (stamp + std::string(278, 'z')));
}

TEST_F(DebugOverlayTest, WhileShownItSwallowsTouchesAndDraggingScrollsTheText) {
    DebugLogNode* overlay = DebugLogNode::create();
    scene->addChild(overlay);
    // Hidden, the overlay lets this touch through and the counter goes to 1; it must stay at 1 for
    // the drag made while the log is shown.
    TouchInjector::tap(Vec2(100, 100));
    EXPECT_EQ(touchesBeneath, 1);

    TouchInjector::tap(overlay->getLogButton());
    const float startY = overlay->getLogText()->getPosition().y;
    EXPECT_TRUE(TouchInjector::touchDown(Vec2(100, 100)));
    TouchInjector::touchMove(Vec2(100, 160));
    TouchInjector::touchUp(Vec2(100, 160));

    EXPECT_EQ(touchesBeneath, 1);
    // The text moves by as much as the finger: from y 100 to 160 is 60.
    EXPECT_FLOAT_EQ(overlay->getLogText()->getPosition().y, startY + 60);
}

TEST_F(DebugOverlayTest, TheSendButtonPostsTheLogAndHidesItself) {
    // Must exist before the tap, as the message is written while the tap is handled. With no
    // address set, that message proves the button reached the sending code without any network.
    LogCapture capture;
    DebugLogNode* overlay = DebugLogNode::create();
    scene->addChild(overlay);
    TouchInjector::tap(overlay->getLogButton());

    EXPECT_TRUE(TouchInjector::tap(overlay->getSendButton()));

    EXPECT_FALSE(overlay->getSendButton()->isVisible());
    EXPECT_TRUE(overlay->getBackground()->isVisible());
    EXPECT_TRUE(capture.anyContains("no webhook address configured"));
}

TEST_F(DebugOverlayTest, ADisconnectPulsesTheLogButtonFiveTimes) {
    DebugLogNode* overlay = DebugLogNode::create();
    scene->addChild(overlay);

    engine::EventDispatcher::getInstance()->dispatchCustomEvent(DebugLogNode::kEventDisconnect);
    // One pulse lasts a second, half of it growing to double size and half shrinking back.
    stepper.advance(0.5f);
    EXPECT_NEAR(overlay->getLogButton()->getScaleX(), 2.0f, 0.05f);
    stepper.advance(0.5f);
    EXPECT_NEAR(overlay->getLogButton()->getScaleX(), 1.0f, 0.05f);
    // Five pulses take 5 seconds. At 4.9 the action is still running, and at 5.1 it has gone and
    // left the scale at exactly 1.
    stepper.advance(3.9f);
    EXPECT_EQ(overlay->getLogButton()->getNumberOfRunningActions(), 1u);
    stepper.advance(0.2f);
    EXPECT_EQ(overlay->getLogButton()->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(overlay->getLogButton()->getScaleX(), 1.0f);
}

TEST_F(DebugOverlayTest, AMenuSelectsUnderTheFingerAndActivatesOnLift) {
    PopupMenuHelper* menu = PopupMenuHelper::create();
    EXPECT_EQ(menu->getTouchFixedPriority(), -128);
    auto* left = engine::Sprite::create("Log/btn_bug.png");
    left->setPosition(Vec2(100, 100));
    auto* right = engine::Sprite::create("Log/btn_slack.png");
    right->setPosition(Vec2(300, 100));
    std::vector<std::string> activated;
    // The callbacks hold activated by reference, so no tap may reach the menu after this test body
    // returns.
    menu->addItem(left, [&] { activated.push_back("left"); });
    menu->addItem(right, [&] { activated.push_back("right"); });
    scene->addChild(menu);

    EXPECT_TRUE(TouchInjector::touchDown(Vec2(100, 100)));
    EXPECT_EQ(menu->getSelectedItem(), left);
    TouchInjector::touchMove(Vec2(300, 100));
    EXPECT_EQ(menu->getSelectedItem(), right);
    // This point is 100 away from either item's position, more than the sprites' width of 60, so
    // it hits neither. Lifting there activates nothing, although the touch began on an item.
    TouchInjector::touchMove(Vec2(200, 100));
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    TouchInjector::touchUp(Vec2(200, 100));
    EXPECT_TRUE(activated.empty());

    TouchInjector::tap(right);
    EXPECT_EQ(activated, std::vector<std::string>{"right"});
    EXPECT_EQ(touchesBeneath, 0);

    // Outside the items, and on a hidden item, the touch goes on to the screen beneath.
    left->setVisible(false);
    // The tap still reports true because the listener beneath claims it, not the menu. The hidden
    // item's callback does not run, so activated keeps its single entry.
    EXPECT_TRUE(TouchInjector::tap(Vec2(100, 100)));
    TouchInjector::tap(Vec2(600, 400));
    EXPECT_EQ(touchesBeneath, 2);
    EXPECT_EQ(activated.size(), 1u);
}

TEST_F(DebugOverlayTest, AMenuHearsTouchesAtItsChangedPriority) {
    PopupMenuHelper* menu = PopupMenuHelper::create();
    auto* item = engine::Sprite::create("Log/btn_bug.png");
    item->setPosition(Vec2(100, 100));
    int taps = 0;
    menu->addItem(item, [&] { ++taps; });
    scene->addChild(menu);
    // A listener before the menu's new priority takes the touch first.
    auto* earlier = engine::EventListenerTouchOneByOne::create();
    earlier->setSwallowTouches(true);
    earlier->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::EventDispatcher::getInstance()->addEventListenerWithFixedPriority(earlier, -5);

    // The menu is already in the scene, so the change has to reach a listener that is registered.
    // At -2 it comes after the one at -5, which swallows the tap; at -10 it comes before.
    menu->setTouchFixedPriority(-2);
    TouchInjector::tap(item);
    EXPECT_EQ(taps, 0);

    menu->setTouchFixedPriority(-10);
    TouchInjector::tap(item);
    EXPECT_EQ(taps, 1);
}

}  // namespace
