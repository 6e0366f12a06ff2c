#include "Controller/NewChatController/ChatBoxInfoObj.h"

#include "engine/Log.h"

ChatBoxInfoObj* ChatBoxInfoObj::create(const std::string& user, const std::string& message) {
    auto* line = new ChatBoxInfoObj();
    line->user_ = user;
    line->msg_ = message;
    return line;
}

void ChatBoxInfoObj::printClassName() {
    setClassName("ChatBoxInfoObj");
    MyObj::printClassName();
}

void ChatBoxInfoObj::parse(google::protobuf::Message* /*message*/) {}

void ChatBoxInfoObj::print() { engine::Log::format("ChatBoxInfoObj %s: %s", user_.c_str(), msg_.c_str()); }
