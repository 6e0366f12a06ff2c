/*
 * Fills a finishing-place model from a TLFinishMessage; the controller creates one per finish
 * message, posts it and releases it.
 */
#include "Controller/NewGameCoreController/NewTienLenController/TLFinishObj.h"

#include "engine/Log.h"
#include "tl.pb.h"

TLFinishObj* TLFinishObj::create(google::protobuf::Message* message) {
    auto* model = new TLFinishObj();
    model->convert(message);
    return model;
}

void TLFinishObj::printClassName() {
    setClassName("TLFinishObj");
    MyObj::printClassName();
}

void TLFinishObj::parse(google::protobuf::Message* message) {
    // A null message fails this cast just like one of another type; the user id and rank then keep
    // their values, zero on a new object.
    auto* source = dynamic_cast<TLFinishMessage*>(message);
    if (!source) {
        engine::Log::write("TLFinishObj::parse: not a TLFinishMessage, left empty");
        return;
    }
    setUserID(source->userid());
    setRank(source->rank());
}

void TLFinishObj::print() {
    engine::Log::format("user_id : %d", userID_);
    engine::Log::format("rank : %d", rank_);
}
