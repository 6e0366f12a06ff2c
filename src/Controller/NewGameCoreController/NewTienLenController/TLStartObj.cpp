/*
 * Fills the start of a hand from a TLStartMessage, from which the controller takes the log id, its
 * own cards and the first turn.
 */
#include "Controller/NewGameCoreController/NewTienLenController/TLStartObj.h"

#include <cstdint>

#include "engine/Log.h"
#include "tl.pb.h"

TLStartObj* TLStartObj::create(google::protobuf::Message* message) {
    auto* model = new TLStartObj();
    model->convert(message);
    return model;
}

void TLStartObj::printClassName() {
    setClassName("TLStartObj");
    MyObj::printClassName();
}

void TLStartObj::parse(google::protobuf::Message* message) {
    auto* start = dynamic_cast<TLStartMessage*>(message);
    if (!start) {
        engine::Log::write("TLStartObj::parse: not a TLStartMessage, left empty");
        return;
    }
    setUserIDMoveFirst(start->useridmovefirst());
    // Adopting takes over the one reference create returns, so no release follows.
    myCard_.adopt(CardInfoObj::create(start->mutable_mycard()));
    // The conversion through unsigned types cuts the id to its low 32 bits; 4294967298, which is
    // 2^32 + 2, becomes 2.
    setLogID(static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(start->logid()))));
}

void TLStartObj::print() {
    engine::Log::format("user_id_move_first : %d", userIDMoveFirst_);
    engine::Log::format("log_id : %d", logID_);
    if (myCard_) myCard_->printData();
}
