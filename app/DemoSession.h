#pragma once

#include <cstdint>

// What the demo server remembers between requests, for as long as it runs: the Tài Xỉu rounds
// opened and the player's stakes in the running one, the gold the slot machine and Mini Poker spins
// have paid (the balance it states holds them), the slot spins and bonus picks made, the log-ins and
// card verifications answered, and which of the player's three Cào cards are turned (one bit each).
struct DemoSession {
    int taiXiuRounds = 0;
    int64_t taiXiuStakes[2] = {0, 0};
    int64_t miniGameGoldWon = 0;
    int slotSpins = 0;
    int bonusPicks = 0;
    int logIns = 0;
    int verifications = 0;
    int caoCardsTurned = 0;
};
