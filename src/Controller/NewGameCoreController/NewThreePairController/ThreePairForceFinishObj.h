#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/UpdateGoldInGameObj.h"
#include "engine/RefPtr.h"
#include "threepair.pb.h"

// The end of a hand: the winner's cards, the winning kind and the winner's money change.
class ThreePairForceFinishObj : public MyObj {
public:
    // From a TPForceFinishMessage; one reference, held by the caller.
    static ThreePairForceFinishObj* create(google::protobuf::Message* message);

    virtual CardInfoObj* getWinInfoObj() const { return winInfoObj_; }
    virtual void setWinInfoObj(CardInfoObj* cards) { winInfoObj_.reset(cards); }
    virtual ThreePairType getThreePairType() const { return threePairType_; }
    virtual void setThreePairType(ThreePairType type) { threePairType_ = type; }
    virtual UpdateGoldInGameObj* getUpdateGoldObj() const { return updateGoldObj_; }
    virtual void setUpdateGoldObj(UpdateGoldInGameObj* update) { updateGoldObj_.reset(update); }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    ThreePairForceFinishObj() = default;

private:
    engine::RefPtr<CardInfoObj> winInfoObj_;
    ThreePairType threePairType_ = TP_NONE;
    engine::RefPtr<UpdateGoldInGameObj> updateGoldObj_;
};
