#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "engine/RefVector.h"
#include "threepair.pb.h"

// A running hand as a player who reconnects or watches finds it: every player's cards, drops and
// pairs, who is to move, how long that turn still runs and the action under way.
class ThreePairReloadObj : public MyObj {
public:
    // From a TPReloadMessage; one reference, held by the caller.
    static ThreePairReloadObj* create(google::protobuf::Message* message);

    virtual engine::RefVector<CardInfoObj> getListCards() const { return listCards_; }
    virtual void setListCards(const engine::RefVector<CardInfoObj>& records) { listCards_ = records; }
    // -1 when nobody is to move.
    virtual int getUserIdInTurn() const { return userIdInTurn_; }
    virtual void setUserIdInTurn(int userId) { userIdInTurn_ = userId; }
    // Whole seconds.
    virtual int getTimeoutRemaining() const { return timeoutRemaining_; }
    virtual void setTimeoutRemaining(int seconds) { timeoutRemaining_ = seconds; }
    virtual TPAction getAction() const { return action_; }
    virtual void setAction(TPAction action) { action_ = action; }

    // True when a record of the list has that user id.
    bool IsInGame(int userId) const;
    // The first record with that user id; null when there is none.
    CardInfoObj* getCardInfoObj(int userId) const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    ThreePairReloadObj() = default;

private:
    engine::RefVector<CardInfoObj> listCards_;
    int userIdInTurn_ = 0;
    int timeoutRemaining_ = 0;
    TPAction action_ = TPA_NONE;
};
