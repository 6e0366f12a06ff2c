#pragma once

#include "DemoReplies.h"
#include "DemoSession.h"

// The shop data of the demo server: scratch cards of two networks, two in-app packages and two
// gold packages paid in chips, the three options the shop shows as tabs; and the verdicts.
Replies shopDataAnswer(const DravoMessage& request);
// A verification: cards are accepted and refused in turn (the first accepted); cash-outs, gold
// bought with chips and store receipts are always accepted.
Replies verificationAnswer(const DravoMessage& request, DemoSession& session);
