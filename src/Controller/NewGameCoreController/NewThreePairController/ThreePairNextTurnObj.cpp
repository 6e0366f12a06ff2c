/*
 * Carries the next player and the permitted action from a TPNextTurn message to the controller,
 * which sets the turn from the user id and posts the model.
 */
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairNextTurnObj.h"

#include "engine/Log.h"

ThreePairNextTurnObj* ThreePairNextTurnObj::create(google::protobuf::Message* message) {
    auto* model = new ThreePairNextTurnObj();
    model->convert(message);
    return model;
}

void ThreePairNextTurnObj::printClassName() {
    setClassName("ThreePairNextTurnObj");
    MyObj::printClassName();
}

void ThreePairNextTurnObj::parse(google::protobuf::Message* message) {
    auto* next = dynamic_cast<TPNextTurn*>(message);
    // On a failed cast the user id stays 0 and the action TPA_NONE.
    if (!next) {
        engine::Log::write("ThreePairNextTurnObj::parse: not a TPNextTurn, left empty");
        return;
    }
    setUserID(next->userid());
    setAction(next->action());
}

void ThreePairNextTurnObj::print() {
    engine::Log::format("user_id : %d", userID_);
    // The enum is cast to int to match the %d format.
    engine::Log::format("action : %d", static_cast<int>(action_));
}
