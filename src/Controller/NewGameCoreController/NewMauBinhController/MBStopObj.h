#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MBInfoObj.h"
#include "data.pb.h"
#include "engine/RefVector.h"

// The end of a Mậu Binh hand: every player's result, the bet and its money type, and whether the
// server wants the hand's log.
class MBStopObj : public MyObj {
public:
    // From an MBEndMessage; one reference, held by the caller.
    static MBStopObj* create(google::protobuf::Message* message);

    virtual engine::RefVector<MBInfoObj> getListInfo() const { return listInfo_; }
    virtual void setListInfo(const engine::RefVector<MBInfoObj>& results) { listInfo_ = results; }
    virtual int getBetMoney() const { return betMoney_; }
    virtual void setBetMoney(int bet) { betMoney_ = bet; }
    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType type) { moneyType_ = type; }
    virtual bool getIsSendLog() const { return isSendLog_; }
    virtual void setIsSendLog(bool send) { isSendLog_ = send; }

    // The first result of that player; null when there is none.
    MBInfoObj* getMbInfoWithUserID(int userId) const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    MBStopObj() = default;

private:
    engine::RefVector<MBInfoObj> listInfo_;
    int betMoney_ = 0;
    MoneyType moneyType_ = FREE_MONEY;
    bool isSendLog_ = false;
};
