/*
 * Takes the seat count out of a SettingInfo and leaves the bet and both times alone. A null
 * message or one of another type is logged and changes nothing.
 */
#include "Controller/NewGameCoreController/SettingInfoObj.h"

#include "data.pb.h"
#include "engine/Log.h"

SettingInfoObj* SettingInfoObj::create(google::protobuf::Message* message) {
    auto* model = new SettingInfoObj();
    model->convert(message);
    return model;
}

void SettingInfoObj::printClassName() {
    setClassName("SettingInfoObj");
    MyObj::printClassName();
}

void SettingInfoObj::parse(google::protobuf::Message* message) {
    auto* source = dynamic_cast<SettingInfo*>(message);
    if (!source) {
        engine::Log::write("SettingInfoObj::parse: not a SettingInfo, left empty");
        return;
    }
    setMaxPlayer(source->maxplayer());
}

// After a parse alone the first three lines show 0; they differ only if someone called the
// setters.
void SettingInfoObj::print() {
    engine::Log::format("bet_gold : %d", betGold_);
    engine::Log::format("total_time : %d", totalTime_);
    engine::Log::format("play_time : %d", playTime_);
    engine::Log::format("max_player : %d", maxPlayer_);
}
