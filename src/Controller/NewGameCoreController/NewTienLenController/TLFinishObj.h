#pragma once

#include "Controller/MyObj.h"

// A player's finishing place.
class TLFinishObj : public MyObj {
public:
    // From a TLFinishMessage; one reference, held by the caller.
    static TLFinishObj* create(google::protobuf::Message* message);

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int value) { userID_ = value; }
    virtual int getRank() const { return rank_; }
    virtual void setRank(int value) { rank_ = value; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    TLFinishObj() = default;

private:
    int userID_ = 0;
    int rank_ = 0;
};
