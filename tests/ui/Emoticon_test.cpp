/*
 * Checks the lookup of emoticon pictures and animations by number, at both ends of the table,
 * outside it and with the sheet missing. The fixture registers the frames of the full table, and a
 * test that needs a missing sheet removes them again. Emoticons are numbered from 1 in create and
 * getPath, but the animation table is indexed from 0, so emoticon 5 goes with animation 4.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Animation.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "support/LogCapture.h"
#include "ui/Emoticon.h"
#include "ui/UiTest.h"

namespace {

class EmoticonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (int n = 1; n <= 72; ++n) {
            for (int k = 1; k <= 8; ++k) {
                // The width grows with the number, from 41 for emoticon 1 to 112 for emoticon 72.
                frame("emoticon" + std::to_string(n) + "_ani" + std::to_string(k) + ".png", 40 + n, 40);
            }
        }
    }
};

}  // namespace

TEST_F(EmoticonTest, TheTableIsIndexedFromZeroAndEachAnimationPlaysEightFramesOnce) {
    engine::Animation* first = Emoticon::shareInstance()->getEmoticonAni(0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getFrames().size(), 8u);
    EXPECT_EQ(first->getFrames().at(0)->getName(), "emoticon1_ani1.png");
    EXPECT_EQ(first->getFrames().at(7)->getName(), "emoticon1_ani8.png");
    // Eight frames in 1.2 seconds make 0.15 seconds a frame.
    EXPECT_FLOAT_EQ(first->getDuration(), 1.2f);
    EXPECT_EQ(first->getLoops(), 1u);
    EXPECT_EQ(Emoticon::shareInstance()->getEmoticonAni(71)->getFrames().at(3)->getName(), "emoticon72_ani4.png");

    Emoticon* one = Emoticon::create(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getSpriteFrameName(), "emoticon1_ani1.png");
    EXPECT_EQ(Emoticon::getPath(72), "emoticon72_ani1.png");
}

TEST_F(EmoticonTest, NumbersFromOutsideTheTableShowNothing) {
    LogCapture log;
    // The last value is the smallest int, written as a subtraction because 2147483648 does not fit
    // in an int literal.
    for (int n : {0, -1, 73, 1000000, -2147483647 - 1}) {
        EXPECT_EQ(Emoticon::create(n), nullptr) << n;
    }
    // Adding one to the largest int would overflow, so the index has to be checked before it is
    // turned into an emoticon number.
    for (int index : {-1, 72, 2147483647}) {
        EXPECT_EQ(Emoticon::shareInstance()->getEmoticonAni(index), nullptr) << index;
    }
    EXPECT_TRUE(log.anyContains("Emoticon: no emoticon 73"));
}

TEST_F(EmoticonTest, AnEmoticonWhoseSheetIsNotLoadedIsSkipped) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    EXPECT_EQ(Emoticon::create(5), nullptr);
    EXPECT_EQ(Emoticon::shareInstance()->getEmoticonAni(4), nullptr);

    // The game table loads the sheet later; the animations are there from then on.
    frame("emoticon5_ani1.png", 40, 40);
    frame("emoticon5_ani2.png", 40, 40);
    ASSERT_NE(Emoticon::create(5), nullptr);
    // Two of the eight frames are registered, and the animation holds just those two. The null
    // returned earlier for the same index must not be remembered.
    EXPECT_EQ(Emoticon::shareInstance()->getEmoticonAni(4)->getFrames().size(), 2u);
}
