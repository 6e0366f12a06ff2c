#pragma once

#include "Controller/MyObj.h"

class FriendInfoObj;

// The outcome of adding (action 0) or removing (any other action) a friend.
class FriendActionResponeObj : public MyObj {
public:
    // From a FriendActionResponse; one reference, held by the caller. The friend always exists: an
    // answer without one gives user id 0 and an empty name.
    static FriendActionResponeObj* create(google::protobuf::Message* message);
    ~FriendActionResponeObj() override;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual int getActionType() const { return actionType_; }
    virtual void setActionType(int value) { actionType_ = value; }
    virtual int getFriendID() const { return friendID_; }
    virtual void setFriendID(int value) { friendID_ = value; }
    // Whether the answer names its friend; the friend id is 0 when it does not, and 0 is an id too.
    bool getNamesFriend() const { return namesFriend_; }
    virtual bool getIsSuccess() const { return isSuccess_; }
    virtual void setIsSuccess(bool value) { isSuccess_ = value; }
    virtual FriendInfoObj* getFriendInfo() const { return friendInfo_; }
    // Takes over the caller's reference and releases the friend held before.
    virtual void setFriendInfo(FriendInfoObj* player);

protected:
    FriendActionResponeObj() = default;

private:
    int actionType_ = 0;
    int friendID_ = 0;
    bool namesFriend_ = false;
    bool isSuccess_ = false;
    FriendInfoObj* friendInfo_ = nullptr;
};
