#pragma once

#include "Controller/MyObj.h"
#include "threepair.pb.h"

// Who moves next and what that player may do (TPA_FIRE: play a card; otherwise draw).
class ThreePairNextTurnObj : public MyObj {
public:
    // From a TPNextTurn; one reference, held by the caller.
    static ThreePairNextTurnObj* create(google::protobuf::Message* message);

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userId) { userID_ = userId; }
    virtual TPAction getAction() const { return action_; }
    virtual void setAction(TPAction action) { action_ = action; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    ThreePairNextTurnObj() = default;

private:
    int userID_ = 0;
    TPAction action_ = TPA_NONE;
};
