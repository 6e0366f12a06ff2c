/*
 * Copies a player's id and ready flag out of a ReadyMessage. With another message type neither
 * setter runs, so a new object stays at user id 0 and not ready.
 */
#include "Controller/NewGameCoreController/ReadyObj.h"

#include "common.pb.h"
#include "engine/Log.h"

ReadyObj* ReadyObj::create(google::protobuf::Message* message) {
    auto* model = new ReadyObj();
    model->convert(message);
    return model;
}

void ReadyObj::printClassName() {
    setClassName("ReadyObj");
    MyObj::printClassName();
}

void ReadyObj::parse(google::protobuf::Message* message) {
    auto* source = dynamic_cast<ReadyMessage*>(message);
    // The cast gives null for a null message too, so both cases end here.
    if (!source) {
        engine::Log::write("ReadyObj::parse: not a ReadyMessage, left empty");
        return;
    }
    setUserID(source->userid());
    setIsReady(source->isready());
}

void ReadyObj::print() {
    engine::Log::format("user_id : %d", userID_);
    engine::Log::format("is_ready : %d", isReady_ ? 1 : 0);
}
