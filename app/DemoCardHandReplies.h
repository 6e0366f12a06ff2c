#pragma once

#include "DemoReplies.h"
#include "DemoSession.h"

// One short hand of each card game but Tiến Lên, dealt as soon as the demo player takes the fourth
// seat and played against the three computer players: the player's move is answered, an opponent
// or two move, and the result comes with every player's money change and new total. The table then
// waits for a next hand that does not come.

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
