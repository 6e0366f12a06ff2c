#pragma once

#include "DemoReplies.h"
#include "DemoSession.h"

// The demo server's Tài Xỉu stakes and Mini Poker. A stake is taken whole from the balance and
// answered with the player's own stakes of the round so far and the new balance; Mini Poker has one gold pay table of
// two bet levels and deals the same two pairs on every spin.
Replies taiXiuStakeAnswer(const DravoMessage& request, DemoSession& session);
Replies miniPokerDataAnswer(const DravoMessage& request);
Replies miniPokerJackpotAnswer(const DravoMessage& request);
Replies miniPokerSpinAnswer(const DravoMessage& request, DemoSession& session);
