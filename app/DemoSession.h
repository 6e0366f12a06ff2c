#pragma once

#include <cstdint>

#include "DemoLedger.h"

// What the demo server remembers between requests, for as long as it runs: the account logged in,
// the balances and verified receipts, the Tài Xỉu rounds opened and the player's stakes in the running one, the slot
// spins and bonus picks made and the money type of the bonus game, the log-ins and card
// verifications answered, and which of the player's three Cào cards are turned (one bit each).
struct DemoSession {
    DemoLedger ledger;
    // The account the last log-in logged in.
    int userId = kDemoUserId;
    int taiXiuRounds = 0;
    int64_t taiXiuStakes[2] = {0, 0};
    int slotSpins = 0;
    int bonusPicks = 0;
    MoneyType bonusMoneyType = FREE_MONEY;
    int logIns = 0;
    int verifications = 0;
    int caoCardsTurned = 0;
};
