/*
 * Copies one jackpot update from its protobuf message into plain members, so that readers of the
 * model need no protobuf type. create builds the object and passes the message to convert; parse
 * does the copying.
 */
#include "Controller/NewSlotMachineController/SlotMachineUpdateJackpotObj.h"

#include "engine/Log.h"
#include "slotmachine.pb.h"

SlotMachineUpdateJackpotObj* SlotMachineUpdateJackpotObj::create(google::protobuf::Message* message) {
    auto* update = new SlotMachineUpdateJackpotObj();
    update->convert(message);
    return update;
}

void SlotMachineUpdateJackpotObj::printClassName() {
    setClassName("SlotMachineUpdateJackpotObj");
    MyObj::printClassName();
}

void SlotMachineUpdateJackpotObj::parse(google::protobuf::Message* message) {
    auto* update = dynamic_cast<SlotMachineUpdateJackpotMessage*>(message);
    // A message of another type, or null, fails the cast, and the members keep the values they
    // had: zeros and FREE_MONEY in a new object.
    if (!update) {
        engine::Log::write("SlotMachineUpdateJackpotObj::parse: not a SlotMachineUpdateJackpotMessage, left empty");
        return;
    }
    moneyType_ = update->moneytype();
    betMoney_ = update->betmoney();
    currentJackpot_ = update->currentjackpot();
    ccu_ = update->ccu();
}

void SlotMachineUpdateJackpotObj::print() {
    engine::Log::format("money_type : %d", static_cast<int>(moneyType_));
    // int64_t is plain long on some platforms, while %lld needs long long, hence the casts.
    engine::Log::format("bet_money : %lld", static_cast<long long>(betMoney_));
    engine::Log::format("current_jackpot : %lld", static_cast<long long>(currentJackpot_));
    engine::Log::format("ccu : %d", ccu_);
}
