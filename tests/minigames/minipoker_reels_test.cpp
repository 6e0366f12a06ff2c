/*
 * Checks the two widgets below the Mini Poker screen on their own: the rolling column of cards and
 * the row of the pay table. Columns are driven by calling update with chosen time steps, so a test
 * can count the exact ticks until a reel stops or feed it one very long frame. Rows run on the
 * scheduler through the frame helper, and their blinking is read back from the background's sprite
 * name. The fixture registers a size for each card picture before the sprite frames are loaded.
 */
#include "Controller/LanguageObj.h"
#include "engine/AudioEngine.h"
#include "engine/LayerColor.h"
#include "engine/NodeQuery.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "minigames/SlotWidgetTest.h"
#include "minigames/minipoker/MiniPokerColumn.h"
#include "minigames/minipoker/MiniPokerRewardCell.h"

namespace {

class MiniPokerReelsTest : public SlotWidgetTest {
protected:
    MiniPokerReelsTest() {
        for (int id = 0; id < 52; ++id) size("mp_" + std::to_string(id) + ".png", 100, 140);
    }
    void SetUp() override {
        SlotWidgetTest::SetUp();
        TexturePacker::Mini_poker_card_res::addSpriteFramesToCache();
        TexturePacker::Mini_poker_res::addSpriteFramesToCache();
    }
    MiniPokerColumn* reel(int index, int finalCard) {
        MiniPokerColumn* column = MiniPokerColumn::create();
        column->setColumnIndex(index);
        column->setFinalCardID(finalCard);
        // The counter is shared by all columns of a test and is not reset between them, so a test
        // with several spins compares it with the value before the spin.
        column->setOnRotateDone([this] { ++done; });
        scene->addChild(column);
        return column;
    }
    // Finds the card by its ID instead of its place, since the cards move while the reel rolls.
    // Returns null when no card in the column carries the dealt ID.
    static MiniPokerCard* dealt(MiniPokerColumn* column) {
        for (MiniPokerCard* card : column->getCards()) {
            if (card->getCardID() == column->getFinalCardID()) return card;
        }
        return nullptr;
    }
    int done = 0;
};

}  // namespace

TEST_F(MiniPokerReelsTest, EachReelStopsOnItsDealtCardCentredAndSettlesLaterTheFurtherRightItIs) {
    // Cards are 140 high and shown at 0.9 of that, so h is 126 and a centred card sits at y = 63.
    const float h = 140 * 0.9f;
    for (int index : {0, 2, 4}) {
        SCOPED_TRACE(index);
        engine::AudioEngine::getInstance()->clearRecord();
        MiniPokerColumn* column = reel(index, 33);
        const int before = done;
        column->startTurn();
        // Tick until the dealt card reaches the window (rolling stops, settling begins).
        int settleFrames = -1;
        // The cap of 2000 ticks turns a reel that never stops into a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < 2000 && done == before; ++frame) {
            frames.step();
            column->update(1.0f / 60);
            // Counting comes before the detection below, so the tick on which rolling stops counts
            // as 0 and the tick that calls back is still included.
            if (settleFrames >= 0) ++settleFrames;
            if (settleFrames < 0 && column->getSpeed() == 0.0f && column->getIsUpdate()) settleFrames = 0;
        }
        EXPECT_EQ(done, before + 1);
        // Reel 0 settles in 1 tick, reel 2 in 5 and reel 4 in 9, which makes the reels stop from
        // left to right.
        EXPECT_EQ(settleFrames, 2 * index + 1);
        ASSERT_NE(dealt(column), nullptr);
        EXPECT_FLOAT_EQ(dealt(column)->getPositionY(), h / 2);
        EXPECT_FALSE(column->getIsUpdate());
        EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/LuckyWheel/stop.mp3"), 1u);
        // A finished column must ignore further updates, or the screen would count one reel twice.
        for (int i = 0; i < 10; ++i) column->update(1.0f / 60);
        EXPECT_EQ(done, before + 1) << "one call back per spin";
    }
}

