/*
 * Reads a link and its text in several languages from a LinkMessage. The model owns one reference
 * to the text, exchanged in setMsg and dropped in the destructor.
 */
#include "Controller/NewGameController/LinkMessageObj.h"

#include "Controller/LanguageObj.h"
#include "engine/Log.h"
#include "system.pb.h"

LinkMessageObj* LinkMessageObj::create(google::protobuf::Message* message) {
    auto* link = new LinkMessageObj();
    link->convert(message);
    return link;
}

LinkMessageObj::~LinkMessageObj() {
    if (msg_) msg_->release();
}

void LinkMessageObj::setMsg(LanguageObj* msg) {
    // Without this check, setting the same text would retain and release it for nothing.
    if (msg == msg_) return;
    if (msg) msg->retain();
    if (msg_) msg_->release();
    msg_ = msg;
}

void LinkMessageObj::printClassName() {
    setClassName("LinkMessageObj");
    MyObj::printClassName();
}

void LinkMessageObj::parse(google::protobuf::Message* message) {
    auto* link = dynamic_cast<LinkMessage*>(message);
    if (!link) engine::Log::write("LinkMessageObj::parse: not a LinkMessage, read as an empty one");
    if (link) setLink(link->link());
    // For a wrong message the text becomes an empty Language, so getMsg is non-null after a parse,
    // while link_ stays as it was.
    Language text = link ? link->msg() : Language();
    LanguageObj* msg = LanguageObj::create(&text);
    setMsg(msg);
    msg->release();
}

void LinkMessageObj::print() { engine::Log::format("Link : %s", link_.c_str()); }
