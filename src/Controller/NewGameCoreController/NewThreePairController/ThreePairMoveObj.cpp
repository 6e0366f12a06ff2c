/*
 * Wraps the card info of a TPMoveMessage in a model that serves both played and drawn cards; the
 * notification tells which it was.
 */
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairMoveObj.h"

#include "engine/Log.h"
#include "threepair.pb.h"

ThreePairMoveObj* ThreePairMoveObj::create(google::protobuf::Message* message) {
    auto* model = new ThreePairMoveObj();
    model->convert(message);
    return model;
}

void ThreePairMoveObj::printClassName() {
    setClassName("ThreePairMoveObj");
    MyObj::printClassName();
}

void ThreePairMoveObj::parse(google::protobuf::Message* message) {
    auto* move = dynamic_cast<TPMoveMessage*>(message);
    if (!move) {
        engine::Log::write("ThreePairMoveObj::parse: not a TPMoveMessage, left empty");
        return;
    }
    // The nested model's one reference passes to the member. It stays null when the cast above
    // fails, which print allows for.
    cardInfoObj_.adopt(CardInfoObj::create(move->mutable_cardinfo()));
}

void ThreePairMoveObj::print() {
    if (cardInfoObj_) cardInfoObj_->printData();
}
