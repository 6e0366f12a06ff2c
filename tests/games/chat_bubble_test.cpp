/*
 * Checks how a chat bubble sizes itself around its text, which of its two sides shows, and when it
 * hides. The fixture gives each test a new bubble in the scene. The tests then feed it through
 * setContent and move time on with frames.advance, so the order of those calls decides which
 * text's time runs out.
 */
#include <gtest/gtest.h>

#include <string>

#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "games/UIChatDialog.h"
#include "support/LanguageTables.h"
#include "ui/UiTest.h"

namespace {

// Text of size 24 measures 12 points a code point and 30 a line; the height ratio is 1.25.
class ChatBubbleTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LanguageTables::useShipped(2);
        Utility::setHeightRatio(1.25f);
        frame("khungchat_Left.png", 60, 40);
        frame("khungchat_right.png", 60, 40);
        bubble = new UIChatDialog();
        ASSERT_TRUE(bubble->init());
        bubble->autorelease();
        scene->addChild(bubble);
    }
    // The ratio is static state that outlives the fixture, so it goes back to 1 for later tests.
    void TearDown() override { Utility::setHeightRatio(1.0f); }

    // Gives null both when the tagged child is absent and when it is not a Label, so check the
    // result before use.
    static engine::Label* labelOf(engine::Scale9Sprite* side) {
        return dynamic_cast<engine::Label*>(side->getChildByTag(UIChatDialog::kLabelTag));
    }

    UIChatDialog* bubble = nullptr;
};

struct BubbleCase {
    const char* text;
    bool tailLeft;
    float width;
    float height;
    float labelX;
};

}  // namespace

TEST_F(ChatBubbleTest, TheBubbleFitsTheTextAndWrapsItAtTwoHundredPoints) {
    EXPECT_FALSE(bubble->isVisible());
    // Height is 30 a line plus 50, so empty text still gives 50. One-line labels sit 10 off
    // centre, towards the side away from the tail: 136 / 2 + 10 = 78 on the left, 68 - 10 = 58 on
    // the right. Wrapped text is expected at 120 on both.
    const BubbleCase cases[] = {
        {"Xin chào", true, 136, 80, 78},  // 8 code points: 96 + 40 wide
        {"Xin chào", false, 136, 80, 58},
        {"Chào các bạn nhé!", true, 220, 110, 120},  // 17 code points, 204 points: two lines
        {"Chào các bạn nhé!", false, 220, 110, 120},
        {"", true, 40, 50, 30},
    };
    for (const BubbleCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.tailLeft ? " left" : " right"));
        bubble->setContent(c.text, 4.0f, c.tailLeft);
        engine::Scale9Sprite* shown = c.tailLeft ? bubble->getLeftBubble() : bubble->getRightBubble();
        engine::Scale9Sprite* other = c.tailLeft ? bubble->getRightBubble() : bubble->getLeftBubble();
        EXPECT_TRUE(bubble->isVisible());
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(other->isVisible());
        // The cases switch sides, so a label left over from the previous case would show up here.
        EXPECT_EQ(other->getChildByTag(UIChatDialog::kLabelTag), nullptr);
        EXPECT_EQ(shown->getPreferredSize(), engine::Size(c.width, c.height));
        EXPECT_EQ(bubble->getContentSize(), engine::Size(c.width, c.height));
        ASSERT_NE(labelOf(shown), nullptr);
        EXPECT_EQ(labelOf(shown)->getString(), c.text);
        EXPECT_EQ(labelOf(shown)->getPosition(), engine::Vec2(c.labelX, c.height / 2));
    }
}

TEST_F(ChatBubbleTest, ANewTextReplacesTheLabelAndOnlyItsOwnTimeHidesTheBubble) {
    bubble->setContent("first", 4.0f, true);
    frames.advance(3.0f);
    bubble->setContent("second", 4.0f, true);
    EXPECT_EQ(bubble->getLeftBubble()->getChildrenCount(), 1u);
    // Now at 6.5: the first text ran to 4, the second runs from 3 to 7.
    frames.advance(3.5f);
    EXPECT_TRUE(bubble->isVisible()) << "the first text's time is up, the second one's is not";
    frames.advance(0.6f);
    EXPECT_FALSE(bubble->isVisible());

    // A text in the other bubble does not leave the earlier one's timer behind.
    bubble->setContent("left", 1.0f, true);
    bubble->setContent("right", 4.0f, false);
    frames.advance(2.0f);
    EXPECT_TRUE(bubble->isVisible());
}
