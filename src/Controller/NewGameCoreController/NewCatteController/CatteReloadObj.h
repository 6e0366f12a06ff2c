#pragma once

#include <string>

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteInfoObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteStatusObj.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"

// A running Catte hand for a player who enters or re-enters it: who is to move and for how long,
// the round, every player's cards, the card leading the trick and the players' statuses.
class CatteReloadObj : public MyObj {
public:
    // From a CatteReloadMessage; one reference, held by the caller.
    static CatteReloadObj* create(google::protobuf::Message* message);

    virtual int getUserIdInTurn() const { return userIdInTurn_; }
    virtual void setUserIdInTurn(int userId) { userIdInTurn_ = userId; }
    // Whole seconds left of the running turn.
    virtual int getTimeOutRemaining() const { return timeOutRemaining_; }
    virtual void setTimeOutRemaining(int seconds) { timeOutRemaining_ = seconds; }
    virtual int getStage() const { return stage_; }
    virtual void setStage(int stage) { stage_ = stage; }
    virtual engine::RefVector<CatteInfoObj> getListCatteInfo() const { return listCatteInfo_; }
    virtual void setListCatteInfo(const engine::RefVector<CatteInfoObj>& infos) { listCatteInfo_ = infos; }
    virtual CardInfoObj* getMaxCardInfoObj() const { return maxCardInfoObj_; }
    virtual void setMaxCardInfoObj(CardInfoObj* card) { maxCardInfoObj_.reset(card); }
    virtual engine::RefVector<CatteStatusObj> getListCatteStatusInfo() const { return listCatteStatusInfo_; }
    virtual void setListCatteStatusInfo(const engine::RefVector<CatteStatusObj>& statuses) {
        listCatteStatusInfo_ = statuses;
    }

    // The first info of that player; null when none.
    CatteInfoObj* getCatteInfoWithUserID(int userId) const;

    // The model's line of the game log.
    std::string getLogData() const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    CatteReloadObj() = default;

private:
    int userIdInTurn_ = 0;
    int timeOutRemaining_ = 0;
    int stage_ = 0;
    engine::RefVector<CatteInfoObj> listCatteInfo_;
    engine::RefPtr<CardInfoObj> maxCardInfoObj_;
    engine::RefVector<CatteStatusObj> listCatteStatusInfo_;
};
