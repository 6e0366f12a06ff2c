#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dravo.pb.h"

// Encoded envelopes as the server sends them (without the count prefix, the way the host hands
// them to the client).
class ServerMessages {
public:
    // `area` in the envelope field of its class, under `msgType` (which may differ from the
    // area's usual type, to test dispatch).
    static std::string envelope(int msgType, const google::protobuf::Message& area);
    // An envelope with msgType alone (the ping answer, or an area type without its message).
    static std::string typeOnly(int msgType);
    static std::string encode(const DravoMessage& envelope);

    // A message of `type` with every required field, at every level, set to its default.
    static std::unique_ptr<google::protobuf::Message> complete(const google::protobuf::Descriptor* type);
    static CaoMessage cao(CaoCommand command, int roomId);
    // A room list of `bets` stakes of `type`: stake i is (i + 1) x betStep, with i rooms holding 2i
    // players.
    static TLMessage roomList(MoneyType type, int bets, int64_t betStep);
    // Minh's invitation to room `roomId` of `game`, four seats with two taken, at `bet` of `type`.
    static PlayerMessage invitation(int game, int roomId, MoneyType type, int64_t bet);
    // The join answer of Catte room `roomId` with four seats, listing `userId` ("Lan") at position 0.
    static CatteMessage catteJoin(int roomId, int userId);
    // The money update outside a game: the change of `type` and the total it states.
    static SystemMessage moneyUpdate(MoneyType type, int64_t total, int64_t change);
};
