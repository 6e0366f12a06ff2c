#pragma once

#include <vector>

#include "Controller/MyObj.h"
#include "Controller/NewPlayerController/FriendInfoObj.h"
#include "Controller/NewPlayerController/GameAchivementObj.h"
#include "engine/RefVector.h"

// One ranking: kind 0 by gold, 1 by chips, otherwise the game id of a game's ranking. Both lists
// end with the requesting player's own entry.
class TopPlayerObj : public MyObj {
public:
    // From a TopPlayerMessage; one reference, held by the caller. Both lists are filled whatever
    // the kind.
    static TopPlayerObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual int getTypeTop() const { return typeTop_; }
    virtual void setTypeTop(int value) { typeTop_ = value; }
    virtual engine::RefVector<FriendInfoObj> getListFriendInfoObj() const { return players_; }
    virtual void setListFriendInfoObj(const engine::RefVector<FriendInfoObj>& list) { players_ = list; }
    virtual engine::RefVector<GameAchivementObj> getListGameAchivementObj() const { return statistics_; }
    virtual void setListGameAchivementObj(const engine::RefVector<GameAchivementObj>& list) { statistics_ = list; }

    // The player's own entry (the last one), held by the list; null when the list is empty.
    FriendInfoObj* getMyTopGoldOrCoin() const;
    GameAchivementObj* getMyTopGame() const;

protected:
    TopPlayerObj() = default;

private:
    // The indices of a list's entries to read.
    static std::vector<int> rowsRead(int size, const char* what);

    int typeTop_ = 0;
    engine::RefVector<FriendInfoObj> players_;
    engine::RefVector<GameAchivementObj> statistics_;
};