TEST_F(MiniPokerReelsTest, OneLongFrameNeverDrivesTheSpeedBelowItsFloorAndTheReelStillStops) {
    MiniPokerColumn* column = reel(0, 7);
    column->startTurn();
    frames.step();
    for (int i = 0; i < 130; ++i) column->update(1.0f / 60);  // past the top speed, slowing down
    // A single step of five seconds would take the falling speed far below zero if it were not
    // held at the floor, and the reel could then never reach its card.
    column->update(5.0f);
    EXPECT_FLOAT_EQ(column->getSpeed(), MiniPokerColumn::kFinalSpeed);

    int taken = 0;
    while (done == 0 && taken++ < 100) column->update(1.0f / 60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(dealt(column)->getCardID(), 7);
}

TEST_F(MiniPokerReelsTest, FocusFramesOrDarkensACardAndResetLeavesTheBareFace) {
    MiniPokerColumn* column = reel(0, 1);
    MiniPokerCard* card = column->getCards().front();
    card->showFocus(true);
    ASSERT_EQ(card->getChildrenCount(), 1u);
    EXPECT_EQ(static_cast<engine::Sprite*>(card->getChildren().front())->getSpriteFrameName(), "border_x2.png");

    // The dark layer takes the place of the frame: the child count stays at 1 instead of growing
    // to 2.
    card->showFocus(false);
    ASSERT_EQ(card->getChildrenCount(), 1u);
    auto* dark = dynamic_cast<engine::LayerColor*>(card->getChildren().front());
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->getOpacity(), 150);
    EXPECT_EQ(dark->getContentSize(), card->getContentSize());

    column->reset();
    EXPECT_EQ(card->getChildrenCount(), 0u);
    const std::string face = card->getSpriteFrameName();
    // Faces run from 0 to 51, so 99 has no picture.
    card->setNewItem(99);  // no such face: re-keyed, the old picture stays
    EXPECT_EQ(card->getCardID(), 99);
    EXPECT_EQ(card->getSpriteFrameName(), face);
    card->setNewItem(12);
    EXPECT_EQ(card->getSpriteFrameName(), "mp_12.png");
}

TEST_F(MiniPokerReelsTest, APayTableRowShowsJackpotForANegativeWinAndBlinksThirtyThreeTicks) {
    LanguageObj* name = LanguageObj::create("Sảnh", "kh", "Straight");
    MiniPokerRewardCell* row = MiniPokerRewardCell::create(MP_SANH, name, -1);
    name->release();
    scene->addChild(row);
    EXPECT_EQ(row->getAmountText()->getString(), "1") << "the number at construction";
    EXPECT_EQ(row->getNameText()->getString(), "Straight");
    const struct {
        int64_t amount;
        const char* shown;
    } amounts[] = {{-1, "Jackpot"}, {0, "0"}, {1234567, "1.234.567"}};
    for (const auto& a : amounts) {
        // The name may be null here; the loop looks at the amount alone.
        row->updateData(MP_SANH, nullptr, a.amount);
        EXPECT_EQ(row->getAmountText()->getString(), a.shown);
    }

    row->startAnimation();
    frames.advance(0.16f);
    frames.step();
    EXPECT_EQ(row->getBackground()->getSpriteFrameName(), "mini_poker_panel_normal.png") << "after the first tick";
    frames.advance(0.15f);
    frames.step();
    EXPECT_EQ(row->getBackground()->getSpriteFrameName(), "mini_poker_panel_active.png") << "after the second";
    frames.advance(2.0f);
    // Over two seconds of the first run have gone. Had the count not started again, its 33 ticks
    // of 0.15 s would end at about 4.95 s, before the next check at about 6.3 s.
    row->startAnimation();  // starts the 33 ticks again
    frames.advance(4.0f);
    EXPECT_TRUE(row->isScheduled("reward_blink"));
    // 5.2 s since the restart is past 33 ticks. Odd ticks show the normal panel, so the last one
    // leaves the row unlit.
    frames.advance(1.2f);
    EXPECT_FALSE(row->isScheduled("reward_blink"));
    EXPECT_EQ(row->getBackground()->getSpriteFrameName(), "mini_poker_panel_normal.png");
}
