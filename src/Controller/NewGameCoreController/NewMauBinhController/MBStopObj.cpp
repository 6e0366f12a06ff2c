/*
 * Turns an end message into the list of player results plus the bet, its money type and the log
 * flag. Each entry is built as an MBInfoObj and handed to the list, which the lookup by user id
 * then searches from the front. A message of another type is logged and leaves the list empty.
 */
#include "Controller/NewGameCoreController/NewMauBinhController/MBStopObj.h"

#include "Utils/WireList.h"
#include "engine/Log.h"
#include "mb.pb.h"

MBStopObj* MBStopObj::create(google::protobuf::Message* message) {
    auto* model = new MBStopObj();
    model->convert(message);
    return model;
}

void MBStopObj::printClassName() {
    setClassName("MBStopObj");
    MyObj::printClassName();
}

void MBStopObj::parse(google::protobuf::Message* message) {
    auto* end = dynamic_cast<MBEndMessage*>(message);
    if (!end) {
        engine::Log::write("MBStopObj::parse: not an MBEndMessage, left empty");
        return;
    }
    const int entries = WireList::kept(end->info_size(), WireList::kRoomPeople, "MBStopObj: entries");
    for (int i = 0; i < entries; ++i) {
        MBInfoObj* result = MBInfoObj::create(end->mutable_info(i));
        listInfo_.pushBack(result);
        // The list holds its own reference, so the one from create is given up here; without this
        // each result would leak.
        result->release();
    }
    setBetMoney(end->betmoney());
    setMoneyType(end->type());
    setIsSendLog(end->issendlog());
}

MBInfoObj* MBStopObj::getMbInfoWithUserID(int userId) const {
    for (MBInfoObj* result : listInfo_) {
        if (result->getUserID() == userId) return result;
    }
    return nullptr;
}

void MBStopObj::print() {
    engine::Log::format("results : %zu", listInfo_.size());
    engine::Log::format("bet_money : %d", betMoney_);
    engine::Log::format("money_type : %d", static_cast<int>(moneyType_));
    engine::Log::format("is_send_log : %d", isSendLog_ ? 1 : 0);
}
