#pragma once

#include <string>

#include "Controller/MyObj.h"

// A line of table chat, or a buzz: who sent it and what, and whether it is an emoticon code
// ("#Emoticon_" followed by the emoticon's number).
class ChatRoomObj : public MyObj {
public:
    // From a ChatRoomMessage; one reference, held by the caller.
    static ChatRoomObj* create(google::protobuf::Message* message);

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userId) { userID_ = userId; }
    virtual std::string getChatContent() const { return chatContent_; }
    virtual void setChatContent(const std::string& text) { chatContent_ = text; }
    virtual bool getIsEmoticon() const { return isEmoticon_; }
    virtual void setIsEmoticon(bool emoticon) { isEmoticon_ = emoticon; }
    virtual int getEmoticonID() const { return emoticonID_; }
    virtual void setEmoticonID(int id) { emoticonID_ = id; }
    // Seconds the bubble stays shown.
    virtual int getTimeShowChat() const { return timeShowChat_; }
    virtual void setTimeShowChat(int seconds) { timeShowChat_ = seconds; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    ChatRoomObj() = default;

private:
    void readEmoticon();

    int userID_ = 0;
    std::string chatContent_;
    bool isEmoticon_ = false;
    int emoticonID_ = 0;
    int timeShowChat_ = 0;
};
