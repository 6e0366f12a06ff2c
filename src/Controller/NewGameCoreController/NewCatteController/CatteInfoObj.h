#pragma once

#include <string>

#include "Controller/MyObj.h"
#include "engine/BoxedInt.h"
#include "engine/RefVector.h"

class CardInfoObj;

// One Catte player's cards: those still in the hand, those already put down, the fifth and the
// sixth card, and whether the player won the hand.
class CatteInfoObj : public MyObj {
public:
    // From a CatteInfo; one reference, held by the caller.
    static CatteInfoObj* create(google::protobuf::Message* message);

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userId) { userID_ = userId; }
    virtual engine::RefVector<engine::BoxedInt> getListCardsInHand() const { return listCardsInHand_; }
    virtual void setListCardsInHand(const engine::RefVector<engine::BoxedInt>& cards) { listCardsInHand_ = cards; }
    virtual engine::RefVector<engine::BoxedInt> getListCardsMoved() const { return listCardsMoved_; }
    virtual void setListCardsMoved(const engine::RefVector<engine::BoxedInt>& cards) { listCardsMoved_ = cards; }
    // The card shown in the showing phase.
    virtual int getCardID_5th() const { return cardID_5th_; }
    virtual void setCardID_5th(int cardId) { cardID_5th_ = cardId; }
    // The last card.
    virtual int getCardID_6th() const { return cardID_6th_; }
    virtual void setCardID_6th(int cardId) { cardID_6th_ = cardId; }
    virtual bool getIsWinner() const { return isWinner_; }
    virtual void setIsWinner(bool isWinner) { isWinner_ = isWinner; }

    // Marks the info as the winner's when it is that player's.
    void setWinnerID(int winnerId);
    // The local player's card that leads the trick belongs to the local hand: when `maxCard` is
    // the local player's and this info too, its card joins the cards in hand.
    void setMaxCardInfo(CardInfoObj* maxCard);

    // The model's line of the game log.
    std::string getLogData() const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    CatteInfoObj() = default;

private:
    int userID_ = 0;
    engine::RefVector<engine::BoxedInt> listCardsInHand_;
    engine::RefVector<engine::BoxedInt> listCardsMoved_;
    int cardID_5th_ = 0;
    int cardID_6th_ = 0;
    bool isWinner_ = false;
};
