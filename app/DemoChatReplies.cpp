/*
 * Builds the scripted answers to chat requests. Each answer starts from `chatMessage`, which sets
 * the envelope type and command, and then fills the part belonging to that command. The box id is
 * copied from the request, so the reply names the box that was asked about. Nothing is stored: a
 * sent line is echoed once and does not join the history.
 */
#include "DemoChatReplies.h"

#include "chat.pb.h"

namespace {

DravoMessage chatMessage(ChatCommand command) {
    DravoMessage message;
    message.set_msgtype(CHAT_CMD);
    message.mutable_chatmsg()->set_command(command);
    return message;
}

}  // namespace

Replies chatOpenAnswer(const DravoMessage& request) {
    const int box = request.chatmsg().openchat().moduleid();
    DravoMessage answer = chatMessage(CHAT_BOX_OPEN);
    ChatBoxOpen* open = answer.mutable_chatmsg()->mutable_openchat();
    open->set_moduleid(box);
    const char* const lines[][2] = {{"Minh", "Tài nhé!"}, {"Hoa", "Xỉu đi"}};
    for (const auto& [user, text] : lines) {
        ChatBoxInfo* line = open->add_history();
        line->set_moduleid(box);
        line->set_user(user);
        line->set_msg(text);
    }
    return {answer};
}

Replies chatLineAnswer(const DravoMessage& request) {
    DravoMessage answer = chatMessage(CHAT_BOX_CHAT);
    ChatBoxInfo* line = answer.mutable_chatmsg()->mutable_chat();
    line->set_moduleid(request.chatmsg().chat().moduleid());
    // The name is fixed; any user named in the request is ignored.
    line->set_user(kDemoUserName);
    line->set_msg(request.chatmsg().chat().msg());
    return {answer};
}

Replies chatCloseAnswer(const DravoMessage& request) {
    DravoMessage answer = chatMessage(CHAT_BOX_CLOSE);
    answer.mutable_chatmsg()->mutable_closechat()->set_moduleid(request.chatmsg().closechat().moduleid());
    return {answer};
}
