#pragma once

class NewGameCoreController;

// The room an accepted invitation asked to join. The current room controller stays the current one,
// with its own room, until that room's join answer comes: a table goes on for the room the player
// sits in while the join waits, and a refused or unanswered join leaves every controller as it was.
// The answer of another game's room makes that game's controller only then. Engine's thread only.
class InvitedRoomJoin {
public:
    static void await(int gameId, int roomId);
    // Any other join the player asks for, a change of room controller or a log-out.
    static void forget();
    // A join answer for `roomId` reached `controller`: when it is the awaited room and the controller
    // plays that game, the controller takes the invited game id (a Tiến Lên or Cào variant of its
    // class) and the room is no longer awaited.
    static void takeAnswer(NewGameCoreController& controller, int roomId);
    // A join answer for `roomId` in another game's area reached `current`, the current room
    // controller: when it is the awaited room, the invited game's controller is made current with
    // that room. It is a listener from then on and hears the same answer later in this delivery pass.
    static void takeForeignAnswer(NewGameCoreController& current, int roomId);

private:
    static bool awaits(int roomId);

    static int s_gameId;
    static int s_roomId;
    static bool s_awaited;
};
