#pragma once

#include <cstdint>
#include <map>

#include "dravo.pb.h"

// The balances an envelope states as a player's total, by money type: the player's record (the
// log-in, the balance answer, a table's player list), a verdict's new balance, a Tài Xỉu stake's
// and a Mini Poker result's balance, and a table's money update.
std::map<MoneyType, int64_t> totalsStatedFor(const DravoMessage& envelope, int userId);
// Whether it states any player's total.
bool statesATotal(const DravoMessage& envelope);
