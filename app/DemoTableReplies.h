#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "DemoReplies.h"

// The room commands every card game shares, answered alike for each game's area: the room list,
// a join (a chosen room or play now) that seats the demo player with three computer players, and
// the player's own leave, which takes the player back to the room list.
bool isCardGameRoomRequest(const DravoMessage& request, CommonCommand command);
Replies cardGameRoomListAnswer(const DravoMessage& request);
Replies cardGameJoinAnswer(const DravoMessage& request);
Replies cardGameLeaveAnswer(const DravoMessage& request);
// The room's join request (a chosen room or play now) of the game whose envelope command is `game`.
bool isCardGameJoinRequest(const DravoMessage& request, DravoCommand game);
// One money-in-game update per player after a hand, in the request's game and area: the change and
// the new total of a player who sat down with the demo gold.
Replies cardGameMoneyUpdates(const DravoMessage& request, const std::vector<std::pair<int, int64_t>>& changes);
