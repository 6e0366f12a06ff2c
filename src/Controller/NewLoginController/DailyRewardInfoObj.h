#pragma once

#include "Controller/MyObj.h"
#include "engine/BoxedInt.h"
#include "engine/RefVector.h"

// The daily-reward ladder of a log-in answer: the gold of each day, day 0 first, and today's place.
class DailyRewardInfoObj : public MyObj {
public:
    // From a DailyRewardInfo; one reference, held by the caller.
    static DailyRewardInfoObj* create(google::protobuf::Message* message);

    virtual engine::RefVector<engine::BoxedInt> getListMoneyReward() const { return listMoneyReward_; }
    virtual void setListMoneyReward(const engine::RefVector<engine::BoxedInt>& list) { listMoneyReward_ = list; }
    virtual int getMoneyReceive() const { return moneyReceive_; }
    virtual void setMoneyReceive(int gold) { moneyReceive_ = gold; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual bool getReceiveDailyReward() const { return receiveDailyReward_; }
    virtual void setReceiveDailyReward(bool received) { receiveDailyReward_ = received; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    DailyRewardInfoObj() = default;

private:
    engine::RefVector<engine::BoxedInt> listMoneyReward_;
    int moneyReceive_ = 0;
    int index_ = 0;
    bool receiveDailyReward_ = false;
};
