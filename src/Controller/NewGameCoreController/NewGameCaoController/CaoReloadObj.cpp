/*
 * Gathers the seconds left and the card records of a running hand, and finds a player's record by
 * a linear search.
 */
#include "Controller/NewGameCoreController/NewGameCaoController/CaoReloadObj.h"

#include "Utils/WireList.h"
#include "cao.pb.h"
#include "engine/Log.h"

CaoReloadObj* CaoReloadObj::create(google::protobuf::Message* message) {
    auto* model = new CaoReloadObj();
    model->convert(message);
    return model;
}

CardInfoObj* CaoReloadObj::getCardInfoWithUserID(int userId) const {
    for (CardInfoObj* record : listCardInfo_) {
        // The first match wins, so a second record for the same user is never returned. The list
        // keeps its reference; the caller borrows the pointer.
        if (record->getUserID() == userId) return record;
    }
    return nullptr;
}

void CaoReloadObj::printClassName() {
    setClassName("CaoReloadObj");
    MyObj::printClassName();
}

void CaoReloadObj::parse(google::protobuf::Message* message) {
    auto* reload = dynamic_cast<CaoReloadMessage*>(message);
    if (!reload) {
        engine::Log::write("CaoReloadObj::parse: not a CaoReloadMessage, left empty");
        return;
    }
    setTimeOutRemaining(reload->timeoutremaining());
    // The loop runs to the count WireList::kept returns, not to the message's own size. Records
    // are appended, so parse expects the empty list of a fresh model.
    const int kept = WireList::kept(reload->lstinfo_size(), WireList::kRoomPeople, "CaoReloadObj: hands");
    for (int i = 0; i < kept; ++i) {
        CardInfoObj* record = CardInfoObj::create(reload->mutable_lstinfo(i));
        listCardInfo_.pushBack(record);
        record->release();
    }
}

void CaoReloadObj::print() {
    engine::Log::format("time_out_remaining : %d", timeOutRemaining_);
    for (CardInfoObj* record : listCardInfo_) record->printData();
}
