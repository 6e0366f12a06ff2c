#pragma once

#include "Controller/MyObj.h"

// The answer to a change of turn time.
class SettingGameObj : public MyObj {
public:
    // From a SettingGameMessage; one reference, held by the caller.
    static SettingGameObj* create(google::protobuf::Message* message);

    virtual int getPlayTime() const { return playTime_; }
    virtual void setPlayTime(int value) { playTime_ = value; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    SettingGameObj() = default;

private:
    int playTime_ = 0;
};
