#pragma once

#include "Controller/MyObj.h"

// A player's skip and how long the table shows it.
class ThreePairSkipObj : public MyObj {
public:
    // From a TPSkipMessage; one reference, held by the caller.
    static ThreePairSkipObj* create(google::protobuf::Message* message);

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userId) { userID_ = userId; }
    // Seconds.
    virtual float getTimeAction() const { return timeAction_; }
    virtual void setTimeAction(float seconds) { timeAction_ = seconds; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    ThreePairSkipObj() = default;

private:
    int userID_ = 0;
    float timeAction_ = 0.0f;
};
