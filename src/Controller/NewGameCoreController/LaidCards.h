#pragma once

#include <bitset>

// The cards of the one deck (0 to 51) laid on the table this hand, so that a repeated answer lays
// none twice. An id off the deck (a face-down card) is never kept.
class LaidCards {
public:
    static constexpr int kDeckSize = 52;

    // True the first time a card is laid (or for an id off the deck); false (logged) for a repeat.
    bool layOnce(int cardId);
    // A rebuild lays what it lists, whether or not it lay there before.
    void lay(int cardId);
    void clear() { laid_.reset(); }

private:
    static bool onDeck(int cardId) { return cardId >= 0 && cardId < kDeckSize; }

    std::bitset<kDeckSize> laid_;
};
