/*
 * Spins single reels tick by tick and checks where they stop, which symbols they show and how many
 * ticks the stop takes. The tests call the reel's update themselves, next to stepping the frames,
 * so each tick length is under their control. The done callback raises a counter in the fixture,
 * and a spin is over when that counter changes. The strip has eleven positions and wraps round, so
 * stops and rows are counted modulo 11.
 */
#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "minigames/SlotWidgetTest.h"
#include "minigames/slotmachine/UIFruitColumn.h"

namespace {

const float kDt = 1.0f / 60;
// The symbol frames share one size, as the sheet's do.
constexpr float kW = 130;
constexpr float kH = 110;

class SlotReelsTest : public SlotWidgetTest {
protected:
    // Each symbol gets the same size, since rows works out a symbol's row from kH alone.
    SlotReelsTest() {
        for (const char* symbol : {"apple", "grape", "orange", "strawberry", "water_melon", "cherry", "seven", "wild",
                                   "scatter", "bonus", "jackpot"}) {
            size(std::string(symbol) + ".png", kW, kH);
        }
    }
    void SetUp() override {
        SlotWidgetTest::SetUp();
        TexturePacker::Slotmachine_res::addSpriteFramesToCache();
    }
    UIFruitColumn* reel(int index) {
        UIFruitColumn* column = UIFruitColumn::create();
        column->setColumnIndex(index);
        column->setOnRotateDone([this] { ++done; });
        scene->addChild(column);
        return column;
    }
    // Runs a spin as the screen does, one tick a frame of `dt`; the ticks from the stop detection
    // (speed set to 0 while rotating ends) to the call back, or -1 when it never calls back.
    int spin(UIFruitColumn* column, float longTickAt = -1) {
        const int before = done;
        column->startTurn();
        int stoppingTicks = -1;
        for (int tick = 0; tick < 3000 && done == before; ++tick) {
            frames.step();
            // Read before the update, so the tick that detects the stop counts as 0 and counting
            // begins with the one after it.
            const bool wasStopping = stoppingTicks >= 0;
            column->update(tick == longTickAt ? 5.0f : kDt);
            if (wasStopping) ++stoppingTicks;
            if (!wasStopping && column->getSpeed() == 0.0f && column->getIsUpdate()) stoppingTicks = 0;
        }
        return done == before ? -1 : stoppingTicks;
    }
    // The symbols of rows 0, 1 and 2 at rest.
    static std::vector<std::string> rows(UIFruitColumn* column) {
        std::vector<std::string> shown(3);
        for (UIFruitItem* item : column->getItems()) {
            // At rest the symbols of the three rows stand at y = 55, 165 and 275, which give 0, 1
            // and 2. Adding 0.5 rounds, so a small float error cannot move a symbol into the row
            // below.
            const int row = static_cast<int>((item->getPositionY() - kH / 2) / kH + 0.5f);
            if (row >= 0 && row < 3) shown[static_cast<size_t>(row)] = item->getSpriteFrameName();
        }
        return shown;
    }
    int done = 0;
};

// Builds a full strip in enum order from the given symbol, wrapping after the eleventh, so the
// strip's start can be shifted from the default.
std::vector<SlotMachineItem> strip(SlotMachineItem first) {
    std::vector<SlotMachineItem> items;
    for (int i = 0; i < 11; ++i) items.push_back(static_cast<SlotMachineItem>((first + i) % 11));
    return items;
}

}  // namespace

TEST_F(SlotReelsTest, BeforeAnySpinTheStripShowsJackpotBonusAndScatterFromTheBottom) {
    UIFruitColumn* column = reel(0);
    EXPECT_EQ(column->getContentSize(), engine::Size(kW, 3 * kH));
    EXPECT_EQ(rows(column), (std::vector<std::string>{"jackpot.png", "bonus.png", "scatter.png"}));
    EXPECT_EQ(column->getLine()->getSpriteFrameName(), "slotmachine_line.png");
    // Passing false leaves the line invisible.
    column->setLineHidden(false);
    EXPECT_FALSE(column->getLine()->isVisible());
}

TEST_F(SlotReelsTest, EachReelRecoilsTwiceItsIndexInTicksThenSnapsOnTheNewSymbolsOfItsStop) {
    const struct {
        int index;
        int reward;
    } cases[] = {{0, 0}, {2, 7}, {4, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Clears earlier plays, so the stop sound counted below belongs to this reel alone.
        engine::AudioEngine::getInstance()->clearRecord();
        UIFruitColumn* column = reel(c.index);
        column->updateListItems(strip(GRAPE));
        column->setRewardItem(c.reward);
        // Reel 2 takes 2 * 2 recoil ticks and one snap, 5 in all; reel 0 has no recoil and only
        // snaps.
        EXPECT_EQ(spin(column), 2 * c.index + 1) << "recoil ticks, then the snap";
        EXPECT_EQ(column->getCurrentItem(), c.reward);
        const std::vector<SlotMachineItem> given = strip(GRAPE);
        std::vector<std::string> expected;
        for (int row = 0; row < 3; ++row) {
            // Stop 10 shows strip positions 10, 0 and 1, from the bottom row up, which covers the
            // wrap.
            expected.push_back(UIFruitItem::getFileName(given[static_cast<size_t>((c.reward + row) % 11)]));
        }
        EXPECT_EQ(rows(column), expected);
        EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/LuckyWheel/stop.mp3"), 1u);
        column->removeFromParent();
    }
}

TEST_F(SlotReelsTest, ALongTickNeverStallsAReelAndAStopOffTheStripStillStops) {
    UIFruitColumn* column = reel(1);
    column->setRewardItem(4);
    // Tick 160 lasts 5 seconds and not 1/60. The reel must still stop at 4 with the usual 2 * 1 +
    // 1 ticks.
    EXPECT_EQ(spin(column, 160), 3) << "one 5 s tick while slowing";
    EXPECT_EQ(column->getCurrentItem(), 4);

    // No strip position is -1. The reel must still stop, and its reward is then the position where
    // it came to rest.
    column->setRewardItem(-1);
    EXPECT_EQ(spin(column), 3);
    EXPECT_EQ(column->getRewardItem(), column->getCurrentItem());
}

TEST_F(SlotReelsTest, APulseFindsTheSpriteOfItsRowAndRandomRewardLeavesTheCurrentItem) {
    UIFruitColumn* column = reel(0);
    column->setRewardItem(10);
    ASSERT_EQ(spin(column), 1);
    ASSERT_EQ(column->getCurrentItem(), 10);
    // The argument is a row, counted from the stop: row 2 above stop 10 is strip position 12 mod
    // 11 = 1.
    column->runScaleAction(2);
    frames.step();
    EXPECT_GT(column->getItems().at(1)->getScaleX(), 1.0f) << "(10 + 2) mod 11";
    frames.advance(0.3f);
    EXPECT_FLOAT_EQ(column->getItems().at(1)->getScaleX(), 1.0f);

    // A fixed seed makes the draw the same on each run. The draw only sets the next stop, from 0
    // to 10, and the position at rest stays 10.
    engine::Random::seed(3);
    column->randomReward();
    EXPECT_EQ(column->getCurrentItem(), 10);
    EXPECT_GE(column->getRewardItem(), 0);
    EXPECT_LE(column->getRewardItem(), 10);
}
