/*
 * Tracks rooms joined by invitation in one static list, in the order they were accepted. await
 * adds a room, and its join answer then takes one of three ways: takeAnswer for a controller of
 * the same game, takeForeignAnswer for another game's, dropAnswer when the player is not seated. A
 * foreign answer makes the new controller but leaves the room listed, because that controller's
 * takeAnswer ends the wait.
 */
#include "Controller/NewGameCoreController/InvitedRoomJoin.h"

#include <algorithm>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "games/GameTable.h"

// Oldest first, with each room id at most once, since await removes an earlier entry before
// adding.
std::vector<InvitedRoomJoin::Room> InvitedRoomJoin::s_rooms;

// Accepting a room again moves it to the back: 11, 12, 13 becomes 12, 13, 11. Removing it first
// also keeps a repeat from pushing out another room when the list is full.
void InvitedRoomJoin::await(int gameId, int roomId) {
    forget(roomId);
    if (s_rooms.size() >= kMostAwaitedRooms) {
        engine::Log::format("InvitedRoomJoin: room %d is no longer awaited; too many joins wait",
                            s_rooms.front().roomId);
        s_rooms.erase(s_rooms.begin());
    }
    s_rooms.push_back({gameId, roomId});
}

void InvitedRoomJoin::forgetAll() { s_rooms.clear(); }

void InvitedRoomJoin::forget(int roomId) {
    s_rooms.erase(
        std::remove_if(s_rooms.begin(), s_rooms.end(), [roomId](const Room& room) { return room.roomId == roomId; }),
        s_rooms.end());
}

void InvitedRoomJoin::forgetUpTo(int roomId) {
    const Room* last = awaited(roomId);
    if (last == nullptr) return;
    // The 1 includes the room itself: with 11, 12, 13 awaited and 12 answered, the index is 1, the
    // end is 2, and just 13 remains.
    const auto end = s_rooms.begin() + (last - s_rooms.data()) + 1;
    for (auto room = s_rooms.begin(); room != end; ++room) {
        if (room->roomId != roomId) {
            engine::Log::format("InvitedRoomJoin: room %d, accepted before room %d, is no longer awaited", room->roomId,
                                roomId);
        }
    }
    s_rooms.erase(s_rooms.begin(), end);
}

// False also when the invited game has no row in the table.
bool InvitedRoomJoin::awaits(const NewGameCoreController& controller, int roomId) {
    const Room* room = awaited(roomId);
    const GameRow* game = room != nullptr ? GameTable::find(room->gameId) : nullptr;
    return game != nullptr && game->roomController.runs(&controller);
}

// The pointer leads into s_rooms, so it is good only until the list next changes.
const InvitedRoomJoin::Room* InvitedRoomJoin::awaited(int roomId) {
    auto found =
        std::find_if(s_rooms.rbegin(), s_rooms.rend(), [roomId](const Room& room) { return room.roomId == roomId; });
    return found != s_rooms.rend() ? &*found : nullptr;
}

void InvitedRoomJoin::takeAnswer(NewGameCoreController& controller, int roomId) {
    if (!awaits(controller, roomId)) return;
    // The game id must be read before the next line erases the entry that holds it.
    controller.setGameType(awaited(roomId)->gameId);
    forgetUpTo(roomId);
}

bool InvitedRoomJoin::dropAnswer(int roomId) {
    if (awaited(roomId) == nullptr) return false;
    engine::Log::format("InvitedRoomJoin: the join answer of room %d does not seat the player; no longer awaited",
                        roomId);
    forget(roomId);
    return true;
}

void InvitedRoomJoin::takeForeignAnswer(NewGameCoreController& current, int roomId) {
    const Room* room = awaited(roomId);
    const GameRow* game = room != nullptr ? GameTable::find(room->gameId) : nullptr;
    // hasInstance is asked first so that getInstance is not called when no controller exists. A
    // controller that is no longer the current one makes nothing.
    const bool isCurrent = NewGameCoreController::hasInstance() && NewGameCoreController::getInstance() == &current;
    if (game == nullptr || !isCurrent || !game->hasRooms() || game->roomController.runs(&current)) return;
    // Copied because room points into the list, which may change while controllers are swapped
    // below.
    const int gameId = room->gameId;
    engine::Log::format("InvitedRoomJoin: room %d of game %d joined; its room controller made", roomId, gameId);
    // The current controller goes when the invited one replaces it, in the middle of its own handler.
    engine::RefPtr<NewGameCoreController> replaced;
    replaced.reset(&current);
    NewGameCoreController* invited = game->roomController.create();
    invited->setGameType(gameId);
    invited->setRoomID(roomId);
}
