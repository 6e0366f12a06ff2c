#pragma once

#include "Controller/MyObj.h"

// A player eats another player's last dropped card into a pair with a card of the eater's hand.
class ThreePairEatObj : public MyObj {
public:
    // From a TPEat; one reference, held by the caller.
    static ThreePairEatObj* create(google::protobuf::Message* message);

    virtual int getLastUserID() const { return lastUserID_; }
    virtual void setLastUserID(int userId) { lastUserID_ = userId; }
    virtual int getLastCardID() const { return lastCardID_; }
    virtual void setLastCardID(int cardId) { lastCardID_ = cardId; }
    virtual int getMyPairCardID() const { return myPairCardID_; }
    virtual void setMyPairCardID(int cardId) { myPairCardID_ = cardId; }
    // Seconds the new pair is shown.
    virtual float getTimeAnimation() const { return timeAnimation_; }
    virtual void setTimeAnimation(float seconds) { timeAnimation_ = seconds; }
    virtual int getUserIdEat() const { return userIdEat_; }
    virtual void setUserIdEat(int userId) { userIdEat_ = userId; }
    // Seconds before the eat is animated.
    virtual float getTimeDelay() const { return timeDelay_; }
    virtual void setTimeDelay(float seconds) { timeDelay_ = seconds; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    ThreePairEatObj() = default;

private:
    int lastUserID_ = 0;
    int lastCardID_ = 0;
    int myPairCardID_ = 0;
    float timeAnimation_ = 0.0f;
    int userIdEat_ = 0;
    float timeDelay_ = 0.0f;
};
