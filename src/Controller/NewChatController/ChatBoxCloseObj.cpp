/*
 * Turns a ChatBoxClose into a model that holds just the module id, read by parse() when create()
 * calls convert().
 */
#include "Controller/NewChatController/ChatBoxCloseObj.h"

#include "chat.pb.h"
#include "engine/Log.h"

ChatBoxCloseObj* ChatBoxCloseObj::create(google::protobuf::Message* message) {
    auto* closed = new ChatBoxCloseObj();
    ChatBoxClose empty;
    // The empty message lets a null answer pass the type check in parse() without a log line; the
    // id becomes the protocol's default.
    closed->convert(message != nullptr ? message : &empty);
    return closed;
}

void ChatBoxCloseObj::printClassName() {
    setClassName("ChatBoxCloseObj");
    MyObj::printClassName();
}

void ChatBoxCloseObj::parse(google::protobuf::Message* message) {
    auto* closed = dynamic_cast<ChatBoxClose*>(message);
    if (closed == nullptr) {
        engine::Log::write("ChatBoxCloseObj::parse: not a ChatBoxClose, answer left empty");
        return;
    }
    moduleID_ = closed->moduleid();
}

void ChatBoxCloseObj::print() { engine::Log::format("moduleID : %zd", static_cast<ssize_t>(moduleID_)); }
