#pragma once

#include <string>

#include "Controller/MyObj.h"
#include "engine/RefPtr.h"

class DailyRewardInfoObj;
class LanguageObj;
class PlayerInfoObj;

// A log-in (or reconnect) answer. Its player, daily reward and error text are always set: an absent
// part of the message reads as an empty one.
class LoginResponeObj : public MyObj {
public:
    // The one result that refuses the log-in.
    static constexpr int kResultRefused = -1;

    // From a LoginResponse; one reference, held by the caller.
    static LoginResponeObj* create(google::protobuf::Message* message);
    ~LoginResponeObj() override;

    virtual int getResult() const { return result_; }
    virtual void setResult(int result) { result_ = result; }
    virtual std::string getDeviceID() const { return deviceID_; }
    virtual void setDeviceID(const std::string& deviceID) { deviceID_ = deviceID; }
    // The object setters retain what they are given and release what they held.
    virtual LanguageObj* getError() const { return error_; }
    virtual void setError(LanguageObj* error);
    virtual PlayerInfoObj* getPlayerInfoObj() const { return playerInfoObj_; }
    virtual void setPlayerInfoObj(PlayerInfoObj* player);
    virtual DailyRewardInfoObj* getDailyRewardInfoObj() const { return dailyRewardInfoObj_; }
    virtual void setDailyRewardInfoObj(DailyRewardInfoObj* reward);

    bool isRefused() const { return result_ == kResultRefused; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    LoginResponeObj() = default;

private:
    int result_ = 0;
    std::string deviceID_;
    engine::RefPtr<LanguageObj> error_;
    engine::RefPtr<PlayerInfoObj> playerInfoObj_;
    engine::RefPtr<DailyRewardInfoObj> dailyRewardInfoObj_;
};
