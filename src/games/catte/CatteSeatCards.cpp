/*
 * Sends each card operation to the view that owns the seat: seat 0 goes to the player's own card
 * set, any other seat to the opponent's view passed in. It keeps no state, so the caller looks up
 * the view for each call, and a null view for another seat means nothing happens. For seat 0 the
 * opponent argument is not read.
 */
#include "games/catte/CatteSeatCards.h"

#include "engine/Log.h"
#include "games/Card.h"
#include "games/catte/CardsetCattle.h"
#include "games/catte/CardsetOfUserCatte.h"

void CatteSeatCards::showAllCard(int seat, CardsetCattle* own, CardsetOfUserCatte* opponent, int cardId,
                                 bool isWinner) {
    engine::Log::format("showAllCardAtSeat , seat : %d , card_id : %d , is_win : %d", seat, cardId, isWinner ? 1 : 0);
    if (seat == 0) {
        own->showAllCard(cardId, isWinner);
    } else if (opponent != nullptr) {
        opponent->showAllCard(cardId, isWinner);
    }
}

void CatteSeatCards::showGucTung(int seat, CardsetCattle* own, CardsetOfUserCatte* opponent) {
    if (seat == 0) {
        // The own set has no single call for this, so its card children are darkened one by one
        // before the badge goes on; children that are not cards are passed over.
        for (engine::Node* child : own->getChildren()) {
            if (auto* card = dynamic_cast<Card*>(child)) card->setShadow(true);
        }
        own->setStatus(kCatteCard_GucTung);
    } else if (opponent != nullptr) {
        opponent->showGucTung();
    }
}

void CatteSeatCards::setStatus(int seat, CardsetCattle* own, CardsetOfUserCatte* opponent, CatteCardType status) {
    if (seat == 0) {
        own->setStatus(status);
    } else if (opponent != nullptr) {
        opponent->setStatus(status);
    }
}

void CatteSeatCards::turnOffEffectDisplayCard(int seat, CardsetCattle* own, CardsetOfUserCatte* opponent, bool off) {
    if (seat == 0) {
        own->turnOff_Effect_DispalyCard(off);
    } else if (opponent != nullptr) {
        opponent->turnOff_Effect_DispalyCard(off);
    }
}

void CatteSeatCards::addListCard(int seat, CardsetCattle* own, CardsetOfUserCatte* opponent,
                                 const engine::RefVector<engine::BoxedInt>& ids) {
    if (ids.empty()) return;
    if (seat == 0) {
        own->addListCard(ids);
    } else if (opponent != nullptr) {
        opponent->addListCard(ids);
    }
}
