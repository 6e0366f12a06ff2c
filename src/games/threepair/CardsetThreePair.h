#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/BoxedInt.h"
#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "games/Card.h"
#include "games/catte/CardsetCattle.h"

// The Ba Đôi hand: the Catte hand (the local player's cards at the bottom centre, one of which a tap
// raises) and, for each of the six screen seats, a drop pile (cards played or drawn) and a pair pile,
// which it fills and animates as the table reports the server's answers. It sends nothing and checks
// no rule.
//
// Pile cards live on the table's card holder (positions there are screen positions); the piles only
// refer to them, so forgetting a pile leaves its cards where they are until the table clears them.
class CardsetThreePair : public CardsetCattle {
public:
    static constexpr int kSeats = 6;
    static constexpr int kPairZOrder = 100;
    static constexpr int kDropZOrder = 1000;
    // The tag a card of the own hand takes in the drop pile.
    static constexpr int kMyDropTag = 2;
    static constexpr float kPileScale = 0.4f;
    // Spacing of the piles that spread to the left (seats 2 and 4).
    static constexpr float kDrawnPairSpacing = 25.0f;
    static constexpr float kPileSpacing = 15.0f;

    static CardsetThreePair* create(int maxCards, TypeCardPlay kind);

    // Hides the hand's own setter so the piles reach the same node.
    void setCardHolder(engine::Node* holder);
    // Empties the hand, the fold holder and every pile; the seat points stay.
    void reset() override;

    // --- The piles ---
    // The next seat's reference point, in seat order from 0.
    void addUserPos(const engine::Vec2& point);
    // Forgets the seat's piles (the cards stay on the card holder).
    void clearAtSeat(int seat);
    void playCardToPairPos(int seat, const engine::RefVector<engine::BoxedInt>& ids);
    void playCardToDropPos(int seat, int cardId);
    void getCardToPairPos(int seat, int cardId);
    void getCardToDropPos(int seat, int cardId);
    // That card of `fromSeat`'s drop pile moves into `toSeat`'s pair pile; false when it lies not there.
    bool moveDropCardToPairPile(int fromSeat, int cardId, int toSeat);
    void showAllDropCards(int seat, const engine::RefVector<engine::BoxedInt>& ids);
    void showAllPairCards(int seat, const engine::RefVector<engine::BoxedInt>& ids);
    engine::Vec2 getOtherPairCardPos(int seat, int index) const;
    engine::Vec2 getOtherDropCardPos(int seat, int index) const;
    void moveToMyPairCard(const engine::RefVector<engine::BoxedInt>& ids);
    void moveToOtherPairCard(int seat, const engine::RefVector<engine::BoxedInt>& ids);
    void moveToMyDropCard(int cardId);
    void moveToOtherDropCard(int seat, int cardId);

    const engine::RefVector<Card>& getPairPile(int seat) const;
    const engine::RefVector<Card>& getDropPile(int seat) const;

    std::string getTypeName() const override { return "CardsetThreePair"; }

private:
    CardsetThreePair(int maxCards, TypeCardPlay kind);

    static bool isSeat(int seat) { return seat >= 0 && seat < kSeats; }
    engine::Size cardSize() const;
    engine::Vec2 seatPoint(int seat) const;
    engine::Vec2 pairPosition(int seat, int index) const;
    engine::Vec2 dropPosition(int seat, int index) const;
    // A face-up card of that id for a pile, at rest scale unless it flies in.
    Card* newPileCard(int cardId) const;
    void addToHolder(Card* card, int zOrder, int tag);
    // The hand card leaves for the card holder, keeping its screen position.
    void moveOutOfHand(Card* card, int zOrder, int tag);
    void flyIntoPile(Card* card, const engine::Vec2& target, float seconds, float pulseFrom, bool shadow, float pause);
    // Seats 2 and 4 pile every card on one spot; `delay` later the earlier cards spread to the left.
    void respaceLater(int seat, bool pairPile, float spacing, float delay);
    void respace(int seat, bool pairPile, float spacing);

    TypeCardPlay typeCard;
    engine::Node* cardHolder = nullptr;
    std::array<engine::RefVector<Card>, kSeats> pairPiles;
    std::array<engine::RefVector<Card>, kSeats> dropPiles;
    std::vector<engine::Vec2> seatPoints;
};
