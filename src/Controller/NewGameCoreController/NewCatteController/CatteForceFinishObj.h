#pragma once

#include <string>

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "catte.pb.h"
#include "engine/RefPtr.h"

// A Catte hand ended at once: the winner with its cards and the reason.
class CatteForceFinishObj : public MyObj {
public:
    // From a CatteForceFinishMessage; one reference, held by the caller.
    static CatteForceFinishObj* create(google::protobuf::Message* message);

    virtual CardInfoObj* getWinnerInfo() const { return winnerInfo_; }
    virtual void setWinnerInfo(CardInfoObj* winner) { winnerInfo_.reset(winner); }
    // Carried and logged only.
    virtual CatteType getCatteType() const { return catteType_; }
    virtual void setCatteType(CatteType type) { catteType_ = type; }

    // The model's line of the game log.
    std::string getLogData() const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    CatteForceFinishObj() = default;

private:
    engine::RefPtr<CardInfoObj> winnerInfo_;
    CatteType catteType_ = CT_NONE;
};
