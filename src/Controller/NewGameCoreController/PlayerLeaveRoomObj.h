#pragma once

#include "Controller/MyObj.h"

// Placeholder of the leave record the room controller keeps: only the delay the screens wait before
// going back to the room list. The room controller's real record replaces it.
class PlayerLeaveRoomObj : public MyObj {
public:
    // One reference, held by the caller.
    static PlayerLeaveRoomObj* create();

    // Whole seconds to wait after the player's own leave.
    virtual int getTime() const { return time_; }
    virtual void setTime(int seconds) { time_ = seconds; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    PlayerLeaveRoomObj() = default;

private:
    int time_ = 0;
};
