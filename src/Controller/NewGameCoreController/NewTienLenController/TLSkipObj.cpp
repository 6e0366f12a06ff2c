/*
 * Fills a skip model from a TLSkipMessage: who skipped, who follows and whether a new round
 * begins. The controller reads the two ids to move the turn and passes the whole object to its
 * listeners.
 */
#include "Controller/NewGameCoreController/NewTienLenController/TLSkipObj.h"

#include "engine/Log.h"
#include "tl.pb.h"

TLSkipObj* TLSkipObj::create(google::protobuf::Message* message) {
    auto* model = new TLSkipObj();
    model->convert(message);
    return model;
}

void TLSkipObj::printClassName() {
    setClassName("TLSkipObj");
    MyObj::printClassName();
}

void TLSkipObj::parse(google::protobuf::Message* message) {
    auto* source = dynamic_cast<TLSkipMessage*>(message);
    // On this exit both ids stay 0 and the round flag false on a new object.
    if (!source) {
        engine::Log::write("TLSkipObj::parse: not a TLSkipMessage, left empty");
        return;
    }
    setUserIDSkip(source->uidskip());
    setNextTurn(source->nextturn());
    setIsNewRound(source->isnewround());
}

void TLSkipObj::print() {
    engine::Log::format("user_id_skip : %d", userIDSkip_);
    engine::Log::format("next_turn : %d", nextTurn_);
    engine::Log::format("is_new_round : %d", isNewRound_ ? 1 : 0);
}
