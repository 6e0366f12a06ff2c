#pragma once

#include "Controller/MyObj.h"

// Whether a player seen at a table is the local player's friend, as the server answered.
class CheckFriendObj : public MyObj {
public:
    // From a CheckFriendMsg; one reference, held by the caller.
    static CheckFriendObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    int getFriendID() const { return friendID_; }
    bool getIsFriend() const { return isFriend_; }

protected:
    CheckFriendObj() = default;

private:
    int friendID_ = 0;
    bool isFriend_ = false;
};
