#pragma once

#include <array>

#include "engine/BoxedInt.h"
#include "engine/RefVector.h"

// Where each card of the deck lies this hand: in no pile (the deck or a player's hand), on a
// player's drop pile (played or drawn) or on a pair pile. A repeated answer moves a card that lies
// already where it would put it, or that has moved on since: the record refuses that move (logged),
// and the answer changes nothing. Ids off the deck (a face-down card) are never kept.
class ThreePairCardRecord {
public:
    static constexpr int kDeckSize = 52;

    void clear() { piles_.fill(Pile::None); }
    // A deal or rebuild lays what it lists, wherever the record had it.
    void layOnDropPile(const engine::RefVector<engine::BoxedInt>& ids);
    void layOnPairPile(const engine::RefVector<engine::BoxedInt>& ids);
    // A play or draw: the card goes onto a drop pile from no pile.
    bool drop(int cardId);
    // A pair or an eat: the board card goes onto the pair pile from a drop pile or from no pile (one
    // never laid is made), the hand card from no pile.
    bool pair(int boardCardId, int handCardId);

private:
    enum class Pile { None, Drop, Pair };

    static bool onDeck(int cardId) { return cardId >= 0 && cardId < kDeckSize; }
    Pile pileOf(int cardId) const;
    void lay(int cardId, Pile pile);

    std::array<Pile, kDeckSize> piles_{};
};
