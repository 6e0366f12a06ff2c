/*
 * Splits the hands of a TPStartMessage into the local player's record and a list of the others,
 * and keeps the first mover and the log id beside them. Ownership is the point to watch: a record
 * that create returned is either adopted as the own hand or pushed to the list and then released.
 */
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairStartObj.h"

#include <cstdint>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/WireList.h"
#include "engine/Log.h"
#include "threepair.pb.h"

namespace {

// The logged-in player's: the current room controller may be another table's, or a bare one.
int localUserId() {
    // With no player info the result is -1, so a record with an ordinary id does not match and
    // goes to the list of others.
    const PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    return me != nullptr ? me->getUserID() : -1;
}

}  // namespace

ThreePairStartObj* ThreePairStartObj::create(google::protobuf::Message* message) {
    auto* model = new ThreePairStartObj();
    model->convert(message);
    return model;
}

void ThreePairStartObj::printClassName() {
    setClassName("ThreePairStartObj");
    MyObj::printClassName();
}

void ThreePairStartObj::parse(google::protobuf::Message* message) {
    auto* start = dynamic_cast<TPStartMessage*>(message);
    if (!start) {
        engine::Log::write("ThreePairStartObj::parse: not a TPStartMessage, left empty");
        return;
    }
    setUserIdMoveFirst(start->useridmovefirst());
    const int me = localUserId();
    const int hands = WireList::kept(start->initcards_size(), WireList::kRoomPeople, "ThreePairStartObj: hands");
    for (int i = 0; i < hands; ++i) {
        CardInfoObj* record = CardInfoObj::create(start->mutable_initcards(i));
        if (record->getUserID() == me) {
            // The pairs join the single cards before the record is stored, so readers of
            // getMyCardInfoObj find one complete list.
            record->addPairCardToListCard();
            // adopt takes over the reference from create, hence no release here; the other branch
            // releases because the list holds its own.
            myCardInfoObj_.adopt(record);
        } else {
            listCardInfoObj_.pushBack(record);
            record->release();
        }
    }
    // Going through unsigned types keeps the low 32 bits: 4294967301, which is 2^32 + 5, becomes
    // 5.
    setLogID(static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(start->logid()))));
}

void ThreePairStartObj::print() {
    engine::Log::format("user_id_move_first : %d", userIdMoveFirst_);
    engine::Log::format("log_id : %d", logID_);
    if (myCardInfoObj_) myCardInfoObj_->printData();
    for (CardInfoObj* record : listCardInfoObj_) record->printData();
}
