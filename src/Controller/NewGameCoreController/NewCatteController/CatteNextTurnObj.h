#pragma once

#include <string>

#include "engine/Ref.h"

// The end of a trick, built from the move that closed it: who took the trick, who leads next and
// whether the next trick is the showing phase. Never built from a message of its own.
class CatteNextTurnObj : public engine::Ref {
public:
    // One reference, held by the caller (as with the models).
    static CatteNextTurnObj* create(int currentUserId, int nextUserId, bool isEndTurn, bool isShowCard);
    ~CatteNextTurnObj() override = default;

    virtual int getCurrentUserID() const { return currentUserID_; }
    virtual void setCurrentUserID(int userId) { currentUserID_ = userId; }
    virtual int getNextUserID() const { return nextUserID_; }
    virtual void setNextUserID(int userId) { nextUserID_ = userId; }
    virtual bool getIsEndTurn() const { return isEndTurn_; }
    virtual void setIsEndTurn(bool isEnd) { isEndTurn_ = isEnd; }
    // 0 or 1.
    virtual int getIsShowCard() const { return isShowCard_; }
    virtual void setIsShowCard(int isShow) { isShowCard_ = isShow; }

    // The object's text inside its move's game-log line.
    std::string getLogData() const;

private:
    CatteNextTurnObj() = default;

    int currentUserID_ = 0;
    int nextUserID_ = 0;
    bool isEndTurn_ = false;
    int isShowCard_ = 0;
};
