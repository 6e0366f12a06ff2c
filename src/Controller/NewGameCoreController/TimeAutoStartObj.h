#pragma once

#include "Controller/MyObj.h"

// The automatic start's countdown: how long it runs and how long the table waits before showing it.
class TimeAutoStartObj : public MyObj {
public:
    // From a TimeAutoStart; one reference, held by the caller.
    static TimeAutoStartObj* create(google::protobuf::Message* message);

    virtual int getTimeCountDown() const { return timeCountDown_; }
    virtual void setTimeCountDown(int value) { timeCountDown_ = value; }
    virtual int getTimeDelay() const { return timeDelay_; }
    virtual void setTimeDelay(int value) { timeDelay_ = value; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    TimeAutoStartObj() = default;

private:
    int timeCountDown_ = 0;
    int timeDelay_ = 0;
};
