#pragma once

#include "DemoReplies.h"
#include "DemoSession.h"

// One short hand of each card game, dealt as soon as the demo player takes the fourth
// seat and played against the three computer players: the player's move is answered, an opponent
// or two move, and the result comes with every player's money change and new total. The table then
// waits for a next hand that does not come.

// The four Tiến Lên games, answered under the request's own envelope command.
bool isTienLenJoinRequest(const DravoMessage& request);
bool isTienLenPlay(const DravoMessage& request);
bool isTienLenPass(const DravoMessage& request);
Replies tienLenJoinAnswer(const DravoMessage& request);
Replies tienLenPlayAnswer(const DravoMessage& request);
Replies tienLenPassAnswer(const DravoMessage& request);

bool isMauBinhJoinRequest(const DravoMessage& request);
bool isMauBinhArrangementCheck(const DravoMessage& request);
bool isMauBinhArrangement(const DravoMessage& request);
Replies mauBinhJoinAnswer(const DravoMessage& request);
Replies mauBinhCheckAnswer(const DravoMessage& request);
Replies mauBinhArrangementAnswer(const DravoMessage& request);

// Both Cào games, answered under the request's own envelope command.
bool isCaoJoinRequest(const DravoMessage& request);
bool isCaoCardTurn(const DravoMessage& request);
Replies caoJoinAnswer(const DravoMessage& request, DemoSession& session);
Replies caoCardTurnAnswer(const DravoMessage& request, DemoSession& session);

bool isCatteJoinRequest(const DravoMessage& request);
bool isCattePlay(const DravoMessage& request);
Replies catteJoinAnswer(const DravoMessage& request);
Replies cattePlayAnswer(const DravoMessage& request);

bool isThreePairJoinRequest(const DravoMessage& request);
bool isThreePairPlay(const DravoMessage& request);
bool isThreePairDraw(const DravoMessage& request);
Replies threePairJoinAnswer(const DravoMessage& request);
Replies threePairPlayAnswer(const DravoMessage& request);
Replies threePairDrawAnswer(const DravoMessage& request);
