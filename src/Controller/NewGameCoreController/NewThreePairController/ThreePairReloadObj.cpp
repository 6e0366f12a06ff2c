/*
 * Builds a snapshot of a running hand from a TPReloadMessage: one card record per player, plus the
 * turn and its remaining time. The controller asks IsInGame about each player in the room, and
 * that answer rests on the records alone.
 */
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairReloadObj.h"

#include "Utils/WireList.h"
#include "engine/Log.h"

ThreePairReloadObj* ThreePairReloadObj::create(google::protobuf::Message* message) {
    auto* model = new ThreePairReloadObj();
    model->convert(message);
    return model;
}

void ThreePairReloadObj::printClassName() {
    setClassName("ThreePairReloadObj");
    MyObj::printClassName();
}

void ThreePairReloadObj::parse(google::protobuf::Message* message) {
    auto* reload = dynamic_cast<TPReloadMessage*>(message);
    if (!reload) {
        engine::Log::write("ThreePairReloadObj::parse: not a TPReloadMessage, left empty");
        return;
    }
    // The message's record count passes through a limit for the people in a room; records beyond
    // the kept count are not read.
    const int hands = WireList::kept(reload->cards_size(), WireList::kRoomPeople, "ThreePairReloadObj: hands");
    for (int i = 0; i < hands; ++i) {
        CardInfoObj* record = CardInfoObj::create(reload->mutable_cards(i));
        // The list holds its own reference, so the one from create is released. Records are
        // appended, which suits the empty list of a new model.
        listCards_.pushBack(record);
        record->release();
    }
    setUserIdInTurn(reload->useridinturn());
    setTimeoutRemaining(reload->timeoutremaining());
    setAction(reload->action());
}

// Having a record is what counts as being in the hand.
bool ThreePairReloadObj::IsInGame(int userId) const { return getCardInfoObj(userId) != nullptr; }

CardInfoObj* ThreePairReloadObj::getCardInfoObj(int userId) const {
    // With duplicate ids the first record wins. The pointer is borrowed from the list, so the
    // caller does not release it.
    for (CardInfoObj* record : listCards_) {
        if (record->getUserID() == userId) return record;
    }
    return nullptr;
}

void ThreePairReloadObj::print() {
    engine::Log::format("user_id_in_turn : %d", userIdInTurn_);
    engine::Log::format("timeout_remaining : %d", timeoutRemaining_);
    engine::Log::format("action : %d", static_cast<int>(action_));
    for (CardInfoObj* record : listCards_) record->printData();
}
