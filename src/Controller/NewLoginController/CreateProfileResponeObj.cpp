/*
 * Reads a create-profile answer into a user id, which may instead be one of the negative codes in
 * the header, and a reason text. The text is held by a raw pointer, so the setter and destructor
 * do the reference counting by hand.
 */
#include "Controller/NewLoginController/CreateProfileResponeObj.h"

#include "Controller/LanguageObj.h"
#include "engine/Log.h"
#include "login.pb.h"

CreateProfileResponeObj* CreateProfileResponeObj::create(google::protobuf::Message* message) {
    auto* answer = new CreateProfileResponeObj();
    answer->convert(message);
    return answer;
}

CreateProfileResponeObj::~CreateProfileResponeObj() {
    if (info_) info_->release();
}

void CreateProfileResponeObj::setInfo(LanguageObj* info) {
    // Setting the same text again must change no count.
    if (info == info_) return;
    if (info) info->retain();
    if (info_) info_->release();
    info_ = info;
}

void CreateProfileResponeObj::printClassName() {
    setClassName("CreateProfileResponeObj");
    MyObj::printClassName();
}

void CreateProfileResponeObj::parse(google::protobuf::Message* message) {
    auto* answer = dynamic_cast<CreateProfileResponse*>(message);
    if (!answer)
        engine::Log::write("CreateProfileResponeObj::parse: not a CreateProfileResponse, read as an empty one");
    // With another message type the id stays as it was, 0 in a new object, which is neither
    // kRefused nor kDisplayNameNeeded.
    if (answer) setUserID(answer->userid());
    Language info = answer ? answer->info() : Language();
    LanguageObj* text = LanguageObj::create(&info);
    setInfo(text);
    text->release();
}

void CreateProfileResponeObj::print() { engine::Log::format("user_id : %d ", userID_); }
