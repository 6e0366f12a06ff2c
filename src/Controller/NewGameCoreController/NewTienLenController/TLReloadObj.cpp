/*
 * Fills a snapshot of a running hand from a TLReloadMessage, which the controller uses to restore
 * cards, clock and turn after a reconnect. A wrong message type leaves the card record null and
 * the other fields at their defaults.
 */
#include "Controller/NewGameCoreController/NewTienLenController/TLReloadObj.h"

#include "Utils/WireList.h"
#include "engine/Log.h"
#include "tl.pb.h"

TLReloadObj* TLReloadObj::create(google::protobuf::Message* message) {
    auto* model = new TLReloadObj();
    model->convert(message);
    return model;
}

void TLReloadObj::printClassName() {
    setClassName("TLReloadObj");
    MyObj::printClassName();
}

void TLReloadObj::parse(google::protobuf::Message* message) {
    auto* reload = dynamic_cast<TLReloadMessage*>(message);
    if (!reload) {
        engine::Log::write("TLReloadObj::parse: not a TLReloadMessage, left empty");
        return;
    }
    // The record is created even when the message has no cards part, because the mutable accessor
    // supplies an empty one.
    cards_.adopt(CardInfoObj::create(reload->mutable_cards()));
    setUserIdInTurn(reload->useridinturn());
    setTimeOutRemaining(reload->timeoutremaining());
    const int onBoard = WireList::kept(reload->cardinboard_size(), WireList::kDeckCards, "TLReloadObj: board");
    // Cards are appended in message order to whatever the list holds, so parse expects a new
    // object; a second call would add the board again.
    for (int i = 0; i < onBoard; ++i) listCardInBoard_.pushBack(engine::BoxedInt::create(reload->cardinboard(i)));
}

void TLReloadObj::print() {
    engine::Log::format("user_id_in_turn : %d", userIdInTurn_);
    engine::Log::format("time_out_remaining : %d", timeOutRemaining_);
    engine::Log::format("cards_in_board : %zu", listCardInBoard_.size());
    if (cards_) cards_->printData();
}
