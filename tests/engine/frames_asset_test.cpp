/*
 * Checks how sprite frame sheets travel from property lists on disk into the shared
 * SpriteFrameCache, and how frames are then looked up by name, replaced and removed. The fixture
 * makes a temporary folder the resource root and writes a sample sheet there; some tests add
 * sheets of their own and load them by paths relative to that folder. The frame cache and the
 * texture cache are singletons, so both are emptied after each test to let counts and lookups
 * start from nothing. No image is ever written to disk, which is why textures are checked by key
 * and size.
 */
#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/EngineScope.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A sheet in the common layout: frames with "{{x,y},{w,h}}" rectangles, one rotated and trimmed.
const char* kDialogSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>bg_dialog.png</key><dict>
      <key>frame</key><string>{{2,2},{100,80}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{100,80}</string>
    </dict>
    <key>button_icon_cross.png</key><dict>
      <key>frame</key><string>{{104, 2}, {30, 20}}</string>
      <key>offset</key><string>{1,-2}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{34,26}</string>
    </dict>
    <key>broken.png</key><dict><key>frame</key><string>{{1,2},{3}}</string></dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>dialog.png</string>
  </dict>
</dict></plist>)";

// Wraps the given entries in a minimal property list with no metadata block, so the name of the
// image has to be derived from the path of the sheet itself.
std::string sheetWith(const std::string& frames) {
    return "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>";
}

// Builds an entry that carries nothing but a rectangle, given as text in the form "{{x,y},{w,h}}".
// Both arguments are pasted in unescaped, so they must not contain XML special characters.
std::string frame(const std::string& name, const std::string& rect) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string></dict>";
}

// The scope is declared first and so is destroyed last, after the folder. TearDown runs before
// either goes away, while the caches can still be used.
class FrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root has to be in place before a test loads anything, since the sheets are asked for
        // by relative path. With an empty list of search paths, those paths are resolved directly
        // under the root.
        FileUtils::getInstance()->setResourceRoot(folder.path());
        FileUtils::getInstance()->setSearchPaths({});
        folder.write("New_Dialog/dialog.plist", kDialogSheet);
    }
    void TearDown() override {
        cache->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }
    EngineScope scope;
    TempFolder folder;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
};

}  // namespace

TEST_F(FrameCacheTest, ASheetBringsItsFramesWithTheirGeometry) {
    cache->addSpriteFramesWithFile("New_Dialog/dialog.plist");

    ASSERT_TRUE(cache->isSpriteFramesWithFileLoaded("New_Dialog/dialog.plist"));
    // The sheet has three entries, but the rectangle of broken.png, "{{1,2},{3}}", holds three
    // numbers where four are needed. One bad entry must not cost the sheet its other frames.
    EXPECT_EQ(cache->getSpriteFrameCount(), 2u);  // the malformed frame is skipped
    SpriteFrame* dialog = cache->getSpriteFrameByName("bg_dialog.png");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getRect(), Rect(2, 2, 100, 80));
    EXPECT_FALSE(dialog->isRotated());
    EXPECT_EQ(dialog->getName(), "bg_dialog.png");
    // The image is named by the sheet's metadata, beside the property list.
    ASSERT_NE(dialog->getTexture(), nullptr);
    // The key joins the folder of the sheet, "New_Dialog/", with the textureFileName "dialog.png".
    // The texture exists as an object even though there is no such image in the folder.
    EXPECT_EQ(dialog->getTexture()->getKey(), "New_Dialog/dialog.png");

    SpriteFrame* cross = cache->getSpriteFrameByName("button_icon_cross.png");
    ASSERT_NE(cross, nullptr);
    // Width and height stay as the sheet writes them, 30 by 20, and are not swapped for a rotated
    // frame. The spaces inside "{{104, 2}, {30, 20}}" make no difference to the reading.
    EXPECT_EQ(cross->getRect(), Rect(104, 2, 30, 20));
    EXPECT_TRUE(cross->isRotated());
    EXPECT_EQ(cross->getOffset(), Vec2(1, -2));
    EXPECT_EQ(cross->getOriginalSize(), Size(34, 26));
}

