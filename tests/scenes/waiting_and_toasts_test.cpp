/*
 * Checks the two overlays of a screen: the waiting spinner, with its turning and its hold on
 * touches, and the toast bubbles, with their size, rise, lifetime and tags. Time is driven by
 * hand, step() by frames and advance() by seconds, so angles and positions can be compared with
 * worked-out numbers. Bubbles are found by tag, counted from 0 in the order they were added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "scenes/SceneTestBed.h"
#include "ui/DialogWaiting.h"
#include "ui/LayerPushMess.h"

namespace {

class WaitingAndToastsTest : public SceneTestBed {
protected:
    DialogWaiting* spinner() const { return screen->getWaitingDialog(); }
    LayerPushMess* toasts() const { return screen->getLayerMessage(); }

    // Gives null when no child has the tag or when the child is not a bubble, so a test has to
    // check before using it.
    engine::Scale9Sprite* bubble(int tag) const {
        return dynamic_cast<engine::Scale9Sprite*>(toasts()->getChildByTag(tag));
    }
    static std::string longText(int lines) {
        // 40 characters of 10 points fill one 400-point line.
        std::string text;
        // The space lets the text break between runs of 39; three lines make 3 × 39 + 2 = 119
        // characters.
        for (int i = 0; i < lines; ++i) text += (i > 0 ? " " : "") + std::string(39, 'w');
        return text;
    }
};

TEST_F(WaitingAndToastsTest, TheSpinnerTurnsFiveDegreesAFrameFromZeroAtEachShowing) {
    screen->enableWaitingDialog(15);
    EXPECT_TRUE(spinner()->isVisible());
    step(3);
    EXPECT_EQ(spinner()->getAngle(), 15);
    EXPECT_FLOAT_EQ(spinner()->getSpinner()->getRotation(), 15.0f);

    // Shown again without being hidden first. The angle must start over from 0, and two frames
    // must then give 2 × 5 = 10; a second running update would give 20.
    screen->enableWaitingDialog(15);
    EXPECT_FLOAT_EQ(spinner()->getSpinner()->getRotation(), 0.0f);
    step(2);
    EXPECT_EQ(spinner()->getAngle(), 10) << "showing again keeps one turn a frame";

    screen->disableWaitingDialog();
    step(2);
    EXPECT_FALSE(spinner()->isVisible());
    EXPECT_EQ(spinner()->getAngle(), 10) << "hidden, it stops where it was";
    screen->disableWaitingDialog();
    EXPECT_FALSE(spinner()->isVisible());
    EXPECT_EQ(spinner()->getSpinner()->getPosition(), engine::Vec2(0.0f, -20.0f));
}

TEST_F(WaitingAndToastsTest, OnlyAShownSpinnerKeepsTouchesFromTheScreen) {
    screen->enableWaitingDialog(15);
    step();
    engine::TouchInjector::tap(engine::Vec2(50.0f, 50.0f));
    EXPECT_EQ(touchesBeneath, 0);

    // Hiding must free the touches at once: no frame passes between this call and the tap.
    screen->disableWaitingDialog();
    engine::TouchInjector::tap(engine::Vec2(50.0f, 50.0f));
    EXPECT_EQ(touchesBeneath, 1);
}

TEST_F(WaitingAndToastsTest, ABubbleIsAsWideAsTheTextPlus50AndAsHighAsItsPictureUnlessTheTextIsTaller) {
    struct Case {
        std::string text;
        float height;
    };
    // Three lines of 25 points are taller than the 60-point picture: 75 + 20.
    for (const Case& c : {Case{"short", kBubbleFrameHeight}, Case{"", kBubbleFrameHeight}, Case{longText(3), 95.0f}}) {
        SCOPED_TRACE(c.text);
        // The tag has to be read before the message is added, since adding moves the counter on.
        const int tag = toasts()->getNextTag();
        toasts()->addMessage(c.text);
        engine::Scale9Sprite* shown = bubble(tag);
        ASSERT_NE(shown, nullptr);
        // The width is 400 + 50 = 450 for the empty text too, so the text area keeps its full line
        // width whatever it holds.
        EXPECT_EQ(shown->getContentSize(), engine::Size(450.0f, c.height));
        EXPECT_EQ(shown->getPosition(), engine::Vec2(300.0f, -c.height / 2.0f)) << "it starts below the layer";
        auto* label = engine::NodeQuery::findByType<engine::Label>(shown);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getPosition(), engine::Vec2(225.0f, c.height / 2.0f));
    }
}

TEST_F(WaitingAndToastsTest, OlderBubblesRiseAboveNewerOnesAndEachGoesAfterTwoSeconds) {
    toasts()->addMessage("first");
    advance(0.5f);
    toasts()->addMessage("second");
    engine::Node* first = bubble(0);
    engine::Node* second = bubble(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    // The first bubble is now 1.6 s old and the second 1.1 s. With a height of 60, the second's
    // centre is at 10 + 30 = 40, and the first sits 70 higher at 110.
    advance(1.1f);
    EXPECT_NEAR(second->getPositionY(), 40.0f, 0.01f) << "its bottom edge 10 above the layer's";
    EXPECT_NEAR(first->getPositionY(), 110.0f, 0.01f) << "raised by its own rise and by the second's";

    // Brings the first to 2.05 s and the second to 1.55 s; the 0.5 s after that takes the second
    // to 2.05 s as well.
    advance(0.45f);
    EXPECT_EQ(toasts()->getChildrenCount(), 1u) << "the first lived 2 s";
    advance(0.5f);
    EXPECT_EQ(toasts()->getChildrenCount(), 0u);
}

TEST_F(WaitingAndToastsTest, TagsRunFrom0To15ThenStartAgainAt10) {
    for (int i = 0; i < 16; ++i) toasts()->addMessage("toast " + std::to_string(i));
    for (int tag = 0; tag < 16; ++tag) EXPECT_NE(bubble(tag), nullptr) << tag;
    EXPECT_EQ(toasts()->getNextTag(), 16);

    toasts()->addMessage("seventeenth");
    EXPECT_EQ(toasts()->getNextTag(), 11);
    // Counts children directly, because a lookup by tag gives a single node. The seventeenth
    // bubble takes tag 10 while the older one with that tag is still there, and must not replace
    // it.
    size_t taggedTen = 0;
    for (engine::Node* child : toasts()->getChildren()) taggedTen += child->getTag() == 10 ? 1 : 0;
    EXPECT_EQ(taggedTen, 2u);
}

}  // namespace
