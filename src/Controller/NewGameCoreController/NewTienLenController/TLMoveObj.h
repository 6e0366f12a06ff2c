#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "engine/RefPtr.h"

// A play: who played which cards, and who moves next.
class TLMoveObj : public MyObj {
public:
    // From a TLMoveMessage; one reference, held by the caller.
    static TLMoveObj* create(google::protobuf::Message* message);

    virtual CardInfoObj* getCardInfoObj() const { return cardInfoObj_; }
    virtual void setCardInfoObj(CardInfoObj* cards) { cardInfoObj_.reset(cards); }
    virtual int getNextTurn() const { return nextTurn_; }
    virtual void setNextTurn(int userId) { nextTurn_ = userId; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    TLMoveObj() = default;

private:
    engine::RefPtr<CardInfoObj> cardInfoObj_;
    int nextTurn_ = 0;
};
