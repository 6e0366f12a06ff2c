#pragma once

#include <string>

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteInfoObj.h"
#include "Controller/NewGameCoreController/UpdateGoldInGameObj.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"

// The result of a Catte hand: the winner, every player's cards, the money change and whether the
// server wants the hand's game log.
class CatteStopObj : public MyObj {
public:
    // From a CatteStopMessage; one reference, held by the caller.
    static CatteStopObj* create(google::protobuf::Message* message);

    virtual int getWinnerID() const { return winnerID_; }
    virtual void setWinnerID(int userId) { winnerID_ = userId; }
    // Each info marked as the winner's or not.
    virtual engine::RefVector<CatteInfoObj> getListCatteInfo() const { return listCatteInfo_; }
    virtual void setListCatteInfo(const engine::RefVector<CatteInfoObj>& infos) { listCatteInfo_ = infos; }
    virtual UpdateGoldInGameObj* getUpdateGoldObj() const { return updateGoldObj_; }
    virtual void setUpdateGoldObj(UpdateGoldInGameObj* update) { updateGoldObj_.reset(update); }
    virtual bool getIsSendLog() const { return isSendLog_; }
    virtual void setIsSendLog(bool isSendLog) { isSendLog_ = isSendLog; }

    // The model's line of the game log.
    std::string getLogData() const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    CatteStopObj() = default;

private:
    int winnerID_ = 0;
    engine::RefVector<CatteInfoObj> listCatteInfo_;
    engine::RefPtr<UpdateGoldInGameObj> updateGoldObj_;
    bool isSendLog_ = false;
};
