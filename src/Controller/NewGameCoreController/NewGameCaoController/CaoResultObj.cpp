/*
 * Copies a player's id and outcome out of a protobuf message and prints them on two log lines.
 */
#include "Controller/NewGameCoreController/NewGameCaoController/CaoResultObj.h"

#include "cao.pb.h"
#include "engine/Log.h"

CaoResultObj* CaoResultObj::create(google::protobuf::Message* message) {
    auto* model = new CaoResultObj();
    model->convert(message);
    return model;
}

void CaoResultObj::printClassName() {
    setClassName("CaoResultObj");
    MyObj::printClassName();
}

void CaoResultObj::parse(google::protobuf::Message* message) {
    auto* source = dynamic_cast<CaoResultInfo*>(message);
    // On this exit a fresh model keeps user 0 and result 0, and 0 is also the value of a tie, so
    // the log line is what tells the two apart.
    if (!source) {
        engine::Log::write("CaoResultObj::parse: not a CaoResultInfo, left empty");
        return;
    }
    setUserID(source->userid());
    setEndGameResult(source->type());
}

void CaoResultObj::print() {
    engine::Log::format("user_id : %d", userID_);
    engine::Log::format("end_game_result : %d", endGameResult_);
}
