/*
 * Reads the slot machine's game data from its protobuf message and answers questions about bets
 * and jackpots. create builds the object and passes the message to convert; parse copies the
 * symbols and animation times and joins three parallel lists into one SlotMachineMoneyObj per
 * stake level. The three lookups then scan those levels in the server's order, so that order
 * decides which level wins when several match.
 */
#include "Controller/NewSlotMachineController/SlotMachineGetDataObj.h"

#include <algorithm>

#include "Controller/NewSlotMachineController/SlotMachineResultItem.h"
#include "Utils/WireList.h"
#include "engine/Log.h"

SlotMachineGetDataObj* SlotMachineGetDataObj::create(google::protobuf::Message* message) {
    auto* data = new SlotMachineGetDataObj();
    data->convert(message);
    return data;
}

void SlotMachineGetDataObj::printClassName() {
    setClassName("SlotMachineGetDataObj");
    MyObj::printClassName();
}

void SlotMachineGetDataObj::parse(google::protobuf::Message* message) {
    auto* data = dynamic_cast<SlotMachineGetDataMessage*>(message);
    // Also taken for a null message, since the cast then yields null. Nothing has been changed
    // yet, so a new object keeps its empty lists and zero times.
    if (!data) {
        engine::Log::write("SlotMachineGetDataObj::parse: not a SlotMachineGetDataMessage, data left empty");
        return;
    }
    listSlotMachineItem_.clear();
    const int symbols = WireList::kept(data->items_size(), WireList::kStripSymbols, "slot machine data: symbols");
    for (int i = 0; i < symbols; ++i) {
        // An unknown symbol becomes APPLE instead of being skipped, so the symbols after it keep
        // their index.
        listSlotMachineItem_.push_back(
            SlotMachineResultItem::itemOr(data->items(i), APPLE, "SlotMachineGetDataObj: symbol"));
    }
    minTimeAnimation_ = data->mintimeanimation();
    maxTimeAnimation_ = data->maxtimeanimation();

    // The three lists describe one level per index; a level that lacks its bet or jackpot is left out.
    const int whole = std::min({data->moneytype_size(), data->betmoney_size(), data->currentjackpot_size()});
    // With 3 money types, 3 bets and 2 jackpots, `whole` is 2: the mismatch is logged and the
    // third level, which has no jackpot, is not read.
    if (whole != data->moneytype_size() || whole != data->betmoney_size() || whole != data->currentjackpot_size()) {
        engine::Log::format("SlotMachineGetDataObj::parse: %d money types, %d bets, %d jackpots; %d levels read",
                            data->moneytype_size(), data->betmoney_size(), data->currentjackpot_size(), whole);
    }
    // Starts from the shortest length, so an index below `levels` exists in all three lists.
    const int levels = WireList::kept(whole, WireList::kStakeLevels, "slot machine data: stake levels");
    listMoneyObj_.clear();
    for (int i = 0; i < levels; ++i) {
        SlotMachineMoneyObj* level =
            SlotMachineMoneyObj::create(data->moneytype(i), data->betmoney(i), data->currentjackpot(i));
        listMoneyObj_.pushBack(level);
        // The list holds its own reference, so the one from create is given up here.
        level->release();
    }
}

void SlotMachineGetDataObj::print() {
    engine::Log::format("list_slot_machine_item size : %zu", listSlotMachineItem_.size());
    for (SlotMachineItem item : listSlotMachineItem_) engine::Log::format("item : %d", static_cast<int>(item));
    engine::Log::format("min_time_animation : %d", minTimeAnimation_);
    engine::Log::format("max_time_animation : %d", maxTimeAnimation_);
    engine::Log::format("list_money_obj size : %zu", listMoneyObj_.size());
    for (SlotMachineMoneyObj* level : listMoneyObj_) level->print();
}

// Repeated bets are not merged: two levels with the same bet give two entries. An unknown money
// type gives an empty vector.
std::vector<int64_t> SlotMachineGetDataObj::getListBetMoney(MoneyType moneyType) const {
    std::vector<int64_t> bets;
    for (SlotMachineMoneyObj* level : listMoneyObj_) {
        if (level->getMoneyType() == moneyType) bets.push_back(level->getBetMoney());
    }
    return bets;
}

// The bet has to match exactly. With levels of 100 and 500 for a money type, asking for 500 finds
// the second, while 250 gives 0. A level whose jackpot is 0 gives the same answer as a missing
// one.
int64_t SlotMachineGetDataObj::getCurrentJackpot(MoneyType moneyType, int64_t bet) const {
    for (SlotMachineMoneyObj* level : listMoneyObj_) {
        if (level->getMoneyType() == moneyType && level->getBetMoney() == bet) return level->getCurrentJackpot();
    }
    return 0;
}

// For a caller without a chosen bet: the bet is ignored and the earliest level of the money type
// answers, even if a later one has a larger jackpot.
int64_t SlotMachineGetDataObj::getCurrentJackpotDefault(MoneyType moneyType) const {
    for (SlotMachineMoneyObj* level : listMoneyObj_) {
        if (level->getMoneyType() == moneyType) return level->getCurrentJackpot();
    }
    return 0;
}
