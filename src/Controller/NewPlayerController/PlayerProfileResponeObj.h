#pragma once

#include "Controller/MyObj.h"

class PlayerInfoObj;

// A player's record from a profile or money answer.
class PlayerProfileResponeObj : public MyObj {
public:
    // From a PlayerProfileResponse; one reference, held by the caller. The record always exists:
    // an answer without one gives user id 0 and both balances 0.
    static PlayerProfileResponeObj* create(google::protobuf::Message* message);
    ~PlayerProfileResponeObj() override;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual PlayerInfoObj* getPlayerInfoObj() const { return playerInfoObj_; }
    // Takes over the caller's reference and releases the record held before.
    virtual void setPlayerInfoObj(PlayerInfoObj* player);

protected:
    PlayerProfileResponeObj() = default;

private:
    PlayerInfoObj* playerInfoObj_ = nullptr;
};
