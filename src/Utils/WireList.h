#pragma once

#include <cstddef>
#include <string>

#include "engine/Log.h"

// Reads a list whose length the server decides only up to a bound no real room, ranking or screen
// reaches, so a damaged or hostile list costs the engine thread no more than a full screen would.
// Every such bound is named here with the reason for its value.
class WireList {
public:
    // Everyone a room can hold, players and watchers together; also bounds a stop's entries.
    static constexpr int kRoomPeople = 64;
    // A whole deck: no hand, pile or board holds more.
    static constexpr int kDeckCards = 52;
    // A game offers a dozen or two stakes; a hundred rows of three bets is more than anyone scrolls.
    static constexpr int kRoomListBets = 300;
    // A ranking shows its top hundred; the player's own entry comes after these and is always kept.
    static constexpr int kRankingRows = 200;
    // A friend list a player can still scroll through, far above any real one.
    static constexpr int kFriends = 500;
    // The shop shows a few dozen packages across all its tabs.
    static constexpr int kPackages = 100;
    // A history panel (Tài Xỉu, slot machine, Mini Poker) shows the latest rounds a player can
    // scroll back through.
    static constexpr int kBetHistory = 100;
    // The chat box keeps this tail of lines; a new line past it drops the oldest.
    static constexpr int kChatLines = 100;
    // A chart's grid holds 21 × 6 rounds; a bit more fills every kind of chart.
    static constexpr int kChartRounds = 200;
    // The strip of recent results shows a few dozen markers.
    static constexpr int kRecentResults = 100;
    // A Tài Xỉu round rolls three dice.
    static constexpr int kDice = 3;
    // One own bet per Tài Xỉu side: Tài, then Xỉu.
    static constexpr int kTaiXiuSides = 2;
    // The events menu shows a handful of events; fifty is more than a season ever runs.
    static constexpr int kEvents = 50;
    // Three kinds of free-coin tab exist; the menu has room for a few more.
    static constexpr int kFreeCoinTabs = 16;
    // About ten games exist; ten lobby pages of six icons.
    static constexpr int kGameIds = 60;
    // One set of results per game, as many as the game list may hold.
    static constexpr int kGameResults = kGameIds;
    // The daily reward's row of days: a week, a month at most.
    static constexpr int kRewardDays = 31;
    // The free avatars a picker can show.
    static constexpr int kAvatars = 100;
    // A mini-game offers a handful of stakes for each money type.
    static constexpr int kStakeLevels = 50;
    // A pay table lists the ten or so winning hands.
    static constexpr int kPayTableRows = 32;
    // The help pages a mini-game shows, one picture each.
    static constexpr int kHelpPages = 20;
    // A reel's strip of symbols; a strip of more than this is no strip the reels turn.
    static constexpr int kStripSymbols = 64;

    // The slot machine and Mini Poker.
    // The five reels: a spin's stops, Mini Poker's dealt cards and the cards that make its hand.
    static constexpr int kReels = 5;
    // The pay lines the slot machine has; a spin wins on a line once, so no more winning lines or
    // line wins.
    static constexpr int kPayLines = 25;
    // The paid spin and the free spins it won; a real run gives a few dozen.
    static constexpr int kResultSpins = 100;
    // The bonus game's twelve fruits, one symbol each.
    static constexpr int kBonusFruits = 12;
    // How many entries the one log line of a list shows.
    static constexpr int kLoggedEntries = 8;

    // Logs `list` on one line: its size and its first entries, so a long list costs one line.
    template <class List>
    static void logHead(const char* name, const List& list) {
        std::string head;
        int shown = 0;
        for (const auto& entry : list) {
            if (shown == kLoggedEntries) {
                head += " ...";
                break;
            }
            head += (shown++ == 0 ? "" : ", ") + std::to_string(static_cast<long long>(entry));
        }
        engine::Log::format("%s size : %zu [%s]", name, static_cast<size_t>(list.size()), head.c_str());
    }

    // How many of `size` entries to read: all of them up to `bound`; the rest are logged under
    // `what` and left unread.
    static int kept(int size, int bound, const char* what);
    // Where the newest `bound` of `size` entries begin, for a list that keeps its tail; the older
    // ones are logged under `what` and left unread.
    static int tailStart(int size, int bound, const char* what);
};
