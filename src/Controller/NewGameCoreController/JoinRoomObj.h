#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "data.pb.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"

class SettingInfoObj;

// The answer to entering a room: its bet, owner, players, turn length and setting.
class JoinRoomObj : public MyObj {
public:
    // From a JoinRoomMessage; one reference, held by the caller.
    static JoinRoomObj* create(google::protobuf::Message* message);
    ~JoinRoomObj() override;

    virtual int getBetValue() const { return betValue_; }
    virtual void setBetValue(int bet) { betValue_ = bet; }
    virtual int getUserIdOwner() const { return userIdOwner_; }
    virtual void setUserIdOwner(int userId) { userIdOwner_ = userId; }
    virtual engine::RefVector<PlayerInfoObj> getListPlayer() const { return listPlayer_; }
    virtual void setListPlayer(const engine::RefVector<PlayerInfoObj>& players) { listPlayer_ = players; }
    // Seconds of one turn.
    virtual int getPlayTime() const { return playTime_; }
    virtual void setPlayTime(int seconds) { playTime_ = seconds; }
    // Never null once parsed.
    virtual SettingInfoObj* getSettingInfo() const { return settingInfo_; }
    // Retains `setting` and releases the one held before.
    virtual void setSettingInfo(SettingInfoObj* setting);
    virtual bool getIsPlaying() const { return isPlaying_; }
    virtual void setIsPlaying(bool playing) { isPlaying_ = playing; }
    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType type) { moneyType_ = type; }

    // The first player with that user id; null when none.
    PlayerInfoObj* getMyPlayerInfo(int userId) const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    JoinRoomObj() = default;

private:
    int betValue_ = 0;
    int userIdOwner_ = 0;
    engine::RefVector<PlayerInfoObj> listPlayer_;
    int playTime_ = 0;
    engine::RefPtr<SettingInfoObj> settingInfo_;
    bool isPlaying_ = false;
    MoneyType moneyType_ = FREE_MONEY;
};
