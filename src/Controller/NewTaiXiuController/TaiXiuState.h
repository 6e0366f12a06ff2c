#pragma once

// The stage of a round as the server reports it (field `stage` of the round data).
enum TaiXiuState {
    kTaiXiuState_Betting = 0,
    kTaiXiuState_Result = 1,
    kTaiXiuState_WaitingNextRound = 2,
};
