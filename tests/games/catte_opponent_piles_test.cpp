/*
 * Checks what one opponent's layer, a CardsetOfUserCatte, does with the cards and badges shown
 * beside that player's seat. A card is played onto a spot near the seat, then goes to the fold
 * row, turned down when beaten or face up when it wins, and the showdown adds a covered and an
 * open card. Places depend on the seat's side, because rows, play spots and badges extend toward
 * the middle of the table. The tests call the layer directly and step the frames until the flights
 * are over before they compare positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "games/catte/CardsetOfUserCatte.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "ui/LayourEffect.h"

namespace {

using engine::Vec2;

// One opponent's layer on a 960 x 640 table whose height ratio is 1.5, so vertical offsets show it;
// cards are 60 x 80 and the badges 80 x 30.
class CatteOpponentPilesTest : public ::testing::Test {
protected:
    // With a ratio of 1.5 an offset that is not scaled shows up: 30 must come out as 45. The local
    // frames is the sprite cache and hides the FrameStepper member of the same name inside this
    // constructor.
    CatteOpponentPilesTest() {
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        Utility::setHeightRatio(kRatio);
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png"}) {
            frames->registerFrame(frame, engine::Size(60, 80));
        }
        for (const char* frame : {"guc_tung.png", "hot_bai.png", "thiep_bai.png", "bat_bai.png"}) {
            frames->registerFrame(frame, engine::Size(80, 30));
        }
        director->runWithScene(scene);
    }

    // Each call adds another layer to the same scene and earlier ones stay, so one test can
    // compare several seats. The layers share the origin (400, 300), whatever the seat.
    CardsetOfUserCatte* seatAt(UserPos seat) {
        CardsetOfUserCatte* layer = CardsetOfUserCatte::create(seat, kOrigin);
        scene->addChild(layer, 2);
        return layer;
    }
    // Takes the positions as they are at the moment of the call, in the order the cards were
    // folded, so the frames must have run until the row is at rest.
    static std::vector<Vec2> foldPlaces(const CardsetOfUserCatte* layer) {
        std::vector<Vec2> places;
        for (const Card* card : layer->getFoldCards()) places.push_back(card->getPosition());
        return places;
    }
    static engine::Node* badge(const CardsetOfUserCatte* layer) {
        return layer->getChildByTag(CardsetOfUserCatte::kBadgeTag);
    }
    static bool lit(const Card* card) { return card->getLayoutEffect()->isVisible(); }

    EngineScope scope;
    static constexpr float kRatio = 1.5f;
    const Vec2 kOrigin = Vec2(400, 300);
    engine::Scene* scene = engine::Scene::create();
    FrameStepper frames;
};

TEST_F(CatteOpponentPilesTest, ThreeFoldsLieInARowThatGrowsTowardTheMiddleAtEverySeat) {
    struct Case {
        UserPos seat;
        std::vector<Vec2> places;
    };
    // The lower seats have their rows 30 * 1.5 = 45 above the origin. Neighbours are 20 apart: at
    // the top seat the row is centred on x = 400, at the left seats it starts at 500, and at the
    // right seats it ends at 300.
    const float up = 30 * kRatio;
    const std::vector<Case> cases = {
        {kUserPos_TopCentre, {{380, 300}, {400, 300}, {420, 300}}},
        {kUserPos_RightLower, {{260, 300 + up}, {280, 300 + up}, {300, 300 + up}}},
        {kUserPos_LeftLower, {{500, 300 + up}, {520, 300 + up}, {540, 300 + up}}},
        {kUserPos_RightUpper, {{260, 300}, {280, 300}, {300, 300}}},
        {kUserPos_LeftUpper, {{500, 300}, {520, 300}, {540, 300}}},
    };
    for (const Case& c : cases) {
        CardsetOfUserCatte* layer = seatAt(c.seat);
        // The pause lets one card land before the next leaves. At a right seat the first card
        // lands at 300 and has to give way to the left, until it lies at 260 under the third.
        for (int fold = 0; fold < 3; ++fold) {
            layer->foldCard();
            frames.advance(0.55f);
        }
        EXPECT_EQ(foldPlaces(layer), c.places) << "seat " << c.seat;
        EXPECT_TRUE(layer->getFoldCards().back()->getBack());
        EXPECT_FLOAT_EQ(layer->getFoldCards().back()->getScaleX(), 0.5f);

        // A row rebuilt from ids must lie where the folded one does, after a shorter wait. The -1
        // in the middle gives a card turned down, and real ids give open ones.
        CardsetOfUserCatte* rebuilt = seatAt(c.seat);
        engine::RefVector<engine::BoxedInt> ids;
        for (int id : {5, -1, 9}) ids.pushBack(engine::BoxedInt::create(id));
        rebuilt->addListCard(ids);
        frames.advance(0.2f);
        EXPECT_EQ(foldPlaces(rebuilt), c.places) << "rebuilt at seat " << c.seat;
        EXPECT_TRUE(rebuilt->getFoldCards().at(1)->getBack());
        EXPECT_FALSE(rebuilt->getFoldCards().at(2)->getBack());
    }
}

TEST_F(CatteOpponentPilesTest, AFullRowOfFourStopsFoldsAndBeatenCardsButNotWonTricks) {
    CardsetOfUserCatte* layer = seatAt(kUserPos_LeftLower);
    // With no card on the play spot this sets the badge and moves nothing. The four folds that
    // follow fill the row, and the fifth changes nothing.
    layer->foldCardEat();
    EXPECT_TRUE(layer->getFoldCards().empty());
    EXPECT_EQ(layer->getStatus(), kCatteCard_ThiepBai) << "no played card: the badge only";
    for (int fold = 0; fold < 4; ++fold) layer->foldCard();
    layer->foldCard();
    EXPECT_EQ(layer->getFoldCards().size(), 4u);

    // Takes away the badge set above, so that the null badge below tells about the second
    // foldCardEat alone: with a full row it neither moves the card nor shows a badge.
    layer->removeStatus(true);
    layer->moveCard(30, kCatteCard_None);
    layer->foldCardEat();
    EXPECT_EQ(layer->getPlayedCard()->getID(), 30) << "left on the play spot";
    EXPECT_EQ(badge(layer), nullptr);

    // A won trick does not look at the limit, so the row grows to five. The test for a full row
    // compares with exactly four, which is why the fold after it is accepted again and makes six.
    layer->winCard();
    EXPECT_EQ(layer->getFoldCards().size(), 5u);
    EXPECT_FALSE(layer->getFoldCards().back()->getBack()) << "a won card stays face up";
    EXPECT_EQ(layer->getPlayedCard(), nullptr);
    layer->foldCard();
    EXPECT_EQ(layer->getFoldCards().size(), 6u) << "the limit is exactly four";
}

TEST_F(CatteOpponentPilesTest, APlayedCardLandsOnThePlaySpotAndLightsAndABeatenOneTurnsDown) {
    CardsetOfUserCatte* layer = seatAt(kUserPos_RightLower);
    // An id of -1 ends the call before the status is taken over, so no badge appears either.
    layer->moveCard(-1, kCatteCard_HotBai);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(layer->getStatus(), kCatteCard_None);

    layer->moveCard(17, kCatteCard_None);
    Card* played = layer->getPlayedCard();
    ASSERT_NE(played, nullptr);
    EXPECT_FALSE(played->getBack());
    frames.advance(0.4f);
    // At a right seat the play spot lies 200 toward the middle, 400 - 200, and 50 * 1.5 = 75 above
    // the origin.
    EXPECT_EQ(played->getPosition(), Vec2(200, 300 + 50 * kRatio));
    EXPECT_FLOAT_EQ(played->getScaleX(), 0.7f);
    EXPECT_TRUE(lit(played));

    layer->foldCardEat();
    EXPECT_TRUE(played->getBack());
    EXPECT_FALSE(lit(played));
    frames.advance(0.4f);
    EXPECT_EQ(played->getPosition(), Vec2(300, 300 + 30 * kRatio));
    ASSERT_NE(badge(layer), nullptr);
    // Anchored at its right edge, the badge ends at x = 320 and runs toward the middle. Its height
    // is the row's 345 less 25 * 1.5 = 37.5, which gives 307.5.
    EXPECT_EQ(badge(layer)->getAnchorPoint(), Vec2(1.0f, 0.5f)) << "on the right side it extends to the left";
    EXPECT_EQ(badge(layer)->getPosition(), Vec2(320, 300 + 30 * kRatio - 25 * kRatio));
}

TEST_F(CatteOpponentPilesTest, TheShowdownShowsOneCardOverTheOtherAndOnlyTheTablesFirstLights) {
    CardsetOfUserCatte* layer = seatAt(kUserPos_TopCentre);
    layer->foldCard();
    // Lays two cards, the covered one for -1 first and the open 22 second, and darkens the fold
    // row. The two time steps enclose the moment the light comes on: still off at 0.6 s, on at 0.7
    // s.
    layer->showCard(-1, 22);
    ASSERT_EQ(layer->getShowCards().size(), 2u);
    Card* hidden = layer->getShowCards().at(0);
    Card* shown = layer->getShownCard();
    EXPECT_EQ(shown->getID(), 22);
    EXPECT_TRUE(layer->getFoldCards().front()->getSpriteShadow()->isVisible());
    frames.advance(0.6f);
    EXPECT_FALSE(lit(shown));
    frames.advance(0.1f);
    EXPECT_TRUE(lit(shown)) << "0.65 after it starts moving";
    EXPECT_FALSE(shown->getBack());
    EXPECT_TRUE(hidden->getBack());
    EXPECT_EQ(shown->getPosition(), hidden->getPosition() + Vec2(20, 20));

    // The covered card takes the id 40, turns over, comes to the front and gets the glow, while 22
    // loses its highlight.
    layer->showAllCard(40, true);
    EXPECT_EQ(hidden->getID(), 40);
    EXPECT_FALSE(hidden->getBack());
    EXPECT_EQ(hidden->getLocalZOrder(), CardsetOfUserCatte::kRevealedZOrder);
    EXPECT_TRUE(hidden->getSpriteOuterGlow()->isVisible());
    EXPECT_FALSE(lit(shown));

    CardsetOfUserCatte* later = seatAt(kUserPos_LeftUpper);
    later->setHasFirstDisplayCard(true);
    later->showCard(-1, 23);
    frames.advance(1.0f);
    EXPECT_FALSE(lit(later->getShownCard()));
}

TEST_F(CatteOpponentPilesTest, AGucTungBadgeHidesLaterBadgesAndGoesAtTheSecondUnforcedRemoval) {
    CardsetOfUserCatte* right = seatAt(kUserPos_RightUpper);
    right->showGucTung();
    ASSERT_NE(badge(right), nullptr);
    EXPECT_EQ(badge(right)->getTypeName(), "SpriteEffect");
    EXPECT_EQ(badge(right)->getPosition(), Vec2(300 - 20, 300));
    CardsetOfUserCatte* left = seatAt(kUserPos_LeftUpper);
    left->setStatus(kCatteCard_GucTung);
    EXPECT_EQ(badge(left)->getPosition(), Vec2(500 + 20, 300));

    // The first unforced removal leaves the badge and the second takes it, unlike in the player's
    // own hand, where it stays until forced. Between the two, a new status is stored but gets no
    // badge of its own.
    right->removeStatus(false);
    EXPECT_NE(badge(right), nullptr);
    right->setStatus(kCatteCard_HotBai);
    EXPECT_EQ(right->getStatus(), kCatteCard_HotBai);
    EXPECT_EQ(right->getChildrenCount(), 1u) << "nothing shown beside it";
    right->removeStatus(false);
    EXPECT_EQ(badge(right), nullptr);

    right->reset();
    right->setStatus(kCatteCard_BatBai);
    EXPECT_NE(badge(right), nullptr) << "reset clears the guc tung mark";
}

TEST_F(CatteOpponentPilesTest, ClearForgetsTheCardsItRemoves) {
    CardsetOfUserCatte* layer = seatAt(kUserPos_LeftLower);
    layer->moveCard(12, kCatteCard_None);
    layer->showCard(-1, 13);
    layer->clear();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(layer->getPlayedCard(), nullptr);
    EXPECT_EQ(layer->getShownCard(), nullptr);
    // After clear() these calls meet no played, shown or covered card. They have to end without
    // bringing one back into the row.
    layer->winCard();
    layer->foldCardEat();
    layer->turnOff_Effect_DispalyCard(false);
    layer->showAllCard(5, true);
    EXPECT_TRUE(layer->getFoldCards().empty()) << "nothing that was removed comes back";
}

}  // namespace
