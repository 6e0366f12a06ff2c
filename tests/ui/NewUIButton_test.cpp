/*
 * Checks when a NewUIButton fires its callback and which picture it shows from touch down to touch
 * up. Each button records its name in a shared list when it fires, so one comparison shows both
 * who fired and how often. Touches are injected at the button's centre, (480, 320), and the return
 * value of a tap tells whether something claimed it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "ui/NewUIButton.h"
#include "ui/UiTest.h"

using engine::Node;
using engine::Size;
using engine::TouchInjector;
using engine::Vec2;

namespace {

class NewUIButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The three pictures differ in size, so the button's content size also tells which one is
        // in use.
        frame("play.png", 80, 40);
        frame("play_tap.png", 90, 44);
        frame("play_off.png", 70, 30);
    }

    // An empty pressed name makes a button with no pressed picture. Without a parent given, the
    // button goes straight into the scene.
    NewUIButton* makeButton(const std::string& name, int priority, const char* pressed = "play_tap.png",
                            Node* parent = nullptr) {
        NewUIButton* button = NewUIButton::create("play.png", pressed, priority, "play_off.png");
        button->setPosition(480, 320);
        // The name is captured by value because the callback runs long after this call has
        // returned.
        button->callbackTouch = [this, name](Node*) { fired.push_back(name); };
        (parent != nullptr ? parent : scene)->addChild(button);
        return button;
    }
    static std::string shownFrame(NewUIButton* button) { return button->getSprite()->getSpriteFrameName(); }

    std::vector<std::string> fired;
};

}  // namespace

TEST_F(NewUIButtonTest, AFingerThatTravelsMoreThanFifteenPointsCancelsThePressForGood) {
    struct Case {
        std::vector<Vec2> moves;
        bool fires;
    };
    // The limit of 15 holds for each axis by itself: (-15, 15) is about 21 points away and still
    // fires. The last case comes back to its start after passing the limit and must stay
    // cancelled.
    const std::vector<Case> cases = {
        {{{15, 0}}, true},
        {{{-15, 15}}, true},
        {{{15.5f, 0}}, false},
        {{{0, -15.5f}, {0, 0}}, false},
    };
    NewUIButton* button = makeButton("play", 10);
    for (const Case& c : cases) {
        fired.clear();
        TouchInjector::touchDown(Vec2(480, 320));
        EXPECT_EQ(shownFrame(button), "play_tap.png");
        EXPECT_EQ(button->getContentSize(), Size(90, 44));
        TouchInjector::touchMove(Vec2(480, 320) + c.moves.front());
        // The normal picture returns as soon as the limit is passed, before the finger lifts.
        EXPECT_EQ(shownFrame(button), c.fires ? "play_tap.png" : "play.png");
        // Starts at 1 because the first move has already been sent.
        for (size_t i = 1; i < c.moves.size(); ++i) TouchInjector::touchMove(Vec2(480, 320) + c.moves[i]);
        EXPECT_EQ(shownFrame(button), c.fires ? "play_tap.png" : "play.png");
        TouchInjector::touchUp();
        EXPECT_EQ(fired, c.fires ? std::vector<std::string>{"play"} : std::vector<std::string>{});
        EXPECT_EQ(shownFrame(button), "play.png");
    }
}

TEST_F(NewUIButtonTest, TheLowerPriorityNumberIsAskedFirstAndSwallowsTheTouch) {
    makeButton("info", 10);
    // Both buttons lie at the same spot, so only one of them may fire for a tap there.
    makeButton("play", 9);

    TouchInjector::tap(Vec2(480, 320));

    EXPECT_EQ(fired, std::vector<std::string>{"play"});
}

TEST_F(NewUIButtonTest, OnlyTheButtonsOwnVisibilityAndEnabledStateCount) {
    Node* hiddenParent = Node::create();
    hiddenParent->setVisible(false);
    scene->addChild(hiddenParent);
    NewUIButton* button = makeButton("play", 10, "play_tap.png", hiddenParent);

    // The button still fires although its parent is hidden.
    EXPECT_TRUE(TouchInjector::tap(Vec2(480, 320)));
    // The picture is 80 wide, so 41 points from the centre is just past its edge at 40.
    EXPECT_FALSE(TouchInjector::tap(Vec2(480 + 41, 320)));

    button->setEnable(false);
    EXPECT_EQ(shownFrame(button), "play_off.png");
    EXPECT_FALSE(TouchInjector::tap(Vec2(480, 320)));
    // Enabled again first, so that the next refusal can come only from the button being hidden.
    button->setEnable(true);
    button->setVisible(false);
    EXPECT_FALSE(TouchInjector::tap(Vec2(480, 320)));
    EXPECT_EQ(fired, std::vector<std::string>{"play"});
}

TEST_F(NewUIButtonTest, WithoutAPressedFrameThePressGrowsTheButtonByATenth) {
    NewUIButton* button = makeButton("play", 10, "");
    button->setScaleButton(2.0f);

    TouchInjector::touchDown(Vec2(480, 320));
    // The press adds 0.1 to the scale and does not multiply it: 2.0 becomes 2.1, not 2.2.
    EXPECT_FLOAT_EQ(button->getScale(), 2.1f);
    EXPECT_EQ(shownFrame(button), "play.png");
    TouchInjector::touchUp();
    EXPECT_FLOAT_EQ(button->getScale(), 2.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"play"});
}

TEST_F(NewUIButtonTest, ACancelledTouchLeavesThePressShownUntilTheNextTouchEnds) {
    NewUIButton* button = makeButton("play", 10);

    TouchInjector::touchDown(Vec2(480, 320));
    TouchInjector::touchCancel();
    // A cancel neither fires the callback nor restores the picture; the end of the next touch does
    // that.
    EXPECT_EQ(shownFrame(button), "play_tap.png");
    EXPECT_TRUE(fired.empty());

    TouchInjector::tap(Vec2(480, 320));
    EXPECT_EQ(shownFrame(button), "play.png");
    EXPECT_EQ(fired, std::vector<std::string>{"play"});
}

TEST_F(NewUIButtonTest, ADestroyedButtonLeavesNoListenerBehind) {
    NewUIButton* button = makeButton("play", 10);
    // Counted with the button in place, so its removal must lower the number by exactly one.
    const size_t before = engine::EventDispatcher::getInstance()->getListenerCount();

    button->removeFromParent();
    frames.step();

    EXPECT_EQ(engine::EventDispatcher::getInstance()->getListenerCount(), before - 1);
    EXPECT_FALSE(TouchInjector::tap(Vec2(480, 320)));
}
