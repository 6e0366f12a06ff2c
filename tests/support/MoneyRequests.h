#pragma once

#include "dravo.pb.h"

// What a request means for the player's money, for the random-play checks: the name of one that
// spends or claims money (a stake, a spin, a pick, a purchase, a reward), or null; and whether one
// spends it, a card played at a table included.
const char* moneyRequestName(const DravoMessage& request);
bool spendsMoney(const DravoMessage& request);
