#pragma once

#include "Controller/MyObj.h"

// A pair made from a card of a player's hand and the card on the board.
class ThreePairMakePairObj : public MyObj {
public:
    // From a TPMakePair; one reference, held by the caller.
    static ThreePairMakePairObj* create(google::protobuf::Message* message);

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userId) { userID_ = userId; }
    virtual int getMyCardID() const { return myCardID_; }
    virtual void setMyCardID(int cardId) { myCardID_ = cardId; }
    virtual int getBoardCardID() const { return boardCardID_; }
    virtual void setBoardCardID(int cardId) { boardCardID_ = cardId; }
    // Seconds the pair is shown.
    virtual float getTimeAnimation() const { return timeAnimation_; }
    virtual void setTimeAnimation(float seconds) { timeAnimation_ = seconds; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    ThreePairMakePairObj() = default;

private:
    int userID_ = 0;
    int myCardID_ = 0;
    int boardCardID_ = 0;
    float timeAnimation_ = 0.0f;
};
