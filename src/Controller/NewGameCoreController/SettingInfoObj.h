/*
 * Declares a record with four numbers, of which parse fills one; the others change only through
 * their setters.
 */
#pragma once

#include "Controller/MyObj.h"

// A room's setting: only its seat count is read.
class SettingInfoObj : public MyObj {
public:
    // From a SettingInfo; one reference, held by the caller.
    static SettingInfoObj* create(google::protobuf::Message* message);

    // The bet, total time and play time stay 0 after parse, so a 0 here does not tell what the
    // room uses.
    virtual int getBetGold() const { return betGold_; }
    virtual void setBetGold(int value) { betGold_ = value; }
    virtual int getTotalTime() const { return totalTime_; }
    virtual void setTotalTime(int value) { totalTime_ = value; }
    virtual int getPlayTime() const { return playTime_; }
    virtual void setPlayTime(int value) { playTime_ = value; }
    // Also 0 when the message was not a SettingInfo, so 0 can mean that nothing was read.
    virtual int getMaxPlayer() const { return maxPlayer_; }
    virtual void setMaxPlayer(int value) { maxPlayer_ = value; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    SettingInfoObj() = default;

private:
    int betGold_ = 0;
    int totalTime_ = 0;
    int playTime_ = 0;
    int maxPlayer_ = 0;
};
