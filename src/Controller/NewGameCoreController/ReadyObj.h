#pragma once

#include "Controller/MyObj.h"

// A player's readiness for the next hand.
class ReadyObj : public MyObj {
public:
    // From a ReadyMessage; one reference, held by the caller.
    static ReadyObj* create(google::protobuf::Message* message);

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int value) { userID_ = value; }
    virtual bool getIsReady() const { return isReady_; }
    virtual void setIsReady(bool value) { isReady_ = value; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    ReadyObj() = default;

private:
    int userID_ = 0;
    bool isReady_ = false;
};
