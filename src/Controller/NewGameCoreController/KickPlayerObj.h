#pragma once

#include "Controller/MyObj.h"

// The answer to a kick: whom it named.
class KickPlayerObj : public MyObj {
public:
    // From a KickPlayerRequest; one reference, held by the caller.
    static KickPlayerObj* create(google::protobuf::Message* message);

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int value) { userID_ = value; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    KickPlayerObj() = default;

private:
    int userID_ = 0;
};
