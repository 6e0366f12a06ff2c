#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Controller/MyObj.h"
#include "data.pb.h"

class RoomInfoObj;

// One player of a friend list, a ranking or a friend-action answer.
class FriendInfoObj : public MyObj {
public:
    // From a FriendInfo; one reference, held by the caller. The room always exists: a record
    // without one gives a room whose fields are all zero or false.
    static FriendInfoObj* create(google::protobuf::Message* message);
    ~FriendInfoObj() override;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int value) { userID_ = value; }
    virtual std::string getUserName() const { return userName_; }
    virtual void setUserName(std::string value) { userName_ = std::move(value); }
    virtual int64_t getFreeMoney() const { return freeMoney_; }
    virtual void setFreeMoney(int64_t value) { freeMoney_ = value; }
    virtual RoomInfoObj* getRoomInfoObj() const { return roomInfoObj_; }
    // Takes over the caller's reference and releases the room held before.
    virtual void setRoomInfoObj(RoomInfoObj* room);
    virtual int64_t getLastLoginTime() const { return lastLoginTime_; }
    virtual void setLastLoginTime(int64_t value) { lastLoginTime_ = value; }
    virtual AccountType getAccountType() const { return accountType_; }
    virtual void setAccountType(AccountType value) { accountType_ = value; }
    virtual int getRank() const { return rank_; }
    virtual void setRank(int value) { rank_ = value; }
    virtual std::string getAvatar() const { return avatar_; }
    virtual void setAvatar(std::string value) { avatar_ = std::move(value); }
    virtual int64_t getPaidMoney() const { return paidMoney_; }
    virtual void setPaidMoney(int64_t value) { paidMoney_ = value; }
    virtual bool getIsOnline() const { return isOnline_; }
    virtual void setIsOnline(bool value) { isOnline_ = value; }

protected:
    FriendInfoObj() = default;

private:
    int userID_ = 0;
    std::string userName_;
    int64_t freeMoney_ = 0;
    RoomInfoObj* roomInfoObj_ = nullptr;
    int64_t lastLoginTime_ = 0;
    AccountType accountType_ = FACEBOOK;
    int rank_ = 0;
    std::string avatar_;
    int64_t paidMoney_ = 0;
    bool isOnline_ = false;
};
