#pragma once

#include "Controller/MyObj.h"

// A player's skip: who skipped, who moves next, and whether it closed the round.
class TLSkipObj : public MyObj {
public:
    // From a TLSkipMessage; one reference, held by the caller.
    static TLSkipObj* create(google::protobuf::Message* message);

    virtual int getUserIDSkip() const { return userIDSkip_; }
    virtual void setUserIDSkip(int value) { userIDSkip_ = value; }
    virtual int getNextTurn() const { return nextTurn_; }
    virtual void setNextTurn(int value) { nextTurn_ = value; }
    virtual bool getIsNewRound() const { return isNewRound_; }
    virtual void setIsNewRound(bool value) { isNewRound_ = value; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    TLSkipObj() = default;

private:
    int userIDSkip_ = 0;
    int nextTurn_ = 0;
    bool isNewRound_ = false;
};
