/*
 * Reads the kicked player's user id out of a KickPlayerRequest and logs it.
 */
#include "Controller/NewGameCoreController/KickPlayerObj.h"

#include "common.pb.h"
#include "engine/Log.h"

KickPlayerObj* KickPlayerObj::create(google::protobuf::Message* message) {
    auto* model = new KickPlayerObj();
    model->convert(message);
    return model;
}

void KickPlayerObj::printClassName() {
    setClassName("KickPlayerObj");
    MyObj::printClassName();
}

void KickPlayerObj::parse(google::protobuf::Message* message) {
    auto* source = dynamic_cast<KickPlayerRequest*>(message);
    // The cast also gives null for a null message; either way userID_ keeps its value, 0 in a new
    // object.
    if (!source) {
        engine::Log::write("KickPlayerObj::parse: not a KickPlayerRequest, left empty");
        return;
    }
    setUserID(source->userid());
}

void KickPlayerObj::print() { engine::Log::format("user_id : %d", userID_); }
