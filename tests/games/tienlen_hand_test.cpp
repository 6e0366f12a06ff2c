/*
 * Drives the thirteen-card hand with injected touches and stepped frames, then checks which slots
 * are raised, which ids they hold, where the cards lie and what was sent. The fixture builds the
 * scene, the board, the hand and the controller in that order, so a test starts with cards 0 to 12
 * in slots 0 to 12. Plays run in two directions: the hand sends its raised cards through the
 * controller, and `playCard` applies a confirmed play by moving cards to the board. Moves and long
 * presses need time, which the tests supply by advancing `frames`.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "games/tienlen/CardsetTLMN.h"
#include "support/FrameStepper.h"
#include "support/RoomTestBed.h"
#include "tl.pb.h"

namespace {

using engine::TouchInjector;
using engine::Vec2;

// A hand of thirteen 60 x 80 cards (ids 0-12) on a 960 x 640 table with the Tiến Lên controller
// current and a dealt hand, so plays go out.
class TienLenHandTest : public RoomTestBed {
protected:
    TienLenHandTest() {
        engine::Director* director = engine::Director::getInstance();
        // Frame size and design size are equal, so the scale is 1 and an injected touch uses the
        // same numbers as a world point.
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        Utility::setHeightRatio(1.0f);
        // With 60 x 80 frames a card's centre lies 30 right of and 40 above its lower left corner,
        // hence the 30 and 40 in the expected positions.
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        director->runWithScene(scene);
        board = engine::Node::create();
        scene->addChild(board);
        hand = CardsetTLMN::create(13, kTypeCardPlay_TwoHigh);
        // Cards that leave the hand go to this holder, so the tests count a play as children of
        // `board`.
        hand->setCardHolder(board);
        scene->addChild(hand, 100);
        for (int id = 0; id < 13; ++id) hand->addCard(faceUp(id));

        controller = NewTienLenController::create();
        controller->setGameType(TL_CMD);
        CardInfo dealt;
        dealt.set_userid(kMe);
        CardInfoObj* cards = CardInfoObj::create(&dealt);
        controller->setMyListCards(cards);
        // Released only after it was handed over, so the fixture keeps no reference of its own.
        cards->release();
        client.host().clear();
    }

    static Card* faceUp(int id) {
        Card* card = Card::create(id, kTypeCardPlay_TwoHigh);
        card->setBack(false);
        return card;
    }
    // The world point over a slot's card, `up` points above its centre.
    Vec2 over(int slot, float up = 0.0f) const { return hand->getPosition() + hand->slotPosition(slot) + Vec2(0, up); }
    // Gives slot indices, not card ids; the two differ after a reorder or a play. It reads the
    // flag and not the position, so a card counts as raised as soon as its move begins.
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
    // One entry per TL_MOVE in sending order, holding the number of cards it carried: {0, 1} is an
    // empty play followed by a play of one card.
    std::vector<int> sentPlays() const {
        std::vector<int> plays;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.tlmsg().command() == TL_MOVE)
                plays.push_back(envelope.tlmsg().movemsg().cardinfo().cards_size());
        }
        return plays;
    }
    // 0.4 s is long enough for the press to become a drag. The finger stays down, so the caller
    // has to end the touch.
    void hold(int slot) {
        TouchInjector::touchDown(over(slot));
        frames.advance(0.4f);
    }
    // Acts as a confirmed play arriving at the hand. The cards returned in `moved` are dropped
    // here; tests look at the hand and the board instead.
    void play(std::vector<int> ids) {
        engine::RefVector<Card> moved;
        hand->playCard(ids, moved);
    }

    engine::Scene* scene = engine::Scene::create();
    engine::Node* board = nullptr;
    CardsetTLMN* hand = nullptr;
    NewTienLenController* controller = nullptr;
    FrameStepper frames;
};

TEST_F(TienLenHandTest, ThirteenSlotsAcrossTheScreenAndAPlayNarrowsTheHand) {
    // 960 / 13 is rounded down to 73. The row is one slot wider than its cards, up to the screen
    // width: 14 x 73 = 1022 is cut to 960, while ten cards take 11 x 73 = 803.
    EXPECT_EQ(hand->getSlotWidth(), 73);
    EXPECT_EQ(hand->getCardsetWidth(), 960);
    EXPECT_EQ(hand->getPosition(), Vec2(0, 70));
    EXPECT_EQ(hand->getCardAt(12)->getPosition(), Vec2(30 + 73 * 12, 40));
    hand->addCard(faceUp(20));
    EXPECT_EQ(hand->getCountCard(), 13) << "a fourteenth card is ignored";

    play({2, 5, 9});
    EXPECT_EQ(board->getChildrenCount(), 3u);
    EXPECT_EQ(hand->getCountCard(), 10);
    EXPECT_EQ(idsInSlots(), (std::vector<int>{0, 1, 3, 4, 6, 7, 8, 10, 11, 12}));
    EXPECT_EQ(hand->getCardsetWidth(), 73 * 11);
    frames.advance(0.5f);
    // The narrower row is centred: (960 - 803) / 2 = 78.5.
    EXPECT_FLOAT_EQ(hand->getPositionX(), 78.5f);
    EXPECT_EQ(hand->getCardAt(2)->getPosition(), hand->slotPosition(2));
    EXPECT_EQ(board->getChildren().at(0)->getPosition(), Vec2(480 - 100, 320));
}

TEST_F(TienLenHandTest, TapsToggleFinishedCardsAndATouchLeftOfTheRowStillCounts) {
    TouchInjector::tap(over(4));
    EXPECT_EQ(raised(), std::vector<int>{4});
    TouchInjector::tap(over(4));
    EXPECT_EQ(raised(), std::vector<int>{4}) << "still moving";
    // A tap on a moving card is ignored, so the rise has to end before the next tap can lower it.
    frames.advance(0.1f);
    TouchInjector::tap(over(4));
    EXPECT_TRUE(raised().empty());

    frames.advance(0.1f);
    // x = -30 is outside the row but resolves to slot 0, and the lifted card is then centred
    // exactly on the finger.
    TouchInjector::touchDown(hand->getPosition() + Vec2(-30, 40));
    frames.advance(0.4f);
    EXPECT_EQ(raised(), std::vector<int>{0}) << "held: card 0 is lifted under the finger";
    EXPECT_EQ(hand->getCardAt(0)->getPosition(), Vec2(-30, 40));
    TouchInjector::touchUp();
}

TEST_F(TienLenHandTest, SwipingRaisesTheCardsPassedAndSwipingBackLowersThem) {
    TouchInjector::touchDown(over(2));
    TouchInjector::touchMove(over(5));
    EXPECT_EQ(raised(), std::vector<int>{2});
    // The finger is already at slot 5, but the slots it passed are raised only once frames run.
    frames.advance(0.05f);
    EXPECT_EQ(raised(), (std::vector<int>{2, 3, 4, 5}));
    frames.advance(0.15f);
    // Lowering needs no further frame once the cards have finished rising: 4 and 5 go down, while
    // 3, now under the finger, stays up.
    TouchInjector::touchMove(over(3));
    EXPECT_EQ(raised(), (std::vector<int>{2, 3}));
    TouchInjector::touchUp(over(3));
    EXPECT_EQ(raised(), (std::vector<int>{2, 3})) << "a swipe ending elsewhere toggles nothing";
}

TEST_F(TienLenHandTest, ALongPressDragsOneCardToANewSlot) {
    engine::AudioEngine::getInstance()->clearRecord();
    hold(3);
    TouchInjector::touchMove(over(4));
    TouchInjector::touchMove(over(5));
    EXPECT_NE(hand->getChildByTag(CardsetTLMN::kShadowTag), nullptr);
    TouchInjector::touchUp(over(5));
    frames.advance(0.35f);
    // Card 3 is taken out and put back at slot 5, so cards 4 and 5 each shift one slot to the
    // left.
    EXPECT_EQ(idsInSlots(), (std::vector<int>{0, 1, 2, 4, 5, 3, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(raised().empty());
    EXPECT_EQ(hand->getCardAt(5)->getPosition(), hand->slotPosition(5));
    EXPECT_EQ(hand->getCardAt(4)->getPosition(), hand->slotPosition(4));
    EXPECT_EQ(hand->getChildByTag(CardsetTLMN::kShadowTag), nullptr);
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/maubinh/XepBai.mp3"), 1u);
}

TEST_F(TienLenHandTest, ALongPressOnARaisedRunMovesTheRunButNotPastTheEnds) {
    for (int slot : {1, 2}) hand->getCardAt(slot)->runUp();
    frames.advance(0.1f);
    // The run is held by its last card. Moving that from slot 2 to 3 shifts both cards by one, and
    // card 3 goes round them to slot 1.
    hold(2);
    TouchInjector::touchMove(over(3));
    TouchInjector::touchUp(over(3));
    frames.advance(0.35f);
    EXPECT_EQ(idsInSlots(), (std::vector<int>{0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Cards 1 and 2 now sit in slots 2 and 3. Held by its first card this time, the run moves two
    // slots left and starts at 0.
    for (int slot : {1, 2}) hand->getCardAt(slot + 1)->runUp();
    frames.advance(0.1f);
    hold(2);
    TouchInjector::touchMove(over(0));
    TouchInjector::touchUp(over(0));
    frames.advance(0.35f);
    EXPECT_EQ(idsInSlots(), (std::vector<int>{1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    for (int slot : {0, 1}) hand->getCardAt(slot)->runUp();
    frames.advance(0.1f);
    hold(1);
    // The run already starts at slot 0; following the finger would put its first card at slot -1,
    // so the order must not change.
    TouchInjector::touchMove(over(0));
    TouchInjector::touchUp(over(0));
    EXPECT_EQ(idsInSlots(), (std::vector<int>{1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << "past the left end";
}

TEST_F(TienLenHandTest, AnUpwardSwipeAndThePlayButtonSendTheRaisedCards) {
    hand->requestPlay();
    EXPECT_EQ(sentPlays(), std::vector<int>{0}) << "nothing raised is still sent";
    TouchInjector::tap(over(6));
    frames.advance(0.1f);
    // Only the top strip of the hand, above its middle on the table, starts a play.
    const Vec2 top(over(6).x, hand->getPositionY() + 140);
    TouchInjector::touchDown(top);
    // The rise of 40 sends the raised card but leaves it in the hand, since it is the confirmed
    // play that removes cards.
    TouchInjector::touchUp(top + Vec2(0, 40));
    EXPECT_EQ(sentPlays(), (std::vector<int>{0, 1}));
    frames.advance(1.0f);
    EXPECT_EQ(raised(), std::vector<int>{6}) << "the swipe ended its touch: no long press followed";
}

TEST_F(TienLenHandTest, APlayConfirmedDuringAGestureIsShownWhenItEnds) {
    hold(3);
    // Removing a card now would shift the slots under the finger, so the play waits for the touch
    // to end.
    play({3});
    EXPECT_EQ(hand->getCountCard(), 13);
    TouchInjector::touchUp(over(3));
    EXPECT_EQ(hand->getCountCard(), 12) << "applied as the long press ended";

    TouchInjector::touchDown(over(1));
    TouchInjector::touchMove(over(4));
    play({0});
    EXPECT_EQ(hand->getCountCard(), 12);
    TouchInjector::touchCancel();
    EXPECT_EQ(hand->getCountCard(), 11) << "a cancelled touch ends the swipe too";

    hold(5);
    TouchInjector::touchCancel();
    frames.advance(0.2f);
    EXPECT_TRUE(raised().empty()) << "the dragged card drops back";
    // No gesture is active, so this play applies at once; a mark left set would hold it back and
    // the count would stay at 11.
    play({12});
    EXPECT_EQ(hand->getCountCard(), 10) << "the long-press mark ended with its touch";
}

}  // namespace
