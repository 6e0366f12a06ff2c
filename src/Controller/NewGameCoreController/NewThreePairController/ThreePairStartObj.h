#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"

// A new hand: who moves first, the local player's dealt cards (singles followed by pairs), every
// other player's dealt record and the hand's log id.
class ThreePairStartObj : public MyObj {
public:
    // From a TPStartMessage; one reference, held by the caller.
    static ThreePairStartObj* create(google::protobuf::Message* message);

    virtual int getUserIdMoveFirst() const { return userIdMoveFirst_; }
    virtual void setUserIdMoveFirst(int userId) { userIdMoveFirst_ = userId; }
    // Null when the deal held no record of the local player.
    virtual CardInfoObj* getMyCardInfoObj() const { return myCardInfoObj_; }
    virtual void setMyCardInfoObj(CardInfoObj* cards) { myCardInfoObj_.reset(cards); }
    virtual engine::RefVector<CardInfoObj> getListCardInfoObj() const { return listCardInfoObj_; }
    virtual void setListCardInfoObj(const engine::RefVector<CardInfoObj>& records) { listCardInfoObj_ = records; }
    // The low 32 bits of the server's log id.
    virtual int getLogID() const { return logID_; }
    virtual void setLogID(int logId) { logID_ = logId; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    ThreePairStartObj() = default;

private:
    int userIdMoveFirst_ = 0;
    engine::RefPtr<CardInfoObj> myCardInfoObj_;
    engine::RefVector<CardInfoObj> listCardInfoObj_;
    int logID_ = 0;
};
