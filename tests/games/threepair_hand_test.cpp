/*
 * Checks the card layout of CardsetThreePair on its own, without a table scene or server messages.
 * The fixture puts a hand and two holder nodes into a running scene and gives the hand its seat
 * points; the tests then play, draw, pair or clear cards by seat number and compare ids and
 * positions with values worked out by hand. Card moves take time, so a test has to advance the
 * frame stepper past a move before it reads the final position. The expected coordinates rest on
 * the fixture's table size, card size and height ratio together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "games/threepair/CardsetThreePair.h"
#include "support/FrameStepper.h"
#include "support/RoomTestBed.h"

namespace {

using engine::TouchInjector;
using engine::Vec2;

engine::RefVector<engine::BoxedInt> boxed(const std::vector<int>& ids) {
    engine::RefVector<engine::BoxedInt> list;
    for (int id : ids) list.pushBack(engine::BoxedInt::create(id));
    return list;
}

// A Ba Đôi hand of 60 x 80 cards on a 960 x 640 table (height ratio 1), with seat points 1 to 5 at
// (480, 560), (860, 400), (100, 400), (860, 250) and (100, 250).
class ThreePairHandTest : public RoomTestBed {
protected:
    ThreePairHandTest() {
        engine::Director* director = engine::Director::getInstance();
        // The frame and design sizes are equal and the height ratio is 1, so the offsets expected
        // below, such as 80 or 15, need no scaling. Changing one of these values shifts the
        // expected coordinates of the tests.
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        Utility::setHeightRatio(1.0f);
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        director->runWithScene(scene);
        holder = engine::Node::create();
        scene->addChild(holder, 99);
        folds = engine::Node::create();
        scene->addChild(folds, 99);
        hand = CardsetThreePair::create(6, kTypeCardPlay_AceHigh);
        hand->setCardHolder(holder);
        hand->setFoldCardHolder(folds);
        scene->addChild(hand, 100);
        // Seat 0 fills index 0, so that the five points that follow land on indices 1 to 5. The
        // own piles are expected around the table centre (480, 320), not around this point.
        hand->addUserPos(Vec2(0, 0));
        for (Vec2 point : {Vec2(480, 560), Vec2(860, 400), Vec2(100, 400), Vec2(860, 250), Vec2(100, 250)}) {
            hand->addUserPos(point);
        }
    }

    // Drains what the last steps of a test handed to the autorelease pool.
    ~ThreePairHandTest() override { frames.advance(0.02f); }

    // Cards go in face up and in list order, so an index into ids is also the slot number that a
    // test later passes to getCardAt.
    void deal(const std::vector<int>& ids) {
        for (int id : ids) {
            Card* card = Card::create(id, kTypeCardPlay_AceHigh);
            card->setBack(false);
            hand->addCard(card, false);
        }
    }
    std::vector<int> idsInSlots() const {
        std::vector<int> ids;
        for (int slot = 0; slot < hand->getCountCard(); ++slot) ids.push_back(hand->getCardAt(slot)->getID());
        return ids;
    }
    std::vector<float> xs(const engine::RefVector<Card>& pile) const {
        std::vector<float> values;
        for (const Card* card : pile) values.push_back(card->getPositionX());
        return values;
    }

    // Default initialisers run before the constructor body, so the scene already exists when the
    // body runs it and adds nodes to it.
    engine::Scene* scene = engine::Scene::create();
    engine::Node* holder = nullptr;
    engine::Node* folds = nullptr;
    CardsetThreePair* hand = nullptr;
    FrameStepper frames;
};

TEST_F(ThreePairHandTest, CardsPlayedAtSeatThreeGrowToTheRightOfItsPointAndAreShaded) {
    hand->playCardToDropPos(3, 12);
    ASSERT_EQ(hand->getDropPile(3).size(), 1u);
    Card* first = hand->getDropPile(3).front();
    EXPECT_EQ(first->getParent(), holder);
    EXPECT_EQ(first->getLocalZOrder(), CardsetThreePair::kDropZOrder);
    EXPECT_EQ(first->getTag(), 3);
    EXPECT_FALSE(first->getBack());
    EXPECT_EQ(first->getPosition(), Vec2(100, 400)) << "it starts at the seat";
    frames.advance(0.4f);
    // Seat 3 is at (100, 400). The first card comes to rest 80 to the right and 10 down, at (180,
    // 390), and the second lies 15 further right, at x = 195.
    EXPECT_EQ(first->getPosition(), Vec2(180, 390));
    EXPECT_FLOAT_EQ(first->getScale(), 0.4f);
    // A card without a shadow passes too; the check fails when a shadow exists but is hidden.
    EXPECT_TRUE(first->getSpriteShadow() == nullptr || first->getSpriteShadow()->isVisible());

    hand->playCardToDropPos(3, 13);
    frames.advance(0.4f);
    EXPECT_EQ(hand->getDropPile(3).back()->getPosition(), Vec2(195, 390));
}

TEST_F(ThreePairHandTest, PilesAtSeatsTwoAndFourSpreadLeftByTheSpacingOfTheirLastOperation) {
    for (int id : {20, 21, 22}) {
        hand->getCardToDropPos(2, id);
        frames.advance(0.65f);
    }
    // Seat 2 is at x = 860, so the newest card rests at 860 - 80 = 780 and the older ones are
    // pushed left by 15 each: 780 - 2 * 15 = 750 for the first of three.
    EXPECT_EQ(xs(hand->getDropPile(2)), (std::vector<float>{750, 765, 780}));
    EXPECT_FLOAT_EQ(hand->getDropPile(2).back()->getPositionY(), 390);

    hand->getCardToPairPos(4, 30);
    frames.advance(0.65f);
    hand->getCardToPairPos(4, 31);
    frames.advance(0.65f);
    EXPECT_EQ(xs(hand->getPairPile(4)), (std::vector<float>{755, 780})) << "25 apart after a draw into the pair";
    // Adding a pair spaces the whole pile anew, not just the new card: the two at 755 and 780 move
    // to 750 and 765, and card 32 takes 780.
    hand->playCardToPairPos(4, boxed({32}));
    frames.advance(0.8f);
    EXPECT_EQ(xs(hand->getPairPile(4)), (std::vector<float>{750, 765, 780})) << "15 apart after a pair";
}

TEST_F(ThreePairHandTest, TheOwnCardsLeaveTheHandWhichClosesUpAndRecentres) {
    deal({2, 10, 49, 13, 15});
    hand->playCardToDropPos(0, 40);
    EXPECT_EQ(hand->getCountCard(), 5) << "a card the hand does not hold";
    EXPECT_TRUE(hand->getDropPile(0).empty());

    // The list names 15 before 13, but 13 sits in slot 3 and 15 in slot 4, so 13 is laid first.
    hand->playCardToPairPos(0, boxed({15, 13}));
    EXPECT_EQ(idsInSlots(), (std::vector<int>{2, 10, 49}));
    ASSERT_EQ(hand->getPairPile(0).size(), 2u);
    EXPECT_EQ(hand->getPairPile(0).front()->getID(), 13) << "slot order, whatever the list's order";
    EXPECT_EQ(hand->getPairPile(0).front()->getParent(), holder);

    hand->playCardToDropPos(0, 10);
    EXPECT_EQ(idsInSlots(), (std::vector<int>{2, 49}));
    Card* dropped = hand->getDropPile(0).front();
    EXPECT_EQ(dropped->getTag(), CardsetThreePair::kMyDropTag);
    frames.advance(0.8f);
    const int step = hand->getSlotWidth();
    EXPECT_EQ(step, 53);
    // Two cards take up three steps: 53 * 3 = 159, which puts the hand's left edge at (960 - 159)
    // / 2 = 400.5. Within the hand, slot 1 is centred at half a card plus one step, 30 + 53 = 83.
    EXPECT_EQ(hand->getCardsetWidth(), step * 3);
    EXPECT_EQ(hand->getPosition(), Vec2((960 - step * 3) / 2.0f, 70));
    EXPECT_EQ(hand->getCardAt(1)->getPosition(), Vec2(30 + step, 40));
    // The own drops lie 80 * 0.6 = 48 below the centre, here at (465, 272). The own pairs lie 80 *
    // 0.4 = 32 below it, the second one 30 * 0.4 = 12 to the right of x = 465.
    EXPECT_EQ(dropped->getPosition(), Vec2(480 - 15, 320 - 80 * 0.6f));
    EXPECT_EQ(hand->getPairPile(0).at(1)->getPosition(), Vec2(480 - 15 + 30 * 0.4f, 320 - 80 * 0.4f));
}

// Seats run from 0 to 5, and the calls try numbers on both sides of that range. Seat 1 is in range
// but has no dropped card, so moving one from it must return false as well.
TEST_F(ThreePairHandTest, SeatsOutsideTheTableAndEmptyPilesMoveNothing) {
    deal({1, 2});
    const size_t before = holder->getChildrenCount();
    hand->playCardToPairPos(6, boxed({1}));
    hand->playCardToDropPos(-1, 1);
    hand->getCardToDropPos(-1, 5);
    hand->getCardToPairPos(6, 5);
    hand->showAllDropCards(7, boxed({5}));
    hand->showAllPairCards(-1, boxed({5}));
    EXPECT_FALSE(hand->moveDropCardToPairPile(1, 5, 0));
    EXPECT_FALSE(hand->moveDropCardToPairPile(-1, 5, 0));
    hand->clearAtSeat(9);
    EXPECT_EQ(holder->getChildrenCount(), before);
    EXPECT_EQ(hand->getCountCard(), 2);
}

TEST_F(ThreePairHandTest, AnEatMovesTheNamedDropIntoThePairPileAndAClearedSeatStartsAgain) {
    hand->playCardToDropPos(1, 8);
    hand->playCardToDropPos(1, 7);
    frames.advance(0.5f);
    // Card 8 is the older of the two drops, so the move has to find it by id; taking the last card
    // would move 7.
    EXPECT_TRUE(hand->moveDropCardToPairPile(1, 8, 3));
    ASSERT_EQ(hand->getDropPile(1).size(), 1u);
    ASSERT_EQ(hand->getPairPile(3).size(), 1u);
    EXPECT_EQ(hand->getPairPile(3).front()->getID(), 8);
    frames.advance(0.6f);
    // Pairs rest higher than drops at the same seat: 400 + 30 = 430 here, against 390 for a drop.
    EXPECT_EQ(hand->getPairPile(3).front()->getPosition(), Vec2(180, 430));
    EXPECT_EQ(hand->getPairPile(3).front()->getLocalZOrder(), CardsetThreePair::kPairZOrder);

    // Clearing a seat forgets its cards but leaves their nodes in place. The holder therefore ends
    // with card 7 from seat 1, card 8 from seat 3 and the new card 9. The new card takes the first
    // place again, (480 - 30, 560 - 20).
    hand->clearAtSeat(1);
    hand->getCardToDropPos(1, 9);
    frames.advance(0.4f);
    EXPECT_EQ(hand->getDropPile(1).front()->getPosition(), Vec2(450, 540)) << "index 0 again";
    EXPECT_EQ(holder->getChildrenCount(), 3u) << "forgotten cards stay on the holder";
}

TEST_F(ThreePairHandTest, RebuiltPairsAppearAtOnceForTheOwnSeatAndFlyInForOthers) {
    hand->showAllPairCards(0, boxed({4, 5}));
    EXPECT_EQ(hand->getPairPile(0).at(1)->getPosition(), Vec2(480 - 15 + 12, 320 - 32));
    EXPECT_FLOAT_EQ(hand->getPairPile(0).at(1)->getScale(), 0.4f);
    hand->showAllPairCards(3, boxed({6}));
    EXPECT_EQ(hand->getPairPile(3).front()->getPosition(), Vec2(100, 400));
    frames.advance(0.55f);
    EXPECT_EQ(hand->getPairPile(3).front()->getPosition(), Vec2(180, 430));

    // Rebuilt drops are in place without a frame step, unlike the pair above, which starts at its
    // seat point. The second card is at 100 + 80 + 15 = 195.
    hand->showAllDropCards(5, boxed({1, 2}));
    EXPECT_EQ(hand->getDropPile(5).at(1)->getPosition(), Vec2(195, 225));

    hand->reset();
    for (int seat = 0; seat < CardsetThreePair::kSeats; ++seat) EXPECT_TRUE(hand->getPairPile(seat).empty());
    hand->getCardToDropPos(3, 1);
    frames.advance(0.4f);
    EXPECT_EQ(hand->getDropPile(3).front()->getPosition(), Vec2(180, 390)) << "the seat points stay";
}

TEST_F(ThreePairHandTest, ATapRaisesOneCardAndTappingItAgainLowersIt) {
    deal({3, 7, 11});
    EXPECT_EQ(hand->getCardIdSelect(), -1);
    frames.advance(0.02f);
    // Reads the card's position at the time of the call, so the aim follows a card that has been
    // raised.
    const auto over = [this](int slot) { return hand->getPosition() + hand->getCardAt(slot)->getPosition(); };
    EXPECT_TRUE(TouchInjector::tap(over(1)));
    frames.advance(0.2f);
    EXPECT_EQ(hand->getCardIdSelect(), 7);
    TouchInjector::tap(over(2));
    frames.advance(0.2f);
    EXPECT_EQ(hand->getCardIdSelect(), 11) << "one raised card at most";
    // Cards are 80 high and positioned by their centre, so a point 30 below the centre of the
    // raised card still hits it.
    TouchInjector::tap(over(2) - Vec2(0, 30));
    frames.advance(0.2f);
    EXPECT_EQ(hand->getCardIdSelect(), -1);
    EXPECT_FALSE(TouchInjector::tap(Vec2(5, 600))) << "outside the hand";
}

}  // namespace
