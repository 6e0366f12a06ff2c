#pragma once

#include <string>

#include "Controller/MyObj.h"

class LanguageObj;

// A server text with a link. Nothing shows it yet.
class LinkMessageObj : public MyObj {
public:
    // From a LinkMessage; one reference, held by the caller.
    static LinkMessageObj* create(google::protobuf::Message* message);
    ~LinkMessageObj() override;

    virtual std::string getLink() const { return link_; }
    virtual void setLink(const std::string& link) { link_ = link; }
    // The setter retains.
    virtual LanguageObj* getMsg() const { return msg_; }
    virtual void setMsg(LanguageObj* msg);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    LinkMessageObj() = default;

private:
    std::string link_;
    LanguageObj* msg_ = nullptr;
};
