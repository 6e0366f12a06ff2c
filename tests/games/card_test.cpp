/*
 * Builds cards against a small registered texture sheet and checks what they draw and how they
 * move, flip and compare. The face cases compare the cut-out rectangles with a table, since the
 * same id means a different rank under each TypeCardPlay. Tests of motion first put the card into
 * the running scene and then advance the frame clock, while the others read the card right after
 * the call. A height ratio of 1.25 runs through the expected sizes and scales.
 */
#include <gtest/gtest.h>

#include <string>

#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "games/Card.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "ui/LayourEffect.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

// Cards drawn with a 100 x 140 face and back at a height ratio of 1.25.
class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any card is created, because the expected heights include it: 140 * 1.25 =
        // 175.
        Utility::setHeightRatio(1.25f);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Texture2D* sheet = engine::TextureCache::getInstance()->addTexture("card/cards.png", Size(512, 512));
        // The frames share one rectangle of the sheet; the tests need their names and their 100 x
        // 140 size, not distinct pictures.
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(sheet, Rect(0, 0, 100, 140)), frame);
        }
    }
    // The ratio is static and outlives the test, so it goes back to 1 to keep later tests from
    // inheriting 1.25.
    void TearDown() override { Utility::setHeightRatio(1.0f); }

    // Actions run only on nodes of the running scene.
    Card* onTable(Card* card) {
        scene->addChild(card);
        return card;
    }

    // Declared before the scene, so the engine is set up before Scene::create runs and is torn
    // down after the members that follow.
    EngineScope scope;
    engine::Scene* scene = engine::Scene::create();
    FrameStepper frames;
};

// An id is rank * 4 + suit, and the kind decides which rank comes first. The expected rows follow
// from both: small suits start at 90 - 30 * suit, large ones at 180 - 60 * suit, and ranks at 40 *
// (number - 1) with the ace as 1.
struct FaceCase {
    int id;
    TypeCardPlay kind;
    const char* strip;
    float rankY;
    float smallSuitY;
    const char* figure;  // a frame name, or null for the large-suit cell
    // Compared only where figure is null; rows with a figure leave it at 0.
    float largeSuitY;
};

// Worked example: id 36 has 36 / 4 = 9 and suit 0. With the two lowest, the tenth rank is the
// jack, so its row is 40 * 10 = 400 and its small suit starts at 90. Ids 44 and 45 are both aces
// when two is high, but suit 0 has a picture of its own and suit 1 uses the large-suit cell.
const FaceCase kFaces[] = {
    {0, kTypeCardPlay_TwoHigh, "card/so_bai_den.png", 80, 90, nullptr, 180},
    {51, kTypeCardPlay_TwoHigh, "card/so_bai_do.png", 40, 0, nullptr, 0},
    {44, kTypeCardPlay_TwoHigh, "card/so_bai_den.png", 0, 90, "ach_bich.png", 0},
    {45, kTypeCardPlay_TwoHigh, "card/so_bai_den.png", 0, 60, nullptr, 120},
    {48, kTypeCardPlay_AceHigh, "card/so_bai_den.png", 0, 90, "ach_bich.png", 0},
    {36, kTypeCardPlay_AceHigh, "card/so_bai_den.png", 400, 90, "J_bich.png", 0},
    {0, kTypeCardPlay_AceLow, "card/so_bai_den.png", 0, 90, "ach_bich.png", 0},
    {43, kTypeCardPlay_AceLow, "card/so_bai_do.png", 400, 0, "J_co.png", 0},
    {50, kTypeCardPlay_AceLow, "card/so_bai_do.png", 480, 30, "K_ro.png", 0},
};

