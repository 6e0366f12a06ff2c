/*
 * Holds the end of a hand as two separate lists, cards and outcomes, which are matched by user id
 * and not by position.
 */
#include "Controller/NewGameCoreController/NewGameCaoController/CaoStopObj.h"

#include "Utils/WireList.h"
#include "cao.pb.h"
#include "engine/Log.h"

CaoStopObj* CaoStopObj::create(google::protobuf::Message* message) {
    auto* model = new CaoStopObj();
    model->convert(message);
    return model;
}

CardInfoObj* CaoStopObj::getCardInfoWithUserID(int userId) const {
    for (CardInfoObj* record : listCardInfo_) {
        // Returns the first record in message order, borrowed from the list, or null when the user
        // has none.
        if (record->getUserID() == userId) return record;
    }
    return nullptr;
}

CaoResultObj* CaoStopObj::getCaoResultWithUserID(int userId) const {
    for (CaoResultObj* result : listCaoResultObj_) {
        // Searched apart from the cards, so a user may have a record in one list and null here.
        if (result->getUserID() == userId) return result;
    }
    return nullptr;
}

void CaoStopObj::printClassName() {
    setClassName("CaoStopObj");
    MyObj::printClassName();
}

void CaoStopObj::parse(google::protobuf::Message* message) {
    auto* stop = dynamic_cast<CaoStopMessage*>(message);
    if (!stop) {
        engine::Log::write("CaoStopObj::parse: not a CaoStopMessage, left empty");
        return;
    }
    // Each list gets its own count, since the two may differ in length.
    const int hands = WireList::kept(stop->cards_size(), WireList::kRoomPeople, "CaoStopObj: hands");
    for (int i = 0; i < hands; ++i) {
        CardInfoObj* record = CardInfoObj::create(stop->mutable_cards(i));
        listCardInfo_.pushBack(record);
        // pushBack leaves the list with its own reference; without this release the one from
        // create would keep the record alive after the list is gone.
        record->release();
    }
    const int results = WireList::kept(stop->info_size(), WireList::kRoomPeople, "CaoStopObj: results");
    for (int i = 0; i < results; ++i) {
        CaoResultObj* result = CaoResultObj::create(stop->mutable_info(i));
        listCaoResultObj_.pushBack(result);
        result->release();
    }
}

// Writes nothing, so printing this model leaves no trace in the log.
void CaoStopObj::print() {}
