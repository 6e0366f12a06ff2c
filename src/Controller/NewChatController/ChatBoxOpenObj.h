#pragma once

#include <cstdint>
#include <vector>

#include "Controller/MyObj.h"
#include "Controller/NewChatController/ChatBoxInfoObj.h"
#include "engine/RefVector.h"

// The answer to opening the chat box: the recent lines, in message order.
class ChatBoxOpenObj : public MyObj {
public:
    // From a ChatBoxOpen (null gives the empty answer); one reference, held by the caller.
    static ChatBoxOpenObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual int32_t getModuleID() const { return moduleID_; }
    virtual void setModuleID(int32_t id) { moduleID_ = id; }
    // The lines in order; the answer keeps them alive.
    virtual std::vector<ChatBoxInfoObj*> getListHistory() const { return listHistory_.items(); }
    virtual void setListHistory(const engine::RefVector<ChatBoxInfoObj>& lines) { listHistory_ = lines; }

protected:
    ChatBoxOpenObj() = default;

private:
    int32_t moduleID_ = 0;
    engine::RefVector<ChatBoxInfoObj> listHistory_;
};
