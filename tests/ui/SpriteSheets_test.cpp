/*
 * Checks that the sheet classes load their frames into the shared frame cache and that their
 * factories make sprites showing those frames. A test writes a sheet file, asks the sheet class to
 * add it, then compares the cache and the sprites with a table of frame cases. The same table
 * drives the writing and the checking, so a case's position in it also decides which size is
 * expected. The cache outlives a single test, which is why the fixture empties it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "support/SpriteSheetFile.h"
#include "support/SpriteSheetTestBase.h"
#include "ui/Dialog_res.h"
#include "ui/New_icon_money_res.h"
#include "ui/SpriteSheet.h"

using TexturePacker::Dialog_res;
using TexturePacker::New_icon_money_res;

namespace {

class SpriteSheetTest : public SpriteSheetTestBase {
protected:
    // The frame counts below are absolute and one test needs the dialog frame to be absent, so
    // frames left behind would make the results depend on test order.
    void TearDown() override { cache->removeSpriteFrames(); }
    // The sheet for these cases must already be in the cache. A null sprite fails ASSERT_NE, which
    // returns from this helper alone: the remaining cases are skipped, but the calling test
    // carries on.
    void expectFactoriesShowTheirFrames(const std::vector<FrameCase>& cases) {
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].key);
            EXPECT_EQ(*cases[i].member, cases[i].key);
            engine::Sprite* sprite = cases[i].factory();
            ASSERT_NE(sprite, nullptr);
            // Compared by pointer, so a separate frame with the same name would not pass.
            EXPECT_EQ(sprite->getSpriteFrame(), cache->getSpriteFrameByName(cases[i].key));
            EXPECT_EQ(sprite->getContentSize(), sizeOf(i));
            EXPECT_EQ(sprite->getParent(), nullptr);
        }
    }
};

const std::vector<FrameCase> kDialogFrames = {
    {&Dialog_res::bg_btn_no_normal, "bg_btn_no_normal.png", &Dialog_res::createBg_btn_no_normalSprite},
    {&Dialog_res::bg_btn_no_press, "bg_btn_no_press.png", &Dialog_res::createBg_btn_no_pressSprite},
    {&Dialog_res::bg_btn_xanh_normal, "bg_btn_xanh_normal.png", &Dialog_res::createBg_btn_xanh_normalSprite},
    {&Dialog_res::bg_btn_xanh_press, "bg_btn_xanh_press.png", &Dialog_res::createBg_btn_xanh_pressSprite},
    {&Dialog_res::bg_btn_yes_normal, "bg_btn_yes_normal.png", &Dialog_res::createBg_btn_yes_normalSprite},
    {&Dialog_res::bg_btn_yes_press, "bg_btn_yes_press.png", &Dialog_res::createBg_btn_yes_pressSprite},
    {&Dialog_res::bg_dialog, "bg_dialog.png", &Dialog_res::createBg_dialogSprite},
    {&Dialog_res::bg_textbox, "bg_textbox.png", &Dialog_res::createBg_textboxSprite},
};

const std::vector<FrameCase> kMoneyFrames = {
    {&New_icon_money_res::bg_chip, "bg_chip.png", &New_icon_money_res::createBg_chipSprite},
    {&New_icon_money_res::bg_gold, "bg_gold.png", &New_icon_money_res::createBg_goldSprite},
    {&New_icon_money_res::btn_add_money, "btn_add_money.png", &New_icon_money_res::createBtn_add_moneySprite},
    {&New_icon_money_res::icon_chip_new, "icon_chip_new.png", &New_icon_money_res::createIcon_chip_newSprite},
    {&New_icon_money_res::icon_gold_new, "icon_gold_new.png", &New_icon_money_res::createIcon_gold_newSprite},
};

}  // namespace

TEST_F(SpriteSheetTest, EachSheetLoadsItsFileAndEveryFactoryShowsItsOwnFrame) {
    writeSheet("New_Dialog/dialog.plist", kDialogFrames);
    writeSheet("New_Icon_Money/new_icon_money.plist", kMoneyFrames);

    Dialog_res::addSpriteFramesToCache();
    New_icon_money_res::addSpriteFramesToCache();

    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("New_Dialog/dialog.plist"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("New_Icon_Money/new_icon_money.plist"));
    // 8 dialog frames and 5 money frames make 13. The cache looks frames up by name, so a name
    // shared by both sheets would lower the count.
    EXPECT_EQ(cache->getSpriteFrameCount(), kDialogFrames.size() + kMoneyFrames.size());
    expectFactoriesShowTheirFrames(kDialogFrames);
    expectFactoriesShowTheirFrames(kMoneyFrames);
}

TEST_F(SpriteSheetTest, AddingTheMoneySheetAgainKeepsOneUnchangedSetAndRemovalTakesItOut) {
    writeSheet("New_Icon_Money/new_icon_money.plist", kMoneyFrames);
    New_icon_money_res::addSpriteFramesToCache();
    engine::SpriteFrame* chip = cache->getSpriteFrameByName(New_icon_money_res::icon_chip_new);

    New_icon_money_res::addSpriteFramesToCache();

    EXPECT_EQ(cache->getSpriteFrameCount(), kMoneyFrames.size());
    // Adding the sheet twice must keep the frame object that was cached first, not swap in an
    // equal one; the pointer taken before the second add shows this.
    EXPECT_EQ(cache->getSpriteFrameByName(New_icon_money_res::icon_chip_new), chip);

    New_icon_money_res::removeSpriteFramesFromCache();
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("New_Icon_Money/new_icon_money.plist"));
}

TEST_F(SpriteSheetTest, WithoutItsSheetTheDialogFrameIsMissingAndAFactoryGivesTheEnginesEmptySprite) {
    EXPECT_FALSE(cache->hasSpriteFrame(Dialog_res::bg_dialog));

    engine::Sprite* sprite = Dialog_res::createBg_dialogSprite();

    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    // The sprite still carries the name it was asked for, although it has no frame and a size of
    // zero.
    EXPECT_EQ(sprite->getSpriteFrameName(), "bg_dialog.png");
    EXPECT_EQ(sprite->getContentSize(), engine::Size(0, 0));
}

TEST_F(SpriteSheetTest, AnAnimationPlaysTheCachedFramesInOrderForDelayAndLoops) {
    // The file lists coin2 before coin1, so the order checked below can come only from the list of
    // names requested.
    folder.write("coin.plist", spriteSheetPlist({{"coin2.png", {4, 4}}, {"coin1.png", {2, 2}}}));
    TexturePacker::SpriteSheet::addToCache("coin.plist");

    // A name without a cached frame is left out and leaves no gap: three names give two frames.
    engine::RefVector<engine::SpriteFrame> frames =
        TexturePacker::SpriteSheet::getFrames({"coin1.png", "coin_missing.png", "coin2.png"});
    engine::Animate* animate = TexturePacker::SpriteSheet::createAnimate(frames, 0.25f, 3);

    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames.at(0), cache->getSpriteFrameByName("coin1.png"));
    EXPECT_EQ(frames.at(1), cache->getSpriteFrameByName("coin2.png"));
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getAnimation()->getDelayPerUnit(), 0.25f);
    EXPECT_EQ(animate->getAnimation()->getLoops(), 3u);
    // Two frames of 0.25 s make 0.5 s a loop, and three loops make 1.5 s.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.25f * 2 * 3);
}
