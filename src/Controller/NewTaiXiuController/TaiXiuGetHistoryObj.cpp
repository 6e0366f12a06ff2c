/*
 * Copies one bet-history message into a model made by create, so the row can be shown after the
 * message is gone.
 */
#include "Controller/NewTaiXiuController/TaiXiuGetHistoryObj.h"

#include "engine/Log.h"
#include "minigame.pb.h"

TaiXiuGetHistoryObj* TaiXiuGetHistoryObj::create(google::protobuf::Message* message) {
    auto* row = new TaiXiuGetHistoryObj();
    row->convert(message);
    return row;
}

void TaiXiuGetHistoryObj::printClassName() {
    setClassName("TaiXiuHistoryObj");
    MyObj::printClassName();
}

void TaiXiuGetHistoryObj::parse(google::protobuf::Message* message) {
    auto* row = dynamic_cast<MiniGameHistory*>(message);
    // Reached for a null pointer and for another message class alike. No member has been written
    // yet, so a new row keeps its empty session and zeros.
    if (row == nullptr) {
        engine::Log::write("TaiXiuGetHistoryObj::parse: not a MiniGameHistory, model left empty");
        return;
    }
    session_ = row->session();
    betType_ = row->bettype();
    betMoney_ = row->betmoney();
    result_ = row->result();
}

void TaiXiuGetHistoryObj::print() {
    engine::Log::format("session : %s", session_.c_str());
    engine::Log::format("betType : %d", betType_);
    engine::Log::format("betMoney : %d", betMoney_);
    engine::Log::format("result : %d", result_);
}
