#pragma once

#include "DemoReplies.h"

// The demo server's answers to the lobby's other screens: the feature switches (every screen on, the
// shop in its tabbed form),
// the friend list, the rankings, the profile's results by game, the events, the free-coin tabs,
// the gift code, the log-out and a video ad watched.
Replies gameSettingAnswer(const DravoMessage& request);
Replies friendListAnswer(const DravoMessage& request);
Replies rankingAnswer(const DravoMessage& request);
Replies resultsAnswer(const DravoMessage& request);
Replies eventsAnswer(const DravoMessage& request);
Replies freeCoinTabsAnswer(const DravoMessage& request);
Replies giftCodeAnswer(const DravoMessage& request);
Replies logOutAnswer(const DravoMessage& request);
// The report of a video ad watched to the end is taken; its reward comes with the next total.
Replies videoAdAnswer(const DravoMessage& request);
