/*
 * Copies one SlotHistory message into a row object that no longer depends on the message. create
 * passes the message to convert, parse does the copying, and print logs the result.
 */
#include "Controller/NewSlotMachineController/SlotMachineHistoryObj.h"

#include "engine/Log.h"
#include "slotmachine.pb.h"

SlotMachineHistoryObj* SlotMachineHistoryObj::create(google::protobuf::Message* message) {
    auto* row = new SlotMachineHistoryObj();
    row->convert(message);
    return row;
}

void SlotMachineHistoryObj::printClassName() {
    setClassName("SlotMachineHistoryObj");
    MyObj::printClassName();
}

void SlotMachineHistoryObj::parse(google::protobuf::Message* message) {
    auto* row = dynamic_cast<SlotHistory*>(message);
    // Covers null and messages of another type, silently: the row keeps whatever it held, which
    // for a new one means the defaults.
    if (!row) return;
    userName_ = row->username();
    winMoney_ = row->winmoney();
    betMoney_ = row->betmoney();
    moneyType_ = row->moneytype();
    time_ = row->time();
    session_ = row->session();
    description_ = row->desc();
}

void SlotMachineHistoryObj::print() {
    engine::Log::format("user_name : %s", userName_.c_str());
    // The cast makes the argument match %lld on platforms where int64_t is a plain long.
    engine::Log::format("win_money : %lld", static_cast<long long>(winMoney_));
    engine::Log::format("bet_money : %lld", static_cast<long long>(betMoney_));
    engine::Log::format("money_type : %d", static_cast<int>(moneyType_));
    engine::Log::format("time : %s", time_.c_str());
    engine::Log::format("session : %s", session_.c_str());
    engine::Log::format("description : %s", description_.c_str());
}
