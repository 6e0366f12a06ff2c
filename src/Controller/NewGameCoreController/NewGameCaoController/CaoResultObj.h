#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"

// One player's result of a Cào hand.
class CaoResultObj : public MyObj {
public:
    // From a CaoResultInfo; one reference, held by the caller.
    static CaoResultObj* create(google::protobuf::Message* message);

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userId) { userID_ = userId; }
    // 1 win, 0 tie, -1 lose.
    virtual EndGameResult getEndGameResult() const { return endGameResult_; }
    virtual void setEndGameResult(EndGameResult result) { endGameResult_ = result; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    CaoResultObj() = default;

private:
    int userID_ = 0;
    EndGameResult endGameResult_ = 0;
};
