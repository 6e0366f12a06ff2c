#pragma once

#include <cstdint>
#include <string>

#include "Controller/MyObj.h"

// One chat-box line: the module, who wrote it and what.
class ChatBoxInfoObj : public MyObj {
public:
    // From a ChatBoxInfo (null gives the empty line); one reference, held by the caller.
    static ChatBoxInfoObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual int32_t getModuleID() const { return moduleID_; }
    virtual void setModuleID(int32_t id) { moduleID_ = id; }
    virtual std::string getUser() const { return user_; }
    virtual void setUser(const std::string& user) { user_ = user; }
    virtual std::string getMsg() const { return msg_; }
    virtual void setMsg(const std::string& message) { msg_ = message; }

protected:
    ChatBoxInfoObj() = default;

private:
    int32_t moduleID_ = 0;
    std::string user_;
    std::string msg_;
};
