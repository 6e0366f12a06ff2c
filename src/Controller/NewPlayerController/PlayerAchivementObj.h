#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewPlayerController/GameAchivementObj.h"
#include "engine/RefVector.h"

// A player's statistics in every game, in the order the server sent them.
class PlayerAchivementObj : public MyObj {
public:
    // From a GetPlayerAchivement; one reference, held by the caller.
    static PlayerAchivementObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int value) { userID_ = value; }
    // Whether the results name their player (the field is optional); the user id is 0 when not.
    bool getNamesUser() const { return namesUser_; }
    virtual engine::RefVector<GameAchivementObj> getListGameAchivementObj() const { return statistics_; }
    virtual void setListGameAchivementObj(const engine::RefVector<GameAchivementObj>& list) { statistics_ = list; }

protected:
    PlayerAchivementObj() = default;

private:
    int userID_ = 0;
    bool namesUser_ = false;
    engine::RefVector<GameAchivementObj> statistics_;
};
