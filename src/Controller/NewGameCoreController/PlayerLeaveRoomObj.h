#pragma once

#include "Controller/MyObj.h"
#include "engine/RefPtr.h"

class LanguageObj;

// A player who has left the table; for the local player, how long the table stays before the room
// list shows.
class PlayerLeaveRoomObj : public MyObj {
public:
    // From a PlayerLeaveRoomResponse; one reference, held by the caller.
    static PlayerLeaveRoomObj* create(google::protobuf::Message* message);
    ~PlayerLeaveRoomObj() override;

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userId) { userID_ = userId; }
    virtual int getNewOwnerID() const { return newOwnerID_; }
    virtual void setNewOwnerID(int userId) { newOwnerID_ = userId; }
    // Whole seconds to wait after the player's own leave.
    virtual int getTime() const { return time_; }
    virtual void setTime(int seconds) { time_ = seconds; }
    // The reason, one entry per language; never null once parsed.
    virtual LanguageObj* getMsg() const { return msg_; }
    // Retains `text` and releases the one held before.
    virtual void setMsg(LanguageObj* text);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    PlayerLeaveRoomObj() = default;

private:
    int userID_ = 0;
    int newOwnerID_ = 0;
    int time_ = 0;
    engine::RefPtr<LanguageObj> msg_;
};
