/*
 * Fills a notice with its type, error codes and text, either from a protocol message or from
 * values the client supplies. The text is a counted reference that setInfo() takes over and the
 * destructor releases.
 */
#include "Controller/InfoMessageObj.h"

#include "Controller/LanguageObj.h"
#include "data.pb.h"
#include "engine/Log.h"

InfoMessageObj* InfoMessageObj::create(google::protobuf::Message* message) {
    auto* notice = new InfoMessageObj();
    notice->convert(message);
    return notice;
}

InfoMessageObj* InfoMessageObj::create(kServerMsgType type, LanguageObj* text) {
    auto* notice = new InfoMessageObj();
    notice->setServerMsgType(type);
    notice->setInfo(text);
    return notice;
}

InfoMessageObj::~InfoMessageObj() {
    if (info_) info_->release();
}

void InfoMessageObj::setInfo(LanguageObj* text) {
    if (text == info_) return;
    if (info_) info_->release();
    // No retain here: the caller's reference becomes this object's, so the caller must not release
    // it afterwards.
    info_ = text;
}

void InfoMessageObj::printClassName() {
    setClassName("InfoMessageObj");
    MyObj::printClassName();
}

void InfoMessageObj::parse(google::protobuf::Message* message) {
    auto* notice = dynamic_cast<InfoMessage*>(message);
    if (!notice) {
        engine::Log::write("InfoMessageObj::parse: not an InfoMessage, notice left empty");
        // An empty Language still yields a text object, so getInfo() is not null after a wrong
        // message type and its getString() returns "".
        Language empty;
        setInfo(LanguageObj::create(&empty));
        return;
    }
    setServerMsgType(notice->type());
    // Codes are added to those already listed; parsing does not clear the list first.
    for (int code : notice->errorcode()) listErrorCode_.pushBack(engine::BoxedInt::create(code));
    // A copy, so that reading an absent text does not mark it present in the caller's message.
    Language info = notice->info();
    setInfo(LanguageObj::create(&info));
}

void InfoMessageObj::print() {
    engine::Log::format("errorCode_Size : %zd ", listErrorCode_.size());
    engine::Log::format("server_msg_type : %d ", serverMsgType_);
}
