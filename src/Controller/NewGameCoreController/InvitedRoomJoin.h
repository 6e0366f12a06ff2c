#pragma once

#include <cstddef>
#include <vector>

class NewGameCoreController;

// The rooms accepted invitations asked to join. The current room controller stays the current one,
// with its own room, until such a room's join answer comes: a table goes on for the room the player
// sits in while the join waits, and a refused or unanswered join leaves every controller as it was.
// Joins keep the player's order, whatever their games: once a room's join seats him, no invitation
// accepted before it waits any more, so its late join seats him nowhere. Otherwise a room stays
// awaited until its own join answer, a log-out or a lost connection, whatever the player asks for
// meanwhile, since the server may still seat him there; the answer of another game's room makes that
// game's controller only then. Engine's thread only.
class InvitedRoomJoin {
public:
    // Far above the invitations a player accepts before the server answers one; beyond it the oldest
    // is forgotten (logged), so no list grows without end.
    static constexpr size_t kMostAwaitedRooms = 8;

    static void await(int gameId, int roomId);
    // `roomId` is awaited by an invitation of a game `controller` plays.
    static bool awaits(const NewGameCoreController& controller, int roomId);
    // A log-out or a lost connection: no room is awaited any more.
    static void forgetAll();
    // A join answer for `roomId` seating the player reached `controller`: when it is an awaited room
    // of the controller's game, the controller takes the invited game id (a Tiến Lên or Cào variant
    // of its class) and neither that room nor any accepted before it is awaited any more.
    static void takeAnswer(NewGameCoreController& controller, int roomId);
    // A join answer for `roomId` in another game's area reached `current`, the current room
    // controller, and seats the player: when it is an awaited room, the invited game's controller is
    // made current with that room. It is a listener from then on and hears the same answer later in
    // this delivery pass.
    static void takeForeignAnswer(NewGameCoreController& current, int roomId);
    // A join answer for `roomId` that does not seat the player changes no controller: that room is no
    // longer awaited. True when it was (logged).
    static bool dropAnswer(int roomId);

private:
    struct Room {
        int gameId;
        int roomId;
    };
    // The latest awaited room of that id; null when none.
    static const Room* awaited(int roomId);
    static void forget(int roomId);
    // That room and every one accepted before it.
    static void forgetUpTo(int roomId);

    static std::vector<Room> s_rooms;
};