// Covers two further ways of describing a frame: separate numeric keys for each coordinate, and
// the textureRect family of keys, which can also list aliases.
TEST_F(FrameCacheTest, OlderAndNewerFrameSpellingsAreRead) {
    folder.write("old.plist",
                 sheetWith("<key>a.png</key><dict><key>x</key><real>1</real><key>y</key><real>2</real>"
                           "<key>width</key><real>10</real><key>height</key><real>12</real>"
                           "<key>offsetX</key><real>0.5</real><key>offsetY</key><real>-1</real>"
                           "<key>originalWidth</key><real>-14</real><key>originalHeight</key><real>16</real></dict>"));
    folder.write("new.plist", sheetWith("<key>b.png</key><dict><key>textureRect</key><string>{{3,4},{5,6}}</string>"
                                        "<key>textureRotated</key><true/><key>spriteOffset</key><string>{1,1}</string>"
                                        "<key>spriteSourceSize</key><string>{7,8}</string>"
                                        "<key>aliases</key><array><string>b_alias.png</string></array></dict>"));
    cache->addSpriteFramesWithFile("old.plist");
    cache->addSpriteFramesWithFile("new.plist");

    SpriteFrame* a = cache->getSpriteFrameByName("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getRect(), Rect(1, 2, 10, 12));
    EXPECT_EQ(a->getOffset(), Vec2(0.5f, -1));
    // The sheet gives the original width as -14; the sign is dropped and 14 comes out.
    EXPECT_EQ(a->getOriginalSize(), Size(14, 16));
    EXPECT_EQ(a->getTexture()->getKey(), "old.png");  // no metadata: the sheet's own name

    SpriteFrame* b = cache->getSpriteFrameByName("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getRect(), Rect(3, 4, 5, 6));
    EXPECT_TRUE(b->isRotated());
    EXPECT_EQ(b->getOriginalSize(), Size(7, 8));
    // An alias leads to the very same frame object, not to a copy with equal values.
    EXPECT_EQ(cache->getSpriteFrameByName("b_alias.png"), b);
}

TEST_F(FrameCacheTest, AddingASheetTwiceKeepsOneSet) {
    cache->addSpriteFramesWithFile("New_Dialog/dialog.plist");
    SpriteFrame* first = cache->getSpriteFrameByName("bg_dialog.png");
    cache->addSpriteFramesWithFile("New_Dialog/dialog.plist");
    EXPECT_EQ(cache->getSpriteFrameCount(), 2u);
    // Comparing pointers shows more than the count does: the second call left the existing frame
    // object in place.
    EXPECT_EQ(cache->getSpriteFrameByName("bg_dialog.png"), first);
}

TEST_F(FrameCacheTest, RemovingASheetTakesOnlyItsOwnFramesAndSpritesKeepTheirPictures) {
    folder.write("vn/text_vn.plist",
                 sheetWith(frame("shared.png", "{{0,0},{10,10}}") + frame("vn_only.png", "{{0,0},{1,1}}")));
    folder.write("en/text_en.plist",
                 sheetWith(frame("shared.png", "{{0,0},{20,20}}") + frame("en_only.png", "{{0,0},{2,2}}")));
    cache->registerFrame("registered.png", Size(5, 5));
    // The order of these two loads matters. Both sheets define shared.png, so the first one
    // supplies the 10 by 10 frame and the 20 by 20 frame of the second is passed over.
    cache->addSpriteFramesWithFile("vn/text_vn.plist");
    cache->addSpriteFramesWithFile("en/text_en.plist");

    // A name already known keeps its first frame.
    EXPECT_EQ(cache->getSpriteFrameByName("shared.png")->getRect().size, Size(10, 10));
    // Made while the frame is still cached. The sprite keeps its own hold on the frame, so it
    // still has its picture and its 10 by 10 size once both sheets are removed below.
    Sprite* sprite = Sprite::createWithSpriteFrameName("shared.png");

    cache->removeSpriteFramesFromFile("en/text_en.plist");
    EXPECT_FALSE(cache->hasSpriteFrame("en_only.png"));
    EXPECT_TRUE(cache->hasSpriteFrame("shared.png"));  // it came from the other sheet

    cache->removeSpriteFramesFromFile("vn/text_vn.plist");
    EXPECT_FALSE(cache->hasSpriteFrame("shared.png"));
    EXPECT_FALSE(cache->hasSpriteFrame("vn_only.png"));
    // A frame registered by hand belongs to no sheet, so removing sheets leaves it alone.
    EXPECT_TRUE(cache->hasSpriteFrame("registered.png"));
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("vn/text_vn.plist"));
    ASSERT_NE(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));

    cache->addSpriteFramesWithFile("en/text_en.plist");  // loads again after removal
    // With the first sheet gone the name is free again, so this time the 20 by 20 rectangle is the
    // one that gets in.
    EXPECT_EQ(cache->getSpriteFrameByName("shared.png")->getRect().size, Size(20, 20));
}

TEST_F(FrameCacheTest, MissingSheetsAndFramesAreLoggedOnceAndLookUpAsNull) {
    // Has to exist before the first failing call, because the message appears once and the
    // repeated calls add nothing to it.
    LogCapture log;
    cache->addSpriteFramesWithFile("Catte/vn/catte_vn.plist");
    cache->addSpriteFramesWithFile("Catte/vn/catte_vn.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("text_sanh.png"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("text_sanh.png"), nullptr);
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("Catte/vn/catte_vn.plist"));
    EXPECT_EQ(log.countContaining("Catte/vn/catte_vn.plist"), 1u);
    EXPECT_EQ(log.countContaining("text_sanh.png"), 1u);
    cache->removeSpriteFramesFromFile("Catte/vn/catte_vn.plist");  // never loaded: nothing happens
}

TEST_F(FrameCacheTest, RegisteredFramesHaveTheirSizeAndReplaceEarlierOnes) {
    // The checks on this pointer come before the second registration, which puts another frame
    // under the same name; nothing here retains the earlier one.
    SpriteFrame* small = cache->registerFrame("icon_gold_new.png", Size(40, 30));
    EXPECT_EQ(small->getOriginalSize(), Size(40, 30));
    // The frame gets a texture of the registered size without any image being loaded.
    EXPECT_EQ(small->getTexture()->getContentSize(), Size(40, 30));
    cache->registerFrame("icon_gold_new.png", Size(50, 50));
    EXPECT_EQ(cache->getSpriteFrameByName("icon_gold_new.png")->getOriginalSize(), Size(50, 50));
    cache->removeSpriteFrameByName("icon_gold_new.png");
    EXPECT_FALSE(cache->hasSpriteFrame("icon_gold_new.png"));
}
