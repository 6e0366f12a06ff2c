/*
 * Copies a TPMakePair message into plain fields: the player, the two cards and the display time.
 * The controller takes the acting player from it before posting it to observers.
 */
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairMakePairObj.h"

#include "engine/Log.h"
#include "threepair.pb.h"

ThreePairMakePairObj* ThreePairMakePairObj::create(google::protobuf::Message* message) {
    auto* model = new ThreePairMakePairObj();
    model->convert(message);
    return model;
}

void ThreePairMakePairObj::printClassName() {
    setClassName("ThreePairMakePairObj");
    MyObj::printClassName();
}

void ThreePairMakePairObj::parse(google::protobuf::Message* message) {
    // The cast yields null for a null or foreign message; the model then keeps its zeros and is
    // still returned by create.
    auto* pair = dynamic_cast<TPMakePair*>(message);
    if (!pair) {
        engine::Log::write("ThreePairMakePairObj::parse: not a TPMakePair, left empty");
        return;
    }
    setUserID(pair->userid());
    setMyCardID(pair->mycard());
    setBoardCardID(pair->boardcard());
    setTimeAnimation(pair->timeanimation());
}

void ThreePairMakePairObj::print() {
    engine::Log::format("user_id : %d", userID_);
    engine::Log::format("my_card_id : %d", myCardID_);
    // Logs both cards by id, without resolving them.
    engine::Log::format("board_card_id : %d", boardCardID_);
    engine::Log::format("time_animation : %f", timeAnimation_);
}
