#pragma once

#include "Controller/MyObj.h"

// Placeholder of the chat box's closing record, which the screens do not read.
class ChatBoxCloseObj : public MyObj {
public:
    // One reference, held by the caller.
    static ChatBoxCloseObj* create();

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    ChatBoxCloseObj() = default;
};
