#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewPlayerController/FriendInfoObj.h"
#include "engine/RefVector.h"

// The player's friends, in the order the server sent them.
class FriendListObj : public MyObj {
public:
    // From a FriendListMessage; one reference, held by the caller.
    static FriendListObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual bool getIsOnline() const { return isOnline_; }
    virtual void setIsOnline(bool value) { isOnline_ = value; }
    virtual engine::RefVector<FriendInfoObj> getListFriendInfoObj() const { return friends_; }
    virtual void setListFriendInfoObj(const engine::RefVector<FriendInfoObj>& list) { friends_ = list; }

protected:
    FriendListObj() = default;

private:
    bool isOnline_ = false;
    engine::RefVector<FriendInfoObj> friends_;
};
