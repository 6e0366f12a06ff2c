#pragma once

#include <string>

#include "Controller/MyObj.h"

// Placeholder of one chat-box line: who wrote it and what. Filled through the setters until the
// chat controller builds it from the wire.
class ChatBoxInfoObj : public MyObj {
public:
    // One reference, held by the caller.
    static ChatBoxInfoObj* create(const std::string& user, const std::string& message);

    virtual std::string getUser() const { return user_; }
    virtual void setUser(const std::string& user) { user_ = user; }
    virtual std::string getMsg() const { return msg_; }
    virtual void setMsg(const std::string& message) { msg_ = message; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    ChatBoxInfoObj() = default;

private:
    std::string user_;
    std::string msg_;
};
