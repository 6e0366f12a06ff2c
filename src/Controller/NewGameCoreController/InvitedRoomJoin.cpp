#include "Controller/NewGameCoreController/InvitedRoomJoin.h"

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "games/GameTable.h"

int InvitedRoomJoin::s_gameId = 0;
int InvitedRoomJoin::s_roomId = -1;
bool InvitedRoomJoin::s_awaited = false;

void InvitedRoomJoin::await(int gameId, int roomId) {
    s_gameId = gameId;
    s_roomId = roomId;
    s_awaited = true;
}

void InvitedRoomJoin::forget() { s_awaited = false; }

bool InvitedRoomJoin::awaits(int roomId) { return s_awaited && roomId == s_roomId; }

void InvitedRoomJoin::takeAnswer(NewGameCoreController& controller, int roomId) {
    const GameRow* game = GameTable::find(s_gameId);
    if (!awaits(roomId) || game == nullptr || !game->roomController.runs(&controller)) return;
    controller.setGameType(s_gameId);
    forget();
}

void InvitedRoomJoin::takeForeignAnswer(NewGameCoreController& current, int roomId) {
    const GameRow* game = GameTable::find(s_gameId);
    const bool isCurrent = NewGameCoreController::hasInstance() && NewGameCoreController::getInstance() == &current;
    if (!awaits(roomId) || !isCurrent || game == nullptr || !game->hasRooms() || game->roomController.runs(&current)) {
        return;
    }
    engine::Log::format("InvitedRoomJoin: room %d of game %d joined; its room controller made", roomId, s_gameId);
    // The current controller goes when the invited one replaces it, in the middle of its own handler.
    engine::RefPtr<NewGameCoreController> replaced;
    replaced.reset(&current);
    const int gameId = s_gameId;
    NewGameCoreController* invited = game->roomController.create();
    invited->setGameType(gameId);
    invited->setRoomID(roomId);
}
