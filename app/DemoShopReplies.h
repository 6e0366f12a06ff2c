#pragma once

#include "DemoReplies.h"
#include "DemoSession.h"

// The shop data of the demo server: scratch cards of two networks, two in-app packages and two
// gold packages paid in chips, the three options the shop shows as tabs; and the verdicts.
Replies shopDataAnswer(const DravoMessage& request);
// A verification: cards are accepted and refused in turn (the first accepted); cash-outs and gold
// bought with chips are always accepted, and a store receipt the first time it comes (then refused
// as used). Each accepted one credits the balance and states it.
Replies verificationAnswer(const DravoMessage& request, DemoSession& session);
