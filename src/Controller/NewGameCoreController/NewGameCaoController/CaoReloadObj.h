#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "engine/RefVector.h"

// A running Cào hand as a reconnecting player or a watcher finds it: the seconds left and the
// cards of every player in the hand.
class CaoReloadObj : public MyObj {
public:
    // From a CaoReloadMessage; one reference, held by the caller.
    static CaoReloadObj* create(google::protobuf::Message* message);

    // Whole seconds left of the hand's timer.
    virtual int getTimeOutRemaining() const { return timeOutRemaining_; }
    virtual void setTimeOutRemaining(int seconds) { timeOutRemaining_ = seconds; }
    // One card record per player in the hand, in message order.
    virtual engine::RefVector<CardInfoObj> getListCardInfo() const { return listCardInfo_; }
    virtual void setListCardInfo(const engine::RefVector<CardInfoObj>& records) { listCardInfo_ = records; }

    // The first record of that user; null when the user is not in the hand.
    CardInfoObj* getCardInfoWithUserID(int userId) const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    CaoReloadObj() = default;

private:
    int timeOutRemaining_ = 0;
    engine::RefVector<CardInfoObj> listCardInfo_;
};
