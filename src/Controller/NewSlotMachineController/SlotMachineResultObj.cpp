#include "Controller/NewSlotMachineController/SlotMachineResultObj.h"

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
    listResultItem_.clear();
    for (SlotMachineResultInfo& info : *answer->mutable_result()) {
        SlotMachineResultItem* spin = SlotMachineResultItem::create(&info);
        listResultItem_.pushBack(spin);
        spin->release();
    }
    listMiniGame_.clear();
    for (int item : answer->itemminigame()) {
        listMiniGame_.push_back(SlotMachineResultItem::itemOr(item, APPLE, "SlotMachineResultObj: fruit symbol"));
    }
}

void SlotMachineResultObj::print() {
    engine::Log::format("list_result_item size : %zu", listResultItem_.size());
    engine::Log::format("list_mini_game size : %zu", listMiniGame_.size());
    for (SlotMachineItem item : listMiniGame_) engine::Log::format("mini_game_item : %d", static_cast<int>(item));
}

void SlotMachineResultObj::removeResultGameItem() {
    engine::Log::format("removeResultGameItem , before , list_item_size : %d", getNumberFreeGame());
    listResultItem_.erase(0);
    engine::Log::format("removeResultGameItem , after , list_item_size : %d", getNumberFreeGame());
}
