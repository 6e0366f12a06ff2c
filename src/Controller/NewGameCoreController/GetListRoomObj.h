/*
 * Carries a room list from a message to its readers: create builds the object from the message,
 * parse is the override that reads it, and the accessors hand out or replace whole lists. Getters
 * return the vector by value, but its elements are pointers to shared objects, so a row reached
 * through a returned list is the same RoomObj the model holds.
 */
#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/RoomObj.h"
#include "data.pb.h"
#include "engine/BoxedInt.h"
#include "engine/RefVector.h"

// The room list of one money type: one row per bet.
class GetListRoomObj : public MyObj {
public:
    // From a GetListRoomMessage; one reference, held by the caller.
    static GetListRoomObj* create(google::protobuf::Message* message);

    virtual engine::RefVector<engine::BoxedInt> getListBetValue() const { return listBetValue_; }
    virtual void setListBetValue(const engine::RefVector<engine::BoxedInt>& bets) { listBetValue_ = bets; }
    // Stays empty: the counts go into the rows.
    virtual engine::RefVector<engine::BoxedInt> getListUserInRoom() const { return listUserInRoom_; }
    virtual void setListUserInRoom(const engine::RefVector<engine::BoxedInt>& counts) { listUserInRoom_ = counts; }
    virtual engine::RefVector<engine::BoxedInt> getListTotalRoom() const { return listTotalRoom_; }
    virtual void setListTotalRoom(const engine::RefVector<engine::BoxedInt>& counts) { listTotalRoom_ = counts; }
    virtual engine::RefVector<RoomObj> getListRoomObj() const { return listRoomObj_; }
    // Replaces the whole list; rows held before are not merged with the new ones.
    virtual void setListRoomObj(const engine::RefVector<RoomObj>& rooms) { listRoomObj_ = rooms; }
    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType type) { moneyType_ = type; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    // Protected, so code outside the class and its subclasses gets an instance through create.
    GetListRoomObj() = default;

private:
    engine::RefVector<engine::BoxedInt> listBetValue_;
    engine::RefVector<engine::BoxedInt> listUserInRoom_;
    engine::RefVector<engine::BoxedInt> listTotalRoom_;
    engine::RefVector<RoomObj> listRoomObj_;
    // Reads FREE_MONEY until a type is set, so the value alone does not tell an unfilled object
    // from a free-money list.
    MoneyType moneyType_ = FREE_MONEY;
};
