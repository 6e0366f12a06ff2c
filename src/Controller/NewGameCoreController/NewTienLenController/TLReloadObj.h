#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "engine/BoxedInt.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"

// The running hand after a reconnect: the local player's cards, who is to move and for how long,
// and the cards on the board.
class TLReloadObj : public MyObj {
public:
    // From a TLReloadMessage; one reference, held by the caller.
    static TLReloadObj* create(google::protobuf::Message* message);

    virtual CardInfoObj* getCards() const { return cards_; }
    virtual void setCards(CardInfoObj* cards) { cards_.reset(cards); }
    virtual int getUserIdInTurn() const { return userIdInTurn_; }
    virtual void setUserIdInTurn(int userId) { userIdInTurn_ = userId; }
    // Whole seconds left of the running turn.
    virtual int getTimeOutRemaining() const { return timeOutRemaining_; }
    virtual void setTimeOutRemaining(int seconds) { timeOutRemaining_ = seconds; }
    virtual engine::RefVector<engine::BoxedInt> getListCardInBoard() const { return listCardInBoard_; }
    virtual void setListCardInBoard(const engine::RefVector<engine::BoxedInt>& cards) { listCardInBoard_ = cards; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    TLReloadObj() = default;

private:
    engine::RefPtr<CardInfoObj> cards_;
    int userIdInTurn_ = 0;
    int timeOutRemaining_ = 0;
    engine::RefVector<engine::BoxedInt> listCardInBoard_;
};
