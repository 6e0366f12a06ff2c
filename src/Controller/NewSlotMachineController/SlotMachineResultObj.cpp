/*
 * Turns the answer to a spin into a queue of spins that is used up from the front. parse fills the
 * queue in the order of the message, along with the bonus symbols; getGameResult then looks at the
 * front spin, and removeResultGameItem drops it so that the next one takes its place.
 */
#include "Controller/NewSlotMachineController/SlotMachineResultObj.h"

#include "Utils/WireList.h"
#include "engine/Log.h"

SlotMachineResultObj* SlotMachineResultObj::create(google::protobuf::Message* message) {
    auto* answer = new SlotMachineResultObj();
    answer->convert(message);
    return answer;
}

void SlotMachineResultObj::printClassName() {
    setClassName("SlotMachineResultObj");
    MyObj::printClassName();
}

void SlotMachineResultObj::parse(google::protobuf::Message* message) {
    auto* answer = dynamic_cast<SlotMachineResultMessage*>(message);
    if (!answer) {
        engine::Log::write("SlotMachineResultObj::parse: not a SlotMachineResultMessage, answer left empty");
        return;
    }
    // Both lists are emptied before they are filled, so parsing a second message replaces the
    // first answer instead of adding to it.
    listResultItem_.clear();
    const int spins = WireList::kept(answer->result_size(), WireList::kResultSpins, "slot answer: spins");
    for (int i = 0; i < spins; ++i) {
        SlotMachineResultItem* spin = SlotMachineResultItem::create(answer->mutable_result(i));
        listResultItem_.pushBack(spin);
        // The list keeps its own reference, so the one that create returned is given up; otherwise
        // the spin would outlive the list.
        spin->release();
    }
    listMiniGame_.clear();
    const int fruits = WireList::kept(answer->itemminigame_size(), WireList::kBonusFruits, "slot answer: fruits");
    for (int i = 0; i < fruits; ++i) {
        // An unknown symbol becomes APPLE and is not skipped, so the later fruits keep their
        // positions.
        listMiniGame_.push_back(
            SlotMachineResultItem::itemOr(answer->itemminigame(i), APPLE, "SlotMachineResultObj: fruit symbol"));
    }
}

void SlotMachineResultObj::print() {
    engine::Log::format("list_result_item size : %zu", listResultItem_.size());
    WireList::logHead("list_mini_game", listMiniGame_);
}

void SlotMachineResultObj::removeResultGameItem() {
    // With one paid spin and two free ones, the log shows 3, then 2.
    engine::Log::format("removeResultGameItem , before , list_item_size : %d", getNumberFreeGame());
    listResultItem_.erase(0);
    engine::Log::format("removeResultGameItem , after , list_item_size : %d", getNumberFreeGame());
}
