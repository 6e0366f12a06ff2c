#pragma once

#include "Controller/MyObj.h"
#include "engine/RefPtr.h"

class PlayerInfoObj;

// A player who has just sat down at the table.
class PlayerJoinRoomObj : public MyObj {
public:
    // From a PlayerJoinRoomResponse; one reference, held by the caller.
    static PlayerJoinRoomObj* create(google::protobuf::Message* message);
    ~PlayerJoinRoomObj() override;

    virtual PlayerInfoObj* getPlayerInfoObj() const { return playerInfoObj_; }
    // Retains `player` and releases the one held before.
    virtual void setPlayerInfoObj(PlayerInfoObj* player);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    PlayerJoinRoomObj() = default;

private:
    engine::RefPtr<PlayerInfoObj> playerInfoObj_;
};
