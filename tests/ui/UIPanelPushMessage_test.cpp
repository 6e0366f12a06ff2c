/*
 * Checks the message banner that slides in from above the screen, runs its text across once and
 * slides out again. Setting the content starts the whole sequence, and setting it again starts the
 * crossing afresh. The clock is stepped to moments just before and after each change, which pins
 * down the timing.
 */
#include <gtest/gtest.h>

#include <string>

#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/TextureCache.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "ui/UILabelRun.h"
#include "ui/UIPanelPushMessage.h"
#include "ui/UiTest.h"

using engine::Vec2;

namespace {

// A 960 x 640 screen, height ratio 1, a 960 x 60 strip and a 40 x 40 close button.
class UIPanelPushMessageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The ratio is static state shared by all users of Utility; at 1 the coordinates below
        // apply unscaled.
        Utility::setHeightRatio(1.0f);
        frame("thanhthongbao.png", 960, 60);
        image("Image/icon_close.png", 40, 40);
        banner = new UIPanelPushMessage();
        banner->init();
        scene->addChild(banner, 1011, 897);
        banner->release();
    }

    float labelX() const { return banner->getMarquee()->getLabel()->getPositionX(); }
    float labelWidth() const { return banner->getMarquee()->getLabel()->getContentSize().width; }

    UIPanelPushMessage* banner = nullptr;
    // Centres of the 60 high strip on a 640 high screen: at 610 its top edge meets the screen's
    // top, and at 740 its lower edge is at 710, out of sight.
    const Vec2 hidden{480, 740};
    const Vec2 shown{480, 610};
};

}  // namespace

TEST_F(UIPanelPushMessageTest, SlidesDownRunsTheTextOnceInSeventeenSecondsAndSlidesUp) {
    // The second text runs on the same banner, which shows that a finished run leaves it ready for
    // another. The empty text has no width and still takes the full time, from 530 to -500.
    for (const std::string text : {"", "Nạp thẻ hôm nay được tặng 50% giá trị"}) {
        EXPECT_EQ(banner->getPosition(), hidden);
        banner->setContent(text);
        const float start = 500 + labelWidth() / 2 + 30;
        const float end = -500 - labelWidth() / 2;
        EXPECT_FLOAT_EQ(labelX(), start);

        frames.advance(0.5f);
        EXPECT_EQ(banner->getPosition(), shown);
        EXPECT_FLOAT_EQ(labelX(), start);
        frames.advance(8.5f);
        // 0.5 s of sliding and 8.5 s of running put the label midway through its 17 s crossing.
        EXPECT_NEAR(labelX(), (start + end) / 2, 0.5f);
        frames.advance(8.4f);
        EXPECT_EQ(banner->getPosition(), shown) << "still up 17.4 s after setContent";
        frames.advance(0.2f);
        // At 17.6 s the crossing, due to end at 17.5 s, is over: the label is back at its start
        // and the banner has begun to leave.
        EXPECT_FLOAT_EQ(labelX(), start);
        EXPECT_NE(banner->getPosition(), shown);
        frames.advance(0.5f);
        EXPECT_EQ(banner->getPosition(), hidden);
    }
}

TEST_F(UIPanelPushMessageTest, TheCloseButtonHidesTheBannerAndTheRunsEndChangesNothing) {
    banner->setContent("Bảo trì lúc 2 giờ");
    frames.advance(2.0f);

    engine::TouchInjector::tap(banner->getCloseButton());
    frames.advance(0.5f);
    EXPECT_EQ(banner->getPosition(), hidden);
    EXPECT_EQ(banner->getCloseButton()->getPosition(), Vec2(480 - 20 - 10, 0));

    // This takes the clock to 18.5 s, beyond the moment when the run would have ended and moved
    // the banner.
    frames.advance(16.0f);
    EXPECT_EQ(banner->getPosition(), hidden);
}

TEST_F(UIPanelPushMessageTest, ANewContentRestartsTheCrossing) {
    banner->setContent("first");
    frames.advance(5.0f);
    banner->setContent("second");
    EXPECT_EQ(banner->getMarquee()->getLabel()->getString(), "second");
    EXPECT_FLOAT_EQ(labelX(), 500 + labelWidth() / 2 + 30);
    // This is 22.4 s in all. The first run would have ended at 17.5 s, so the banner still being
    // up shows that its end was dropped.
    frames.advance(17.4f);
    EXPECT_EQ(banner->getPosition(), shown);
}

TEST_F(UIPanelPushMessageTest, GoingAwayDropsTheCloseButtonPicture) {
    ASSERT_NE(engine::TextureCache::getInstance()->getTextureForKey("Image/icon_close.png"), nullptr);
    // The scene holds the last reference, so this destroys the banner and the pointer must not be
    // used afterwards.
    banner->removeFromParent();
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("Image/icon_close.png"), nullptr);
}
