#pragma once

#include <cstdint>

#include "data.pb.h"
#include "engine/Ref.h"

// One row of the room list: a bet with its counts of rooms and players.
class RoomObj : public engine::Ref {
public:
    // One reference, held by the caller (the list that keeps the row).
    static RoomObj* create(int roomId, long long money, int totalRoom, int totalUser, MoneyType type);

    // The row's index in its list; the room list stores it as the room to join.
    virtual int getRoomId() const { return roomId_; }
    virtual void setRoomId(int roomId) { roomId_ = roomId; }
    // The bet.
    virtual int64_t getMoney() const { return money_; }
    virtual void setMoney(int64_t money) { money_ = money; }
    virtual int getTotalUser() const { return totalUser_; }
    virtual void setTotalUser(int count) { totalUser_ = count; }
    virtual int getTotalRoom() const { return totalRoom_; }
    virtual void setTotalRoom(int count) { totalRoom_ = count; }
    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType type) { moneyType_ = type; }

protected:
    RoomObj() = default;

private:
    int roomId_ = 0;
    int64_t money_ = 0;
    int totalUser_ = 0;
    int totalRoom_ = 0;
    MoneyType moneyType_ = FREE_MONEY;
};
