#pragma once

#include "DemoReplies.h"
#include "DemoSession.h"

// The demo server's slot machine: its data (three gold bet levels and one chip level, each with a
// jackpot), the jackpot poll, and a spin that takes its bet on every line played and always wins two lines (five sevens
// on line 1, three cherries on line 3) with no free spin; every third spin, from the second on, also opens the bonus
// game, whose first two boxes open and whose third holds the bomb, and whose gift ends it. The answers state no
// balance: the client counts the bet and the wins itself.
Replies slotMachineDataAnswer(const DravoMessage& request);
Replies slotMachineJackpotAnswer(const DravoMessage& request);
Replies slotMachineSpinAnswer(const DravoMessage& request, DemoSession& session);
Replies slotMachineBoxAnswer(const DravoMessage& request, DemoSession& session);
Replies slotMachineGiftAnswer(const DravoMessage& request, DemoSession& session);
