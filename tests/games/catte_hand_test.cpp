/*
 * Drives the player's own Catte hand, a CardsetCattle node, through injected touches and direct
 * calls, and checks where its cards end up. Cards start in the hand's slots, move to the card
 * holder when played or shown, and to the fold holder when folded, beaten or won, so the checks
 * follow a card from node to node. Flags, parents and tags are read right after a call, while
 * flights, scalings and fades need the frame stepper to run first. The fixture builds a new scene
 * and hand for each test, which therefore begins with ids 10 to 15 in slots 0 to 5.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "games/catte/CardsetCattle.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "ui/LayourEffect.h"

namespace {

using engine::TouchInjector;
using engine::Vec2;

// A Catte hand of six 60 x 80 cards (ids 10-15, dealt without the spring) on a 960 x 640 table,
// with the table's card holder (z 104) and fold holder (z 99) at the origin.
class CatteHandTest : public ::testing::Test {
protected:
    // The frame and design sizes are equal and the height ratio is 1, so the coordinates expected
    // below need no scaling. The frames are registered before a card is created, because the card
    // size comes from them. Passing false to addCard leaves out the sideways opening that true
    // starts, so the hand is complete before a frame has passed.
    CatteHandTest() {
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        Utility::setHeightRatio(1.0f);
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        director->runWithScene(scene);
        cardHolder = engine::Node::create();
        foldHolder = engine::Node::create();
        scene->addChild(cardHolder, 104);
        scene->addChild(foldHolder, 99);
        hand = CardsetCattle::create(6, kTypeCardPlay_AceHigh);
        hand->setCardHolder(cardHolder);
        hand->setFoldCardHolder(foldHolder);
        scene->addChild(hand, 100);
        for (int id = 10; id < 16; ++id) hand->addCard(faceUp(id), false);
    }

    static Card* faceUp(int id) {
        Card* card = Card::create(id, kTypeCardPlay_AceHigh);
        card->setBack(false);
        return card;
    }
    // Turns a slot into a screen point for the injector. It reads the hand's position at the time
    // of the call, which matters once a card has left and the hand has centred itself again. In
    // the full hand slot 2 gives (320 + 136, 70 + 40) = (456, 110).
    Vec2 over(int slot) const { return hand->getPosition() + hand->slotPosition(slot); }
    // Reads the raised flag and not the card's height, so a tap shows here at once although the
    // card is still on its way up.
    std::vector<int> raised() const {
        std::vector<int> slots;
        for (int slot = 0; slot < hand->getCountCard(); ++slot) {
            if (hand->getCardAt(slot)->getUpDown()) slots.push_back(slot);
        }
        return slots;
    }
    std::vector<int> idsInSlots() const {
        std::vector<int> ids;
        for (int slot = 0; slot < hand->getCountCard(); ++slot) ids.push_back(hand->getCardAt(slot)->getID());
        return ids;
    }
    // Cards in the fold row carry their index as tag, 0 for the first one. The cast gives null
    // when the row has no card at that index.
    Card* folded(int index) const { return dynamic_cast<Card*>(foldHolder->getChildByTag(index)); }
    static bool lit(const Card* card) { return card->getLayoutEffect()->isVisible(); }
    static bool darkened(const Card* card) { return card->getSpriteShadow()->isVisible(); }
    engine::Sprite* badge() const {
        return dynamic_cast<engine::Sprite*>(foldHolder->getChildByTag(CardsetCattle::kBadgeTag));
    }
    // Counts by tag because two badges can stand in the fold holder under the same tag, while
    // getChildByTag hands back a single node.
    size_t badges() const {
        size_t count = 0;
        for (const engine::Node* child : foldHolder->getChildren())
            count += child->getTag() == CardsetCattle::kBadgeTag;
        return count;
    }

    // Members are built in the order written here, so the scope exists before Scene::create() runs
    // for the next one, and it is destroyed after the others. Moving it down would change both.
    EngineScope scope;
    engine::Scene* scene = engine::Scene::create();
    engine::Node* cardHolder = nullptr;
    engine::Node* foldHolder = nullptr;
    CardsetCattle* hand = nullptr;
    FrameStepper frames;
};

// A third of 960 is 320, and 320 / 6 = 53.3 is cut to 53. Centring the hand puts its left edge at
// (960 - 320) / 2 = 320. The last card's centre lies at 30 + 265 = 295, where 30 is half a card.
TEST_F(CatteHandTest, SixSlotsAThirdOfTheScreenWideASeventhCardTakenAndResetRemovesThemAll) {
    EXPECT_EQ(hand->getSlotWidth(), 53);
    EXPECT_EQ(hand->getCardsetWidth(), 320);
    EXPECT_EQ(hand->getPosition(), Vec2(320, 70));
    EXPECT_EQ(hand->getContentSize(), engine::Size(420, 124));
    EXPECT_EQ(hand->getCardAt(5)->getPosition(), Vec2(30 + 53 * 5, 40));
    EXPECT_EQ(hand->getCardAt(5)->getLocalZOrder(), 116);

    Card* seventh = faceUp(30);
    hand->addCard(seventh, true);
    EXPECT_EQ(hand->getCountCard(), 7);
    EXPECT_FLOAT_EQ(seventh->getScaleX(), 0.0f) << "it opens sideways";
    frames.advance(1.0f);
    EXPECT_FLOAT_EQ(seventh->getScaleX(), 0.8f);
    hand->addCard(faceUp(31), false);
    EXPECT_EQ(hand->getCountCard(), 7) << "an eighth is ignored";

    hand->reset();
    EXPECT_EQ(hand->getChildrenCount(), 0u) << "the seventh card goes too";
    EXPECT_EQ(hand->getCountCard(), 0);
    EXPECT_EQ(hand->getPosition(), Vec2(320, 70));
}

TEST_F(CatteHandTest, ATapRaisesTheCardUnderTheLiftAndLowersAnyOther) {
    struct Case {
        const char* what;
        Vec2 down;  // in the hand's space
        Vec2 up;
        std::vector<int> raised;
    };
    // Slot centres lie at 30, 83, 136 and so on, up to 295. A lift at x = -40 is less than one 53
    // wide slot left of the hand and still counts for the first card; at -60 it is more than a
    // slot away and raises none. Where the touch goes down decides whether it counts, and where it
    // is lifted decides the card.
    const std::vector<Case> cases = {
        {"on a card", {30 + 53 * 2, 40}, {30 + 53 * 2, 40}, {2}},
        {"right of the last card", {360, 40}, {360, 40}, {5}},
        {"lifted just left of the first card", {-20, 40}, {-40, 40}, {0}},
        {"started on one card, lifted over another", {30, 40}, {30 + 53 * 3, 40}, {3}},
        {"lifted a slot left of the first card", {-45, 40}, {-60, 40}, {}},
        {"begun below the hand", {100, -10}, {100, 40}, {}},
        {"a swipe up from the upper half", {100, 140}, {100, 180}, {}},
    };
    for (const Case& c : cases) {
        // Lowers what the case before has raised, and the 0.2 s lets the cards come to rest, since
        // a card in motion ignores a tap.
        for (int slot = 0; slot < hand->getCountCard(); ++slot) hand->getCardAt(slot)->runDown();
        frames.advance(0.2f);
        TouchInjector::touchDown(hand->getPosition() + c.down);
        TouchInjector::touchUp(hand->getPosition() + c.up);
        EXPECT_EQ(raised(), c.raised) << c.what;
    }

    // No frame passes between these taps, so the second one meets a moving card and is dropped.
    // Once 11 is at rest, the tap on slot 3 raises 13 and lowers 11 in the same go.
    TouchInjector::tap(over(1));
    TouchInjector::tap(over(1));
    EXPECT_EQ(raised(), std::vector<int>{1}) << "still rising: the second tap changes nothing";
    frames.advance(0.2f);
    EXPECT_EQ(hand->getCardIdSelect(), 11);
    TouchInjector::tap(over(3));
    EXPECT_EQ(raised(), std::vector<int>{3});
    frames.advance(0.2f);
    EXPECT_EQ(hand->getCardIdSelect(), 13);
}

TEST_F(CatteHandTest, ACardCaughtMidRaiseWhenTheHandClosesUpCanStillBeTapped) {
    TouchInjector::tap(over(1));
    // Playing 14 closes the hand up while 11 is still rising, which cuts its movement short. If
    // the mark of a moving card outlived that, 11 would refuse the next tap. It is still in slot
    // 1, as the card that left stood to its right.
    hand->playCard(14);
    frames.advance(0.6f);
    EXPECT_TRUE(raised().empty()) << "it came down with the rest";
    TouchInjector::tap(over(1));
    EXPECT_EQ(raised(), std::vector<int>{1});
}

TEST_F(CatteHandTest, NoTouchIsClaimedByAnEmptyHand) {
    hand->reset();
    EXPECT_FALSE(TouchInjector::touchDown(hand->getPosition() + Vec2(30, 40)));
    TouchInjector::touchUp();
    EXPECT_EQ(hand->getCardIdSelect(), -1);
}

TEST_F(CatteHandTest, APlayedCardFliesToTheMiddleAndTheHandClosesUp) {
    TouchInjector::tap(over(4));
    frames.advance(0.2f);
    hand->playCard(99);
    EXPECT_EQ(hand->getCountCard(), 6) << "an id the hand does not hold";

    // The card changes its parent, so its position has to be converted: (136, 40) in the hand
    // becomes (456, 110) in the holder, which lies at the origin. Without that the card would jump
    // on the screen.
    hand->playCard(12);
    ASSERT_EQ(cardHolder->getChildrenCount(), 1u);
    Card* played = dynamic_cast<Card*>(cardHolder->getChildByTag(0));
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->getID(), 12);
    EXPECT_EQ(played->getPosition(), Vec2(320 + 30 + 53 * 2, 70 + 40)) << "it keeps its place on the screen";
    EXPECT_TRUE(hand->getHasFirstMoveCard());
    EXPECT_EQ(idsInSlots(), (std::vector<int>{10, 11, 13, 14, 15}));
    EXPECT_TRUE(raised().empty()) << "the raised card comes down with the rest";
    // Five cards take 53 * (5 + 1) = 318, one slot more than their number, and centring that moves
    // the hand to x = 321.
    EXPECT_EQ(hand->getCardsetWidth(), 53 * 6);
    frames.advance(0.5f);
    EXPECT_EQ(played->getPosition(), Vec2(480 + 90, 320 - 80 * 0.7f / 2));
    EXPECT_FLOAT_EQ(played->getScaleX(), 0.7f);
    EXPECT_FALSE(lit(played));
    frames.advance(0.3f);
    EXPECT_TRUE(lit(played));
    EXPECT_FLOAT_EQ(hand->getPositionX(), (960 - 318) / 2.0f);
    EXPECT_EQ(hand->getCardAt(3)->getPosition(), hand->slotPosition(3));
}

TEST_F(CatteHandTest, FoldsBeatenAndWonCardsFillTheFoldRowWithTheRightBadge) {
    // An id of -1 stands for the card in the middle. With none there, neither the row nor the
    // badge changes.
    hand->foldCard(-1);
    EXPECT_EQ(hand->getFoldCount(), 0);
    EXPECT_EQ(badge(), nullptr) << "no card in the middle and none with that id";

    hand->foldCard(11);
    ASSERT_NE(folded(0), nullptr);
    EXPECT_EQ(folded(0)->getID(), 11);
    EXPECT_TRUE(darkened(folded(0)));
    EXPECT_FALSE(folded(0)->getBack());
    EXPECT_EQ(hand->getCountCard(), 5);
    ASSERT_NE(badge(), nullptr);
    EXPECT_EQ(hand->getStatus(), kCatteCard_ThiepBai);
    EXPECT_EQ(badge()->getPosition(), Vec2(480, 320 - 90));
    EXPECT_EQ(badge()->getOpacity(), 0);
    frames.advance(0.55f);
    EXPECT_EQ(badge()->getOpacity(), 255);
    EXPECT_EQ(folded(0)->getPosition(), Vec2(460, 320 - 40));
    EXPECT_FLOAT_EQ(folded(0)->getScaleX(), 0.5f);

    // Now 13 lies in the middle, so the -1 finds it and moves it to the row's second place,
    // darkened like the folded 11.
    hand->playCard(13);
    hand->foldCard(-1);
    ASSERT_NE(folded(1), nullptr);
    EXPECT_EQ(folded(1)->getID(), 13) << "the beaten card of the trick";
    EXPECT_TRUE(darkened(folded(1)));
    EXPECT_EQ(cardHolder->getChildrenCount(), 0u);

    hand->playCard(14);
    // A won card takes the same way into the row but stays bright. The cards there are a quarter
    // of 60 = 15 apart, so index 2 ends at 460 + 30 = 490.
    hand->winCard();
    ASSERT_NE(folded(2), nullptr);
    EXPECT_FALSE(darkened(folded(2)));
    EXPECT_FALSE(hand->getHasFirstMoveCard());
    EXPECT_EQ(badge(), nullptr) << "a won trick takes the badge away";
    frames.advance(0.4f);
    EXPECT_EQ(folded(2)->getPosition(), Vec2(460 + 2 * 60 * 0.25f, 320 - 40));

    // Appends to the three cards already in the row: 20 gets index 3, and -1 becomes a face-down
    // card at index 4.
    engine::RefVector<engine::BoxedInt> put;
    for (int id : {20, -1}) put.pushBack(engine::BoxedInt::create(id));
    hand->addListCard(put);
    EXPECT_EQ(hand->getFoldCount(), 5);
    EXPECT_FALSE(folded(3)->getBack());
    EXPECT_TRUE(folded(4)->getBack());
    EXPECT_EQ(folded(4)->getPosition(), Vec2(460 + 4 * 15, 280));
}

TEST_F(CatteHandTest, AGucTungBadgeStaysUntilForcedAndOthersAreAddedBesideIt) {
    hand->setStatus(kCatteCard_GucTung);
    ASSERT_NE(badge(), nullptr);
    EXPECT_EQ(badge()->getTypeName(), "SpriteEffect");
    EXPECT_EQ(badge()->getPosition(), Vec2(480 + 12.5f, 320 - 67.5f));
    hand->removeStatus(false);
    EXPECT_EQ(badges(), 1u);
    hand->setStatus(kCatteCard_HotBai);
    EXPECT_EQ(badges(), 2u) << "the kind-1 badge survives the unforced removal";
    hand->removeStatus(false);
    EXPECT_EQ(badges(), 1u);
    hand->removeStatus(true);
    EXPECT_EQ(badges(), 0u);
}

TEST_F(CatteHandTest, TheShowdownLightsTheFirstShownCardAndTheResultRevealsTheLast) {
    // Puts a card in the middle before the showdown begins. displayCard(13) clears it away and
    // brings the other five over: 13 as the focus card at z 100 and four more at z 99 beneath it.
    hand->playCard(10);
    hand->displayCard(13);
    EXPECT_EQ(hand->getCountCard(), 0);
    EXPECT_EQ(cardHolder->getChildrenCount(), 5u) << "the played card went first";
    ASSERT_EQ(hand->getFocusCard()->getID(), 13);
    EXPECT_EQ(hand->getFocusCard()->getLocalZOrder(), 100);
    ASSERT_EQ(hand->getDisplayedCards().size(), 4u);
    EXPECT_EQ(hand->getDisplayedCards().front()->getLocalZOrder(), 99);
    frames.advance(0.6f);
    EXPECT_TRUE(lit(hand->getFocusCard()));
    EXPECT_EQ(hand->getDisplayedCards().front()->getPosition(), Vec2(480 + 60, 640 / 3.0f + 40));

    Card* last = hand->getDisplayedCards().front();
    // The first of the four takes the final id 50, rises above the focus card and takes over its
    // highlight. The list is emptied, so a later call finds no card left to reveal.
    hand->showAllCard(50, true);
    EXPECT_EQ(last->getID(), 50);
    EXPECT_EQ(last->getLocalZOrder(), 101);
    EXPECT_TRUE(last->getSpriteOuterGlow()->isVisible());
    EXPECT_TRUE(lit(last));
    EXPECT_FALSE(lit(hand->getFocusCard()));
    EXPECT_TRUE(hand->getDisplayedCards().empty());

    hand->reset();
    EXPECT_EQ(hand->getFocusCard(), nullptr) << "forgotten with the hand";
    // No check follows these two calls: they have to run through with no focus card and no
    // displayed cards.
    hand->turnOff_Effect_DispalyCard(false);
    hand->showAllCard(7, false);
}

TEST_F(CatteHandTest, OnlyTheFirstShowdownCardOfTheTableLightsAndAnUnknownIdShowsNoCard) {
    // Stands for another seat having lit its card already, so 12 stays dark even after a full
    // second.
    hand->setHasFirstDisplayCard(true);
    hand->displayCard(12);
    frames.advance(1.0f);
    EXPECT_FALSE(lit(hand->getFocusCard()));

    hand->reset();
    for (int id : {1, 2}) hand->addCard(faceUp(id), false);
    hand->displayCard(99);
    EXPECT_EQ(hand->getDisplayedCards().size(), 2u);
    EXPECT_EQ(hand->getFocusCard(), nullptr);
}

}  // namespace
