#pragma once

#include <vector>

#include "Controller/MyObj.h"
#include "engine/RefVector.h"

class ChatBoxInfoObj;

// Placeholder of the chat box's opening record: the lines written so far. Filled through the
// setters until the chat controller builds it from the wire.
class ChatBoxOpenObj : public MyObj {
public:
    // One reference, held by the caller.
    static ChatBoxOpenObj* create();

    // The lines in order; the record keeps them alive.
    virtual std::vector<ChatBoxInfoObj*> getListHistory() const;
    virtual void addHistory(ChatBoxInfoObj* line) { listHistory_.pushBack(line); }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    ChatBoxOpenObj() = default;

private:
    engine::RefVector<ChatBoxInfoObj> listHistory_;
};
