#include "Controller/NewChatController/ChatBoxCloseObj.h"

#include "engine/Log.h"

ChatBoxCloseObj* ChatBoxCloseObj::create() { return new ChatBoxCloseObj(); }

void ChatBoxCloseObj::printClassName() {
    setClassName("ChatBoxCloseObj");
    MyObj::printClassName();
}

void ChatBoxCloseObj::parse(google::protobuf::Message* /*message*/) {}

void ChatBoxCloseObj::print() { engine::Log::write("ChatBoxCloseObj"); }
