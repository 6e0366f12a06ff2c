#pragma once

#include <string>

#include "Controller/MyObj.h"

// A card taken after a move: one more card turns face down at the last player's seat.
class CatteEatCardObj : public MyObj {
public:
    // From a CatteEatCardMessage; one reference, held by the caller.
    static CatteEatCardObj* create(google::protobuf::Message* message);

    virtual int getLastUserID() const { return lastUserID_; }
    virtual void setLastUserID(int userId) { lastUserID_ = userId; }
    // Carried and logged only.
    virtual int getCardIdDis() const { return cardIdDis_; }
    virtual void setCardIdDis(int cardId) { cardIdDis_ = cardId; }

    // The model's line of the game log.
    std::string getLogData() const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    CatteEatCardObj() = default;

private:
    int lastUserID_ = 0;
    int cardIdDis_ = 0;
};
