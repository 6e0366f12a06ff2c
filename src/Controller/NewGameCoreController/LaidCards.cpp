/*
 * Records laid cards in a bitset, checking an id's range first because test and set throw
 * std::out_of_range beyond the last bit, where -1 cast to size_t would land.
 */
#include "Controller/NewGameCoreController/LaidCards.h"

#include <cstddef>

#include "engine/Log.h"

bool LaidCards::layOnce(int cardId) {
    if (!onDeck(cardId)) return true;
    const auto card = static_cast<size_t>(cardId);
    if (laid_.test(card)) {
        engine::Log::format("LaidCards: card %d is laid already this hand; the repeat lays nothing", cardId);
        return false;
    }
    laid_.set(card);
    return true;
}

void LaidCards::lay(int cardId) {
    if (onDeck(cardId)) laid_.set(static_cast<size_t>(cardId));
}
