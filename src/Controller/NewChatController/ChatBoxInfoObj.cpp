/*
 * Copies one chat line out of its protocol message, so the model stays valid once the message is
 * gone. It serves both a line that arrives alone and the entries of a ChatBoxOpenObj history.
 */
#include "Controller/NewChatController/ChatBoxInfoObj.h"

#include "chat.pb.h"
#include "engine/Log.h"

ChatBoxInfoObj* ChatBoxInfoObj::create(google::protobuf::Message* message) {
    auto* line = new ChatBoxInfoObj();
    ChatBoxInfo empty;
    line->convert(message != nullptr ? message : &empty);
    return line;
}

void ChatBoxInfoObj::printClassName() {
    setClassName("ChatBoxInfoObj");
    MyObj::printClassName();
}

void ChatBoxInfoObj::parse(google::protobuf::Message* message) {
    auto* line = dynamic_cast<ChatBoxInfo*>(message);
    // A message of another type changes no field: a new model keeps id 0 and empty strings.
    if (line == nullptr) {
        engine::Log::write("ChatBoxInfoObj::parse: not a ChatBoxInfo, line left empty");
        return;
    }
    moduleID_ = line->moduleid();
    user_ = line->user();
    msg_ = line->msg();
}

void ChatBoxInfoObj::print() {
    engine::Log::format("moduleID : %zd", static_cast<ssize_t>(moduleID_));
    engine::Log::format("user : %s", user_.c_str());
    engine::Log::format("msg : %s", msg_.c_str());
}
