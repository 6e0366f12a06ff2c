#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "engine/RefPtr.h"

// A new hand: who moves first, the local player's thirteen cards and the hand's log id.
class TLStartObj : public MyObj {
public:
    // From a TLStartMessage; one reference, held by the caller.
    static TLStartObj* create(google::protobuf::Message* message);

    virtual int getUserIDMoveFirst() const { return userIDMoveFirst_; }
    virtual void setUserIDMoveFirst(int userId) { userIDMoveFirst_ = userId; }
    virtual CardInfoObj* getMyCard() const { return myCard_; }
    virtual void setMyCard(CardInfoObj* cards) { myCard_.reset(cards); }
    // The low 32 bits of the server's log id.
    virtual int getLogID() const { return logID_; }
    virtual void setLogID(int logId) { logID_ = logId; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    TLStartObj() = default;

private:
    int userIDMoveFirst_ = 0;
    engine::RefPtr<CardInfoObj> myCard_;
    int logID_ = 0;
};
