#pragma once

#include "DemoReplies.h"

// The demo server's slot machine: its data (three gold bet levels and one chip level, each with a
// jackpot), the jackpot poll, and a spin that always wins two lines (five sevens on line 1, three
// cherries on line 3) with no bonus game and no free spin.
Replies slotMachineDataAnswer(const DravoMessage& request);
Replies slotMachineJackpotAnswer(const DravoMessage& request);
Replies slotMachineSpinAnswer(const DravoMessage& request);
