/*
 * Checks the pay lines that are laid over five reels: their numbering, labels, colours, the points
 * they run through and how long they stay visible. The fixture builds the reels first, because the
 * lines are created from them and from the node that holds them. Line numbers start at 1 while the
 * list starts at 0, so line n is found at n - 1.
 */
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "minigames/SlotWidgetTest.h"
#include "minigames/slotmachine/SlotPayLines.h"
#include "minigames/slotmachine/UIFruitColumn.h"

namespace {

class SlotPayLinesTest : public SlotWidgetTest {
protected:
    SlotPayLinesTest() { size("jackpot.png", 100, 90); }
    // The sheet is loaded before the reels are made, and the reels are placed before the lines are
    // created. They stand 110 apart, at x = 200, 310, 420, 530 and 640.
    void SetUp() override {
        SlotWidgetTest::SetUp();
        TexturePacker::Slotmachine_res::addSpriteFramesToCache();
        background = engine::Node::create();
        scene->addChild(background);
        for (int i = 0; i < 5; ++i) {
            UIFruitColumn* reel = UIFruitColumn::create();
            reel->setPosition(200 + 110 * static_cast<float>(i), 150);
            background->addChild(reel);
            reels.push_back(reel);
        }
        lines = SlotPayLines::createListLineObj(background, reels);
    }
    // A line is drawn with several nodes; one visible node is enough to count the line as shown.
    static bool anyDrawnVisible(SlotMachineLineObj* line) {
        for (engine::DrawNode* node : line->getDrawNodes()) {
            if (node->isVisible()) return true;
        }
        return false;
    }
    engine::Node* background = nullptr;
    // Plain pointers: the reels are kept alive by the background they were added to.
    std::vector<UIFruitColumn*> reels;
    engine::RefVector<SlotMachineLineObj> lines;
};

}  // namespace

TEST_F(SlotPayLinesTest, TwentyFiveLinesSortedByNumberWithVisibleLabelsAndHiddenPolylines) {
    ASSERT_EQ(lines.size(), 25u);
    for (size_t k = 0; k < lines.size(); ++k) {
        SlotMachineLineObj* line = lines.at(k);
        EXPECT_EQ(line->getIndex(), static_cast<int>(k) + 1);
        EXPECT_EQ(line->getMyLabel()->getParent(), background);
        EXPECT_TRUE(line->getMyLabel()->isVisible());
        EXPECT_FALSE(anyDrawnVisible(line));
    }
    // The left column from the top: each label lower than the one before.
    float previousY = 1e9f;
    for (int number : SlotPayLines::leftColumn()) {
        // leftColumn gives line numbers, which start at 1, hence the - 1.
        engine::Label* label = lines.at(static_cast<size_t>(number - 1))->getMyLabel();
        EXPECT_FLOAT_EQ(label->getPositionX(), 85);
        EXPECT_LT(label->getPositionY(), previousY) << number;
        previousY = label->getPositionY();
    }
    EXPECT_EQ(lines.at(0)->getMyLineColor(), engine::Color3B(213, 4, 4));
    EXPECT_EQ(lines.at(24)->getMyLineColor(), engine::Color3B(148, 84, 173));
}

TEST_F(SlotPayLinesTest, LineThreeRunsAlongTheBottomRowAndLineTwoAlongTheTop) {
    const engine::Rect first = reels[0]->getBoundingBox();
    const std::vector<engine::Vec2> bottom = SlotPayLines::getListPoints(reels, lines.at(2)->getIndexArray());
    const std::vector<engine::Vec2> top = SlotPayLines::getListPoints(reels, lines.at(1)->getIndexArray());
    ASSERT_EQ(bottom.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // A reel shows three rows, each a third of its height, so the row centres lie at 1/6, 3/6
        // and 5/6. A reel 270 high would have its bottom row at 45 and its top row at 225.
        EXPECT_FLOAT_EQ(bottom[i].y, first.origin.y + first.size.height / 6);
        EXPECT_FLOAT_EQ(top[i].y, first.origin.y + first.size.height * 5 / 6);
    }
    // There is one point per reel, in the middle of its width; the last reel is checked to show
    // that the points follow the reels across.
    EXPECT_FLOAT_EQ(bottom[4].x, reels[4]->getBoundingBox().origin.x + first.size.width / 2);
}

TEST_F(SlotPayLinesTest, AFlashHidesItselfAfterHalfASecondAndAPresentedLineStaysUntilHidden) {
    lines.at(0)->show();
    EXPECT_TRUE(anyDrawnVisible(lines.at(0)));
    // Slightly more than the half second of the flash, so that the hiding has certainly run.
    frames.advance(0.55f);
    EXPECT_FALSE(anyDrawnVisible(lines.at(0)));

    // Shown this way a line has no timer, so two seconds change nothing and only hide removes it.
    lines.at(1)->showWithNoAction();
    frames.advance(2.0f);
    EXPECT_TRUE(anyDrawnVisible(lines.at(1)));
    lines.at(1)->hide();
    EXPECT_FALSE(anyDrawnVisible(lines.at(1)));
}
