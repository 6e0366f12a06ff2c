#pragma once

#include <string>
#include <utility>

#include "Controller/MyObj.h"

class RoomInfoObj;

// An invitation from another player to a table room.
class InviteGameObj : public MyObj {
public:
    // From an InvitePlayGameResponse; one reference, held by the caller. The room always exists.
    static InviteGameObj* create(google::protobuf::Message* message);
    ~InviteGameObj() override;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual std::string getFriendName() const { return friendName_; }
    virtual void setFriendName(std::string value) { friendName_ = std::move(value); }
    virtual RoomInfoObj* getRoomInfoObj() const { return roomInfoObj_; }
    // Takes over the caller's reference and releases the room held before.
    virtual void setRoomInfoObj(RoomInfoObj* room);

protected:
    InviteGameObj() = default;

private:
    std::string friendName_;
    RoomInfoObj* roomInfoObj_ = nullptr;
};
