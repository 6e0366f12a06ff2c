/*
 * Packs a move's mover, successor and two flags into a counted object and formats them for the
 * move's log line.
 */
#include "Controller/NewGameCoreController/NewCatteController/CatteNextTurnObj.h"

#include "Utils/TextFormat.h"

CatteNextTurnObj* CatteNextTurnObj::create(int currentUserId, int nextUserId, bool isEndTurn, bool isShowCard) {
    auto* turn = new CatteNextTurnObj();
    turn->setCurrentUserID(currentUserId);
    turn->setNextUserID(nextUserId);
    turn->setIsEndTurn(isEndTurn);
    // Stored as an int, so getLogData prints it directly while isEndTurn_ is converted.
    turn->setIsShowCard(isShowCard ? 1 : 0);
    return turn;
}

std::string CatteNextTurnObj::getLogData() const {
    return TextFormat::format("_current_user_id: %d , _next_user_id : %d , _is_end_turn : %d , _is_show_card : %d",
                              {currentUserID_, nextUserID_, isEndTurn_ ? 1 : 0, isShowCard_});
}
