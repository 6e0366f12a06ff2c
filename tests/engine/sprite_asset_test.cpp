/*
 * Checks how sprites take size, texture and name from the picture they show, and how a nine-slice
 * sprite cuts and stretches its picture. Textures and frames are registered with a given size, so
 * the tests need no image files. They go into shared caches, which the fixture empties after each
 * test so that the next one does not find the names. A name that cannot be found still gives a
 * sprite, which keeps the name for later inspection.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/EngineScope.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {
class SpriteTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the engine scope still stands while the caches let
    // go of their contents.
    void TearDown() override {
        frames->removeSpriteFrames();
        textures->removeAllTextures();
    }
    EngineScope scope;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    TextureCache* textures = TextureCache::getInstance();
};
}  // namespace

TEST_F(SpriteTest, AFrameSpriteTakesTheFramesOriginalSize) {
    Texture2D* sheet = textures->addTexture("card/Cards.png", Size(512, 512));
    // The sheet holds a 60x90 part of a picture that measures 64x96 untrimmed; (1, 2) is the
    // offset that the sprite reports below.
    SpriteFrame* trimmed = SpriteFrame::createWithTexture(sheet, Rect(10, 20, 60, 90), false, Vec2(1, 2), Size(64, 96));
    frames->addSpriteFrame(trimmed, "BG_card.png");

    Sprite* card = Sprite::createWithSpriteFrameName("BG_card.png");

    // The size is the untrimmed one, so trimming a picture in the sheet does not change the
    // layout.
    EXPECT_EQ(card->getContentSize(), Size(64, 96));
    EXPECT_EQ(card->getTextureRect(), Rect(10, 20, 60, 90));
    EXPECT_EQ(card->getOffsetPosition(), Vec2(1, 2));
    EXPECT_EQ(card->getTexture(), sheet);
    EXPECT_EQ(card->getSpriteFrameName(), "BG_card.png");
    EXPECT_TRUE(card->isFrameDisplayed(trimmed));
    EXPECT_EQ(card->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(SpriteTest, AMissingFrameKeepsTheNameAndMeasuresNothing) {
    LogCapture log;
    Sprite* badge = Sprite::createWithSpriteFrameName("text_gucTung.png");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getSpriteFrameName(), "text_gucTung.png");
    EXPECT_EQ(badge->getContentSize(), Size::ZERO);
    EXPECT_EQ(badge->getSpriteFrame(), nullptr);

    frames->registerFrame("cardback_green.png", Size(80, 110));
    Sprite* card = Sprite::createWithSpriteFrameName("cardback_green.png");
    // An unknown frame drops the old picture: texture and size are cleared, so the former card
    // does not stay visible under the wrong name.
    card->setSpriteFrame("text_gucTung.png");
    EXPECT_EQ(card->getSpriteFrameName(), "text_gucTung.png");
    EXPECT_EQ(card->getContentSize(), Size::ZERO);
    EXPECT_EQ(card->getTexture(), nullptr);
    // Badge and card both asked for this name, but it is logged once.
    EXPECT_EQ(log.countContaining("text_gucTung.png"), 1u);

    card->setSpriteFrame("cardback_green.png");  // and back
    EXPECT_EQ(card->getContentSize(), Size(80, 110));
}

TEST_F(SpriteTest, FileSpritesShowTheWholePictureOrTheirRectangle) {
    // Registers the texture under its path, so the sprites below find it in the cache without
    // reading a file.
    textures->addTexture("Image/icon_close.png", Size(40, 44));
    Sprite* whole = Sprite::create("Image/icon_close.png");
    // The rectangle decides the size, 20x22 instead of 40x44, while the texture is shared with the
    // whole sprite.
    Sprite* part = Sprite::create("Image/icon_close.png", Rect(0, 0, 20, 22));
    EXPECT_EQ(whole->getContentSize(), Size(40, 44));
    EXPECT_EQ(whole->getFileName(), "Image/icon_close.png");
    EXPECT_EQ(part->getContentSize(), Size(20, 22));
    EXPECT_EQ(part->getTexture(), whole->getTexture());

    LogCapture log;
    Sprite* missing = Sprite::create("Image/none.png");
    EXPECT_EQ(missing->getContentSize(), Size::ZERO);
    EXPECT_EQ(missing->getFileName(), "Image/none.png");
    // A missing file gives a placeholder texture, unlike a missing frame, which leaves the texture
    // null.
    EXPECT_TRUE(missing->getTexture()->isPlaceholder());
    EXPECT_TRUE(log.anyContains("Image/none.png"));
}

TEST_F(SpriteTest, SwappingTheTextureKeepsTheRectangleAndSize) {
    Sprite* avatar = Sprite::createWithTexture(textures->addTexture("Image/Avatar.png", Size(100, 100)));
    Texture2D* downloaded = textures->addTexture("0cc175b9c0f1b6a831c399e269772661", Size(256, 256));
    // The new texture is 256x256, but rectangle and size stay at 100x100, so a picture that
    // arrives later does not change the layout.
    avatar->setTexture(downloaded);
    EXPECT_EQ(avatar->getTexture(), downloaded);
    EXPECT_EQ(avatar->getTextureRect(), Rect(0, 0, 100, 100));
    EXPECT_EQ(avatar->getContentSize(), Size(100, 100));
    textures->removeTextureForKey("0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(avatar->getTexture()->getKey(), "0cc175b9c0f1b6a831c399e269772661");  // still held by the sprite
}

TEST_F(SpriteTest, FlipsAndNamesShowInTheSceneDump) {
    frames->registerFrame("tx_Tai.png", Size(30, 20));
    Scene* scene = Scene::create();
    Sprite* tai = Sprite::createWithSpriteFrameName("tx_Tai.png");
    tai->setFlippedX(true);
    scene->addChild(tai);
    scene->addChild(Sprite::create("Log/btn_bug.png"));
    EXPECT_TRUE(tai->isFlippedX());
    EXPECT_FALSE(tai->isFlippedY());
    std::string dump = SceneDump::dump(scene);
    // Searching for parts keeps the test independent of the other properties in the line; on
    // failure the whole dump is printed.
    EXPECT_NE(dump.find("frame=\"tx_Tai.png\" flipX"), std::string::npos) << dump;
    EXPECT_NE(dump.find("file=\"Log/btn_bug.png\""), std::string::npos) << dump;
}

TEST_F(SpriteTest, NineSliceDefaultsToTheMiddleThirdAndStretchesOnlyTheCentre) {
    frames->registerFrame("bg_dialog.png", Size(90, 60));
    Scale9Sprite* frame = Scale9Sprite::createWithSpriteFrameName("bg_dialog.png");
    EXPECT_EQ(frame->getOriginalSize(), Size(90, 60));
    // No cap rectangle was given, so the middle third is taken: 90 / 3 = 30 wide and 60 / 3 = 20
    // high, starting at (30, 20).
    EXPECT_EQ(frame->getCapInsets(), Rect(30, 20, 30, 20));
    EXPECT_EQ(frame->getPreferredSize(), Size(90, 60));

    frame->setPreferredSize(Size(300, 200));
    EXPECT_EQ(frame->getContentSize(), Size(300, 200));
    // The nine slices run row by row from the bottom left, so index 1 is the middle of the bottom
    // row.
    auto slices = frame->getSliceRects();
    EXPECT_EQ(slices[0], Rect(0, 0, 30, 20));      // bottom-left corner keeps its size
    // 300 - 2 * 30 = 240 wide and 200 - 2 * 20 = 160 high.
    EXPECT_EQ(slices[4], Rect(30, 20, 240, 160));  // the centre takes the rest
    EXPECT_EQ(slices[8], Rect(270, 180, 30, 20));  // top-right corner

    frame->setPreferredSize(Size(30, 200));  // narrower than both borders: they shrink evenly
    slices = frame->getSliceRects();
    // The borders need 30 + 30 = 60 but only 30 is there, so each is halved to 15 and the middle
    // column is left without width.
    EXPECT_EQ(slices[0].size.width, 15.0f);
    EXPECT_EQ(slices[1].size.width, 0.0f);
}

TEST_F(SpriteTest, NineSliceInsetsFollowTheCapRectangle) {
    // The dialog frame's insets: 8 left and right, 48 top and bottom.
    frames->registerFrame("bg_dialog.png", Size(200, 160));
    // A cap rectangle of 184x64 at (8, 48) in a picture of 200x160 leaves the same inset on
    // opposite sides.
    Scale9Sprite* frame = Scale9Sprite::createWithSpriteFrameName("bg_dialog.png", Rect(8, 48, 200 - 16, 160 - 96));
    EXPECT_EQ(frame->getInsetLeft(), 8.0f);
    EXPECT_EQ(frame->getInsetRight(), 8.0f);
    EXPECT_EQ(frame->getInsetTop(), 48.0f);
    EXPECT_EQ(frame->getInsetBottom(), 48.0f);

    frame->setInsetTop(10);
    frame->setInsetRight(20);
    // The cap rectangle counts y from the top, so the top inset of 10 is its y. The width becomes
    // 200 - 8 - 20 = 172 and the height 160 - 10 - 48 = 102: changing one inset resizes the
    // rectangle and leaves the opposite inset alone.
    EXPECT_EQ(frame->getCapInsets(), Rect(8, 10, 172, 102));
    EXPECT_EQ(frame->getInsetBottom(), 48.0f);
    EXPECT_EQ(frame->getInsetLeft(), 8.0f);
}

TEST_F(SpriteTest, NineSliceKeepsItsPreferredSizeAcrossPictures) {
    frames->registerFrame("bg_btn_yes_normal.png", Size(100, 40));
    frames->registerFrame("bg_btn_yes_press.png", Size(120, 50));
    Scale9Sprite* button = Scale9Sprite::createWithSpriteFrameName("bg_btn_yes_normal.png");
    // For a nine-slice sprite this sets the preferred size, so it outlasts the change of picture;
    // the original size follows the new picture.
    button->setContentSize(Size(179, 57));
    button->setSpriteFrame("bg_btn_yes_press.png");
    EXPECT_EQ(button->getContentSize(), Size(179, 57));
    EXPECT_EQ(button->getOriginalSize(), Size(120, 50));
    // Even a missing frame leaves the chosen size, where a plain sprite would shrink to zero.
    button->setSpriteFrame("missing_frame.png");
    EXPECT_EQ(button->getContentSize(), Size(179, 57));
    EXPECT_EQ(button->getSpriteFrameName(), "missing_frame.png");
}
