#pragma once

#include "engine/BoxedInt.h"
#include "engine/RefVector.h"
#include "games/catte/CatteCardType.h"

class CardsetCattle;
class CardsetOfUserCatte;

// The per-seat card operations of the tables whose seat 0 is the player's own card set and whose
// other seats each show an opponent's view (Catte and Ba Đôi). `opponent` is the seat's view,
// null when the seat has none: the operation then does nothing.
class CatteSeatCards {
public:
    static void showAllCard(int seat, CardsetCattle* own, CardsetOfUserCatte* opponent, int cardId, bool isWinner);
    static void showGucTung(int seat, CardsetCattle* own, CardsetOfUserCatte* opponent);
    static void setStatus(int seat, CardsetCattle* own, CardsetOfUserCatte* opponent, CatteCardType status);
    static void turnOffEffectDisplayCard(int seat, CardsetCattle* own, CardsetOfUserCatte* opponent, bool off);
    static void addListCard(int seat, CardsetCattle* own, CardsetOfUserCatte* opponent,
                            const engine::RefVector<engine::BoxedInt>& ids);
};