TEST_F(CardTest, TheFaceIsCutFromTheStripsByRankOrder) {
    for (const FaceCase& c : kFaces) {
        SCOPED_TRACE(std::to_string(c.id) + " kind " + std::to_string(c.kind));
        Card* card = Card::create(c.id, c.kind);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->getBack());
        EXPECT_TRUE(card->getSpriteBack()->isVisible());
        EXPECT_FALSE(card->getSpriteFace()->isVisible());
        EXPECT_EQ(card->getSpriteNumber()->getFileName(), c.strip);
        EXPECT_EQ(card->getSpriteNumber()->getTextureRect(), Rect(0, c.rankY, 50, 40));
        EXPECT_EQ(card->getSpriteNumber()->getPosition(), Vec2(25, 120));
        EXPECT_EQ(card->getSpriteSmallSuit()->getTextureRect(), Rect(0, c.smallSuitY, 30, 30));
        EXPECT_EQ(card->getSpriteSmallSuit()->getPosition(), Vec2(25, 85));
        if (c.figure) {
            EXPECT_EQ(card->getSpriteImg()->getSpriteFrameName(), c.figure);
        } else {
            EXPECT_EQ(card->getSpriteImg()->getFileName(), "card/co-ro-chuon-bich(large).png");
            EXPECT_EQ(card->getSpriteImg()->getTextureRect(), Rect(0, c.largeSuitY, 49, 60));
            EXPECT_EQ(card->getSpriteImg()->getPosition(), Vec2(100 - 24.5f - 3, 33));
        }
        // The content height already contains the ratio, and the node's vertical scale carries it
        // as well.
        EXPECT_EQ(card->getContentSize(), Size(100, 175));
        EXPECT_FLOAT_EQ(card->getScaleY(), 1.25f);
    }
}

// Ids below 0 or above 51 are stored as -1 and build no face parts, so the getters for those parts
// return null and callers have to check them.
TEST_F(CardTest, NoCardAndCardsOutOfRangeShowOnlyTheBack) {
    for (int id : {-1, 52, -7}) {
        SCOPED_TRACE(id);
        Card* card = Card::create(id, kTypeCardPlay_AceHigh);
        EXPECT_EQ(card->getID(), -1);
        EXPECT_EQ(card->getSpriteNumber(), nullptr);
        EXPECT_EQ(card->getSpriteImg(), nullptr);
        EXPECT_TRUE(card->getSpriteFace()->getChildren().empty());
    }
    Card* card = Card::create(12, kTypeCardPlay_AceHigh);
    card->setBack(false);
    // Clearing the id of a card that lies face up must also remove its old face parts; naming a
    // card afterwards builds the three parts again: number, small suit and image.
    card->setID(-1, kTypeCardPlay_AceHigh);
    EXPECT_TRUE(card->getSpriteFace()->getChildren().empty());
    card->setID(12, kTypeCardPlay_TwoHigh);
    EXPECT_EQ(card->getSpriteFace()->getChildren().size(), 3u);
    EXPECT_TRUE(card->getBack()) << "the flag is set, the side shown stays";
    EXPECT_TRUE(card->getSpriteFace()->isVisible());
}

TEST_F(CardTest, RaisingAndLoweringMoveThirtyPointsOnceEach) {
    Card* card = onTable(Card::create(8, kTypeCardPlay_TwoHigh));
    card->setOrgirinPos(Vec2(200, 100));
    card->setPosition(Vec2(200, 100));
    card->runUp();
    EXPECT_TRUE(card->getUpDown());
    EXPECT_FALSE(card->getIsFinsish());
    // Called while the first raise is still under way. The card must end at 130 and not at 160,
    // and the same guard holds for the doubled runDown below.
    card->runUp();
    frames.advance(0.1f);
    EXPECT_EQ(card->getPosition(), Vec2(200, 130));
    EXPECT_TRUE(card->getIsFinsish());
    card->runDown();
    card->runDown();
    frames.advance(0.1f);
    EXPECT_EQ(card->getPosition(), Vec2(200, 100));
    EXPECT_FALSE(card->getUpDown());
}

