#include "Controller/NewChatController/ChatBoxOpenObj.h"

#include "Controller/NewChatController/ChatBoxInfoObj.h"
#include "engine/Log.h"

ChatBoxOpenObj* ChatBoxOpenObj::create() { return new ChatBoxOpenObj(); }

std::vector<ChatBoxInfoObj*> ChatBoxOpenObj::getListHistory() const {
    return std::vector<ChatBoxInfoObj*>(listHistory_.begin(), listHistory_.end());
}

void ChatBoxOpenObj::printClassName() {
    setClassName("ChatBoxOpenObj");
    MyObj::printClassName();
}

void ChatBoxOpenObj::parse(google::protobuf::Message* /*message*/) {}

void ChatBoxOpenObj::print() { engine::Log::format("ChatBoxOpenObj %zu lines", listHistory_.size()); }
