#pragma once

#include <cstdint>
#include <vector>

#include "dravo.pb.h"

// What the demo server's scripted answers share: each answer takes the request it answers and
// returns the envelopes sent back, in order.
using Replies = std::vector<DravoMessage>;

constexpr int kDemoUserId = 1;
constexpr const char* kDemoUserName = "demo";
constexpr int64_t kDemoGold = 1000000;
constexpr int kDemoUsersOnline = 1234;
// The one room every card game seats the demo player in, with three computer players.
constexpr int kDemoRoom = 1;
constexpr int kDemoOpponents[] = {2, 3, 4};
constexpr const char* kDemoOpponentNames[] = {"Minh", "Hoa", "Tuấn"};

// The demo player's record as every answer that carries it has it.
void fillDemoPlayer(PlayerInfo* player);
