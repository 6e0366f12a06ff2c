#include "Controller/NewGameCoreController/ChatRoomObj.h"

#include <cctype>
#include <climits>

#include "common.pb.h"
#include "engine/Log.h"

namespace {

const std::string kEmoticonCode = "#Emoticon_";
constexpr int kTimeShowChat = 4;

// The leading decimal digits of `text` from `start`; 0 when none stand there, or when they run
// past what an int holds (no emoticon has such a number, so it then shows none).
int leadingNumber(const std::string& text, size_t start) {
    long long number = 0;
    for (size_t i = start; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        number = number * 10 + (text[i] - '0');
        if (number > INT_MAX) {
            engine::Log::format("ChatRoomObj: emoticon number in \"%s\" is too long; read as 0", text.c_str());
            return 0;
        }
    }
    return static_cast<int>(number);
}

}  // namespace

ChatRoomObj* ChatRoomObj::create(google::protobuf::Message* message) {
    auto* chat = new ChatRoomObj();
    chat->convert(message);
    return chat;
}

void ChatRoomObj::printClassName() {
    setClassName("ChatRoomObj");
    MyObj::printClassName();
}

void ChatRoomObj::parse(google::protobuf::Message* message) {
    setTimeShowChat(kTimeShowChat);
    setIsEmoticon(false);
    auto* chat = dynamic_cast<ChatRoomMessage*>(message);
    if (!chat) {
        engine::Log::write("ChatRoomObj::parse: not a ChatRoomMessage, chat left empty");
        return;
    }
    setUserID(chat->useridchat());
    setChatContent(chat->chatcontent());
    readEmoticon();
}

// The number is read after the code's first ten characters, wherever the code stands: senders put
// it at the start.
void ChatRoomObj::readEmoticon() {
    if (chatContent_.find(kEmoticonCode) == std::string::npos) return;
    setIsEmoticon(true);
    setEmoticonID(leadingNumber(chatContent_, kEmoticonCode.size()));
    engine::Log::format("emoticon_index : %d", emoticonID_);
}

void ChatRoomObj::print() {
    engine::Log::format("user_id : %d", userID_);
    engine::Log::format("chat_content : %s", chatContent_.c_str());
    engine::Log::format("is_emoticon : %d", isEmoticon_ ? 1 : 0);
    engine::Log::format("emoticon_id : %d", emoticonID_);
}
