/*
 * Declares a reference-counted value object for one table room, filled from a RoomInfo and then
 * read through getters. The setters store what they are given without checking it, and parse uses
 * the same setters, so a subclass that overrides one also sees the values coming from the message.
 */
#pragma once

#include <cstdint>

#include "Controller/MyObj.h"
#include "data.pb.h"

// One table room: the room of a friend or of an invitation.
class RoomInfoObj : public MyObj {
public:
    // From a RoomInfo; one reference, held by the caller.
    static RoomInfoObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual int getRoomID() const { return roomID_; }
    virtual void setRoomID(int value) { roomID_ = value; }
    virtual int getMaxPlayer() const { return maxPlayer_; }
    virtual void setMaxPlayer(int value) { maxPlayer_ = value; }
    virtual int getCurPlayer() const { return curPlayer_; }
    virtual void setCurPlayer(int value) { curPlayer_ = value; }
    virtual bool getIsPlaying() const { return isPlaying_; }
    virtual void setIsPlaying(bool value) { isPlaying_ = value; }
    virtual bool getIsPassword() const { return isPassword_; }
    virtual void setIsPassword(bool value) { isPassword_ = value; }
    // Held in 64 bits, unlike the int ids and counts, so a large amount is not cut on its way from
    // setter to getter.
    virtual int64_t getMoney() const { return money_; }
    virtual void setMoney(int64_t value) { money_ = value; }
    virtual int getGameID() const { return gameID_; }
    virtual void setGameID(int value) { gameID_ = value; }
    virtual int getTimeOut() const { return timeOut_; }
    virtual void setTimeOut(int value) { timeOut_ = value; }
    // Stored apart from the room id; setting one leaves the other as it was.
    virtual int getId_Display() const { return idDisplay_; }
    virtual void setId_Display(int value) { idDisplay_ = value; }
    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType value) { moneyType_ = value; }

protected:
    // Protected, so outside code obtains a room through create, while subclasses can still be
    // built.
    RoomInfoObj() = default;

private:
    int roomID_ = 0;
    int maxPlayer_ = 0;
    int curPlayer_ = 0;
    bool isPlaying_ = false;
    bool isPassword_ = false;
    int64_t money_ = 0;
    int gameID_ = 0;
    int timeOut_ = 0;
    int idDisplay_ = 0;
    // With the zeros above, this is what a room reads as when parse rejects its message: id 0,
    // money 0, FREE_MONEY.
    MoneyType moneyType_ = FREE_MONEY;
};
