#pragma once

#include <cstdint>

#include "Controller/MyObj.h"

// The answer to closing the chat box, which the screens do not read.
class ChatBoxCloseObj : public MyObj {
public:
    // From a ChatBoxClose (null gives the empty answer); one reference, held by the caller.
    static ChatBoxCloseObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual int32_t getModuleID() const { return moduleID_; }
    virtual void setModuleID(int32_t id) { moduleID_ = id; }

protected:
    ChatBoxCloseObj() = default;

private:
    int32_t moduleID_ = 0;
};
