/*
 * Turns the server's answer to a bonus pick into an object: create passes the message to convert,
 * parse copies its four fields, and print logs them.
 */
#include "Controller/NewSlotMachineController/SlotMachineMiniGameObj.h"

#include "engine/Log.h"

SlotMachineMiniGameObj* SlotMachineMiniGameObj::create(google::protobuf::Message* message) {
    auto* pick = new SlotMachineMiniGameObj();
    pick->convert(message);
    return pick;
}

void SlotMachineMiniGameObj::printClassName() {
    setClassName("SlotMachineMiniGameObj");
    MyObj::printClassName();
}

void SlotMachineMiniGameObj::parse(google::protobuf::Message* message) {
    auto* pick = dynamic_cast<SlotMachineMiniGame*>(message);
    // A null message ends here too. The fields stay as they were, so in a new pick the result type
    // is still zero and isBoomb is false.
    if (!pick) {
        engine::Log::write("SlotMachineMiniGameObj::parse: not a SlotMachineMiniGame, pick left empty");
        return;
    }
    moneyType_ = pick->moneytype();
    selectedIndex_ = pick->selectedindex();
    winMoney_ = pick->winmoney();
    resultType_ = pick->result();
}

void SlotMachineMiniGameObj::print() {
    engine::Log::format("money_type : %d", static_cast<int>(moneyType_));
    engine::Log::format("selected_index : %d", selectedIndex_);
    engine::Log::format("win_money : %lld", static_cast<long long>(winMoney_));
    // Enums are logged as their protocol numbers, so an unparsed pick shows 0 here.
    engine::Log::format("result_type : %d", static_cast<int>(resultType_));
}
