/*
 * Builds the answer to an opened chat box: parse() makes one ChatBoxInfoObj per history line it
 * keeps and stores them in message order.
 */
#include "Controller/NewChatController/ChatBoxOpenObj.h"

#include "Utils/WireList.h"
#include "chat.pb.h"
#include "engine/Log.h"

ChatBoxOpenObj* ChatBoxOpenObj::create(google::protobuf::Message* message) {
    auto* opened = new ChatBoxOpenObj();
    ChatBoxOpen empty;
    opened->convert(message != nullptr ? message : &empty);
    return opened;
}

void ChatBoxOpenObj::printClassName() {
    setClassName("ChatBoxOpenObj");
    MyObj::printClassName();
}

void ChatBoxOpenObj::parse(google::protobuf::Message* message) {
    auto* opened = dynamic_cast<ChatBoxOpen*>(message);
    if (opened == nullptr) {
        engine::Log::write("ChatBoxOpenObj::parse: not a ChatBoxOpen, answer left empty");
        return;
    }
    moduleID_ = opened->moduleid();
    listHistory_.clear();
    // Silences the entries only: it ends with parse(), before convert() decides whether to log
    // this answer.
    const QuietEntries quiet;
    const int first = WireList::tailStart(opened->history_size(), WireList::kChatLines, "ChatBoxOpenObj: history");
    for (int i = first; i < opened->history_size(); ++i) {
        ChatBoxInfoObj* line = ChatBoxInfoObj::create(opened->mutable_history(i));
        listHistory_.pushBack(line);
        // Gives up the reference from create(); the list holds its own.
        line->release();
    }
}

void ChatBoxOpenObj::print() { engine::Log::format("moduleID : %zd", static_cast<ssize_t>(moduleID_)); }
