#pragma once

#include "DemoReplies.h"

// The shop data of the demo server: scratch cards of two networks, two in-app packages and two
// gold packages paid in chips, the three options the shop shows as tabs.
Replies shopDataAnswer(const DravoMessage& request);
