#pragma once

#include "DemoReplies.h"

// The chat boxes (the Tài Xỉu window's and the tables'): opening one brings a short history, a line
// sent comes back as the player's own, and closing one is confirmed.
Replies chatOpenAnswer(const DravoMessage& request);
Replies chatLineAnswer(const DravoMessage& request);
Replies chatCloseAnswer(const DravoMessage& request);
