#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "engine/RefPtr.h"

// A card played or drawn: the player's user id, and first in the card list that card.
class ThreePairMoveObj : public MyObj {
public:
    // From a TPMoveMessage; one reference, held by the caller.
    static ThreePairMoveObj* create(google::protobuf::Message* message);

    virtual CardInfoObj* getCardInfoObj() const { return cardInfoObj_; }
    virtual void setCardInfoObj(CardInfoObj* cards) { cardInfoObj_.reset(cards); }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    ThreePairMoveObj() = default;

private:
    engine::RefPtr<CardInfoObj> cardInfoObj_;
};
