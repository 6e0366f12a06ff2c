#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "engine/BoxedInt.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"

// A running Mậu Binh hand after a reconnect or for a watcher: the local player's cards, the
// arranging time left, who has submitted and who takes part.
class MBReloadObj : public MyObj {
public:
    // From an MBReloadMessage; one reference, held by the caller.
    static MBReloadObj* create(google::protobuf::Message* message);

    virtual CardInfoObj* getMyCard() const { return myCard_; }
    virtual void setMyCard(CardInfoObj* cards) { myCard_.reset(cards); }
    // Whole seconds of arranging time left.
    virtual int getTimeOutRemaining() const { return timeOutRemaining_; }
    virtual void setTimeOutRemaining(int seconds) { timeOutRemaining_ = seconds; }
    virtual engine::RefVector<engine::BoxedInt> getListUserIdDone() const { return listUserIdDone_; }
    virtual void setListUserIdDone(const engine::RefVector<engine::BoxedInt>& users) { listUserIdDone_ = users; }
    virtual engine::RefVector<engine::BoxedInt> getListUserIdPlaying() const { return listUserIdPlaying_; }
    virtual void setListUserIdPlaying(const engine::RefVector<engine::BoxedInt>& users) { listUserIdPlaying_ = users; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    MBReloadObj() = default;

private:
    engine::RefPtr<CardInfoObj> myCard_;
    int timeOutRemaining_ = 0;
    engine::RefVector<engine::BoxedInt> listUserIdDone_;
    engine::RefVector<engine::BoxedInt> listUserIdPlaying_;
};
