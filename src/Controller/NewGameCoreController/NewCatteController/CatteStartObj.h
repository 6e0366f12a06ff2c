#pragma once

#include <string>

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "engine/RefPtr.h"

// A new Catte hand: who plays first, the local player's dealt cards and the hand's log id.
class CatteStartObj : public MyObj {
public:
    // From a CatteStartMessage; one reference, held by the caller.
    static CatteStartObj* create(google::protobuf::Message* message);

    virtual int getUserIdMoveFirst() const { return userIdMoveFirst_; }
    virtual void setUserIdMoveFirst(int userId) { userIdMoveFirst_ = userId; }
    virtual CardInfoObj* getMyCardInfoObj() const { return myCardInfoObj_; }
    virtual void setMyCardInfoObj(CardInfoObj* cards) { myCardInfoObj_.reset(cards); }
    // The low 32 bits of the server's log id.
    virtual int getLogID() const { return logID_; }
    virtual void setLogID(int logId) { logID_ = logId; }

    // The model's line of the game log.
    std::string getLogData() const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    CatteStartObj() = default;

private:
    int userIdMoveFirst_ = 0;
    engine::RefPtr<CardInfoObj> myCardInfoObj_;
    int logID_ = 0;
};
