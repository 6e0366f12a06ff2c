/*
 * Fills a model of one play from a TLMoveMessage, holding the card record and the id of the next
 * player.
 */
#include "Controller/NewGameCoreController/NewTienLenController/TLMoveObj.h"

#include "engine/Log.h"
#include "tl.pb.h"

TLMoveObj* TLMoveObj::create(google::protobuf::Message* message) {
    auto* model = new TLMoveObj();
    model->convert(message);
    return model;
}

void TLMoveObj::printClassName() {
    setClassName("TLMoveObj");
    MyObj::printClassName();
}

void TLMoveObj::parse(google::protobuf::Message* message) {
    auto* move = dynamic_cast<TLMoveMessage*>(message);
    if (!move) {
        engine::Log::write("TLMoveObj::parse: not a TLMoveMessage, left empty");
        return;
    }
    // mutable_cardinfo creates an empty part when the message has none, so after a successful
    // parse the record is set; the early return above leaves it null. adopt takes over the
    // reference from create.
    cardInfoObj_.adopt(CardInfoObj::create(move->mutable_cardinfo()));
    setNextTurn(move->nextturn());
}

void TLMoveObj::print() {
    engine::Log::format("next_turn : %d", nextTurn_);
    if (cardInfoObj_) cardInfoObj_->printData();
}
