#pragma once

#include "Controller/MyObj.h"

// The portal's figures: players on line and rooms.
class ServerInfoObj : public MyObj {
public:
    // From a GetServerInfo; one reference, held by the caller.
    static ServerInfoObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual int getTotalUser() const { return totalUser_; }
    virtual void setTotalUser(int value) { totalUser_ = value; }
    virtual int getTotalRoom() const { return totalRoom_; }
    virtual void setTotalRoom(int value) { totalRoom_ = value; }

protected:
    ServerInfoObj() = default;

private:
    int totalUser_ = 0;
    int totalRoom_ = 0;
};
