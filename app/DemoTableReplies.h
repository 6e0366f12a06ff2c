#pragma once

#include "DemoReplies.h"

// The room commands every card game shares, answered alike for each game's area: the room list,
// a join (a chosen room or play now) that seats the demo player with three computer players, and
// the player's own leave, which takes the player back to the room list.
bool isCardGameRoomRequest(const DravoMessage& request, CommonCommand command);
Replies cardGameRoomListAnswer(const DravoMessage& request);
Replies cardGameJoinAnswer(const DravoMessage& request);
Replies cardGameLeaveAnswer(const DravoMessage& request);
