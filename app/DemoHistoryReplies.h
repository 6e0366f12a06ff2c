#pragma once

#include "DemoReplies.h"

// The histories the mini-games' history buttons ask for: the slot machine's and Mini Poker's spins,
// the player's Tài Xỉu stakes and the Tài Xỉu rounds of the charts, a few rows each.
Replies slotMachineHistoryAnswer(const DravoMessage& request);
Replies miniPokerHistoryAnswer(const DravoMessage& request);
Replies taiXiuHistoryAnswer(const DravoMessage& request);
Replies taiXiuChartAnswer(const DravoMessage& request);
