#pragma once

#include <string>

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteNextTurnObj.h"
#include "engine/RefPtr.h"

// The kind of a move the local player sends.
enum CatteMoveCardType : int {
    kCatteMove_Fold = 0,  // the selected card goes face down
    kCatteMove_Play = 1,  // the selected card is played face up
};

// One Catte move: who moved which card, who moves next and what the move did to the trick.
class CatteMoveObj : public MyObj {
public:
    // From a CatteMoveMessage; one reference, held by the caller.
    static CatteMoveObj* create(google::protobuf::Message* message);
    // The card leading the trick of a reload or view, as if it had just been moved: `card` is both
    // the card record and the leading card; no flags, no next-turn object.
    static CatteMoveObj* create(CardInfoObj* card, int nextTurnId, int stage);

    // The mover's user id and, first in its list, the card moved.
    virtual CardInfoObj* getCardInfo() const { return cardInfo_; }
    virtual void setCardInfo(CardInfoObj* card) { cardInfo_.reset(card); }
    virtual int getNextTurnID() const { return nextTurnID_; }
    virtual void setNextTurnID(int userId) { nextTurnID_ = userId; }
    virtual bool getIsThiepBai() const { return isThiepBai_; }
    virtual void setIsThiepBai(bool folded) { isThiepBai_ = folded; }
    virtual int getStage() const { return stage_; }
    virtual void setStage(int stage) { stage_ = stage; }
    virtual CardInfoObj* getMaxCardInfo() const { return maxCardInfo_; }
    virtual void setMaxCardInfo(CardInfoObj* card) { maxCardInfo_.reset(card); }
    virtual bool getIsEndStage() const { return isEndStage_; }
    virtual void setIsEndStage(bool isEnd) { isEndStage_ = isEnd; }
    virtual bool getIsChungBai() const { return isChungBai_; }
    virtual void setIsChungBai(bool isShowing) { isChungBai_ = isShowing; }
    // Null for a move built without a message.
    virtual CatteNextTurnObj* getCatteNextTurnObj() const { return catteNextTurnObj_; }
    virtual void setCatteNextTurnObj(CatteNextTurnObj* turn) { catteNextTurnObj_.reset(turn); }
    virtual CatteMoveCardType getTypeMove() const { return typeMove_; }
    virtual void setTypeMove(CatteMoveCardType type) { typeMove_ = type; }

    // The model's line of the game log.
    std::string getLogData() const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    CatteMoveObj() = default;

private:
    engine::RefPtr<CardInfoObj> cardInfo_;
    int nextTurnID_ = 0;
    bool isThiepBai_ = false;
    int stage_ = 0;
    engine::RefPtr<CardInfoObj> maxCardInfo_;
    bool isEndStage_ = false;
    bool isChungBai_ = false;
    engine::RefPtr<CatteNextTurnObj> catteNextTurnObj_;
    CatteMoveCardType typeMove_ = kCatteMove_Fold;
};