TEST_F(CardTest, FlipsShowTheFaceOnceAndForbidFurtherTouches) {
    Card* card = onTable(Card::create(8, kTypeCardPlay_AceLow));
    card->flipAction();
    EXPECT_FALSE(card->getCanTouch());
    // The side changes between 0.8 s and 0.9 s after the call, while the touch ban applies
    // immediately. Another 0.2 s lets the scale settle back to 1 by 1.25.
    frames.advance(0.8f);
    EXPECT_TRUE(card->getBack());
    frames.advance(0.1f);
    EXPECT_FALSE(card->getBack());
    EXPECT_TRUE(card->getIsFinsish());
    frames.advance(0.2f);
    EXPECT_FLOAT_EQ(card->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(card->getScaleY(), 1.25f);

    // The id is dropped at the call itself, before the back comes into view, so a card being
    // turned down no longer reports what it was.
    card->flipReserve(0.0f, 2.0f, 1.0f);
    EXPECT_EQ(card->getID(), -1);
    frames.advance(0.25f);
    EXPECT_TRUE(card->getBack());
    EXPECT_FLOAT_EQ(card->getSpriteBack()->getScaleX(), 1.0f) << "both factors are needed to replace them";
    EXPECT_FLOAT_EQ(card->getSpriteBack()->getScaleY(), 1.25f);
}

TEST_F(CardTest, ComparisonsHighlightsAndOpponentSize) {
    // Hearts is suit 3 and ranks count from the two, so the five is 3 * 4 + 3 = 15. A card beats a
    // lower one of its own suit, but neither itself nor the same rank in another suit.
    Card* fiveOfHearts = Card::create(3 * 4 + 3, kTypeCardPlay_AceHigh);
    Card* fourOfHearts = Card::create(2 * 4 + 3, kTypeCardPlay_AceHigh);
    Card* fiveOfSpades = Card::create(3 * 4, kTypeCardPlay_AceHigh);
    EXPECT_TRUE(fiveOfHearts->checkBigCard(fourOfHearts));
    EXPECT_FALSE(fourOfHearts->checkBigCard(fiveOfHearts));
    EXPECT_FALSE(fiveOfHearts->checkBigCard(fiveOfHearts));
    EXPECT_FALSE(fiveOfHearts->checkBigCard(fiveOfSpades));

    // The order matters: the shadow is switched on first, and the overlay set after it has to hide
    // it again.
    fiveOfHearts->setShadow(true);
    fiveOfHearts->setOverlay(true);
    EXPECT_FALSE(fiveOfHearts->getSpriteShadow()->isVisible());
    EXPECT_TRUE(fiveOfHearts->getSpriteOverlay()->isVisible());
    fiveOfHearts->setBorderDrag(true);
    EXPECT_TRUE(fiveOfHearts->getBorderDrag()->isVisible());
    EXPECT_EQ(fiveOfHearts->getBorderDrag()->getPreferredSize(), Size(108, 150));
    EXPECT_EQ(fiveOfHearts->getBorderPhom()->getPreferredSize(), Size(110, 150));
    fiveOfHearts->enableLayoutEffect(true);
    EXPECT_TRUE(fiveOfHearts->getLayoutEffect()->isRunningEffect());
    fiveOfHearts->enableLayoutEffect(false);
    EXPECT_FALSE(fiveOfHearts->getLayoutEffect()->isVisible());
    // The opacity reaches the parts of the face, while the back keeps its full 255.
    fiveOfHearts->setAlpha(100);
    EXPECT_EQ(fiveOfHearts->getSpriteImg()->getOpacity(), 100);
    EXPECT_EQ(fiveOfHearts->getSpriteBack()->getOpacity(), 255);

    // Shrinks to 72 x 96 points, which is 72 / 100 = 0.72 across and 96 / 140 down. The content
    // height again includes the ratio: 96 * 1.25 = 120.
    fiveOfSpades->setSizeEnemy();
    EXPECT_FLOAT_EQ(fiveOfSpades->getSpriteFace()->getScaleX(), 0.72f);
    EXPECT_FLOAT_EQ(fiveOfSpades->getSpriteFace()->getScaleY(), 96.0f / 140.0f);
    EXPECT_FLOAT_EQ(fiveOfSpades->getSpriteBack()->getScaleX(), 0.72f);
    EXPECT_EQ(fiveOfSpades->getContentSize(), Size(72, 120));
}

}  // namespace
