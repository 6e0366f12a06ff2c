/*
 * Keeps one pile per deck card and judges moves against it. The lay methods overwrite without
 * asking, while drop and pair test first and write only when the whole move is accepted.
 */
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairCardRecord.h"

#include <cstddef>

#include "engine/Log.h"

ThreePairCardRecord::Pile ThreePairCardRecord::pileOf(int cardId) const {
    return onDeck(cardId) ? piles_[static_cast<size_t>(cardId)] : Pile::None;
}

void ThreePairCardRecord::lay(int cardId, Pile pile) {
    if (onDeck(cardId)) piles_[static_cast<size_t>(cardId)] = pile;
}

void ThreePairCardRecord::layOnDropPile(const engine::RefVector<engine::BoxedInt>& ids) {
    for (const engine::BoxedInt* id : ids) lay(id->getValue(), Pile::Drop);
}

void ThreePairCardRecord::layOnPairPile(const engine::RefVector<engine::BoxedInt>& ids) {
    for (const engine::BoxedInt* id : ids) lay(id->getValue(), Pile::Pair);
}

bool ThreePairCardRecord::drop(int cardId) {
    // An id off the deck reads as None and lay ignores it, so such a drop is accepted each time.
    if (pileOf(cardId) != Pile::None) {
        engine::Log::format("ThreePairCardRecord: card %d lies on a pile already; the repeat moves nothing", cardId);
        return false;
    }
    lay(cardId, Pile::Drop);
    return true;
}

bool ThreePairCardRecord::pair(int boardCardId, int handCardId) {
    // Both cards are tested before either is laid, so a refusal cannot leave half a pair recorded.
    if (pileOf(boardCardId) == Pile::Pair || pileOf(handCardId) != Pile::None) {
        engine::Log::format(
            "ThreePairCardRecord: the pair of cards %d and %d is laid already; the repeat moves nothing", boardCardId,
            handCardId);
        return false;
    }
    lay(boardCardId, Pile::Pair);
    lay(handCardId, Pile::Pair);
    return true;
}
