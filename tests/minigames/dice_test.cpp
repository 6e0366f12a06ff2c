/*
 * Rolls three dice and checks their speed, landing time, final face and path. roll() adds a new
 * controller to the scene and returns its dice in the order of the values, so index 0 is the first
 * value's die. Delays and speeds are read right after creation, while faces and positions are
 * checked once the frame stepper has passed the landing times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/NodeQuery.h"
#include "minigames/taixiu/XiNgau.h"
#include "minigames/taixiu/XiNgauController.h"
#include "ui/UiTest.h"

namespace {

class DiceTest : public UiTest {
protected:
    // The three dice of a new roll, first value's die first.
    std::vector<XiNgau*> roll(float duration, int first, int second, int third, std::function<void()> done = nullptr) {
        XiNgauController* dice = XiNgauController::create3XiNgau(duration, first, second, third, done);
        scene->addChild(dice);
        // The dice are owned by the controller in the scene; the pointers are valid for as long as
        // it keeps them.
        return engine::NodeQuery::findAllByType<XiNgau>(dice);
    }
};

TEST_F(DiceTest, InEveryRollTheFirstDieTumblesSlowestAndLandsLast) {
    // Repeated because the staggering must start afresh with each roll and not carry on from the
    // roll before.
    for (int i = 0; i < 3; ++i) {
        const std::vector<XiNgau*> dice = roll(2.0f, 1, 2, 3);
        ASSERT_EQ(dice.size(), 3u);
        EXPECT_EQ(dice[0]->getSpeed(), 30.0f) << "roll " << i;
        EXPECT_EQ(dice[1]->getSpeed(), 45.0f);
        EXPECT_EQ(dice[2]->getSpeed(), 60.0f);
        // The delays lie half a second either side of the duration: 2.0 + 0.5, 2.0 and 2.0 - 0.5.
        EXPECT_FLOAT_EQ(dice[0]->getShowDelay(), 2.5f);
        EXPECT_FLOAT_EQ(dice[1]->getShowDelay(), 2.0f);
        EXPECT_FLOAT_EQ(dice[2]->getShowDelay(), 1.5f);
    }
}

TEST_F(DiceTest, AShortRollWaitsAtLeastHalfASecond) {
    const std::vector<XiNgau*> dice = roll(0.5f, 1, 2, 3);
    EXPECT_FLOAT_EQ(dice[0]->getShowDelay(), 1.0f);
    EXPECT_FLOAT_EQ(dice[1]->getShowDelay(), 0.5f);
    // Half a second less than the duration would be 0, so the minimum of 0.5 applies and the last
    // two dice land together.
    EXPECT_FLOAT_EQ(dice[2]->getShowDelay(), 0.5f);
}

TEST_F(DiceTest, EachDieEndsOnItsFaceAndTheThirdCallsBackOnce) {
    for (const char* face : {"tx_xingau_01.png", "tx_xingau_06.png", "tx_xingau_03.png"}) frame(face, 40, 40);
    int calls = 0;
    const std::vector<XiNgau*> dice = roll(2.0f, 0, 6, 3, [&calls] { ++calls; });
    // One second is before the earliest delay of 1.5, so no die has landed yet.
    frames.advance(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(dice[2]->getSpriteFrameName(), "tx_xingau_03.png") << "still tumbling";
    // Three seconds in all, past the longest delay of 2.5, so each die shows its face.
    frames.advance(2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dice[0]->getSpriteFrameName(), "tx_xingau_01.png") << "a value of 0 shows the face of 1";
    EXPECT_EQ(dice[1]->getSpriteFrameName(), "tx_xingau_06.png");
    EXPECT_EQ(dice[2]->getSpriteFrameName(), "tx_xingau_03.png");
    // Extra time after the landing proves that neither the callback nor the tumbling starts again.
    frames.advance(2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dice[0]->getSpriteFrameName(), "tx_xingau_01.png") << "a shown face stays";
}

TEST_F(DiceTest, TheDiceCrossTheCentreToTheFarSide) {
    const std::vector<XiNgau*> dice = roll(2.0f, 1, 2, 3);
    frames.advance(3.0f);
    for (XiNgau* die : dice) {
        const engine::Vec2 start = die->getStartPosition();
        const engine::Vec2 end = die->getPosition();
        // Positions are relative to the centre, so a negative dot product means that start and end
        // are more than 90 degrees apart. From (40, 0) to (-45, 0), for example, it is -1800.
        EXPECT_LT(start.x * end.x + start.y * end.y, 0.0f) << "on the opposite side of the centre";
        // Dice land between 40 and 50 from the centre; the extra 0.1 allows for float rounding.
        EXPECT_GE(end.length(), 39.9f);
        EXPECT_LE(end.length(), 50.1f);
        EXPECT_FLOAT_EQ(die->getScale(), 1.0f);
    }
}

}  // namespace
