#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "dravo.pb.h"

// What the demo server's scripted answers share: each answer takes the request it answers and
// returns the envelopes sent back, in order.
using Replies = std::vector<DravoMessage>;

constexpr int kDemoUserId = 1;
constexpr const char* kDemoUserName = "demo";
constexpr int64_t kDemoGold = 1000000;
// The device's second account, a user-name one: its log-in names it and its password.
constexpr int kDemoNameUserId = 5;
constexpr const char* kDemoNameUserName = "lan";
constexpr const char* kDemoNamePassword = "sen-hong";
constexpr int kDemoUsersOnline = 1234;
// The games the lobby lists: Tiến Lên in four kinds, Mậu Binh, Catte, both Cào, Ba Đôi, the slot
// machine and Mini Poker.
constexpr int kDemoGames[] = {7, 6, 8, 9, 10, 11, 12, 13, 17, 14, 16};
// The one room every card game seats the demo player in, with three computer players.
constexpr int kDemoRoom = 1;
constexpr int kDemoOpponents[] = {2, 3, 4};
constexpr const char* kDemoOpponentNames[] = {"Minh", "Hoa", "Tuấn"};

// The demo player's record as every answer that carries it has it.
void fillDemoPlayer(PlayerInfo* player);
// The account a log-in request logs in: the user-name account when it names it, the demo player
// (the guest) otherwise.
int demoAccountOf(const LoginRequest& request);
// Answers are written for the demo player; for the other account every user id and name of the
// demo player's in them becomes that account's.
void addressTo(Replies& replies, int userId);
// Every message nested in `message`, itself included, outermost first.
void forEachNested(google::protobuf::Message* message, const std::function<void(google::protobuf::Message*)>& visit);
