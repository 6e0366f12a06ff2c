/*
 * Takes the play time out of a SettingGameMessage; with a null message or one of another type it
 * logs and a new object keeps a play time of 0.
 */
#include "Controller/NewGameCoreController/SettingGameObj.h"

#include "common.pb.h"
#include "engine/Log.h"

SettingGameObj* SettingGameObj::create(google::protobuf::Message* message) {
    auto* model = new SettingGameObj();
    model->convert(message);
    return model;
}

void SettingGameObj::printClassName() {
    setClassName("SettingGameObj");
    MyObj::printClassName();
}

void SettingGameObj::parse(google::protobuf::Message* message) {
    auto* source = dynamic_cast<SettingGameMessage*>(message);
    if (!source) {
        engine::Log::write("SettingGameObj::parse: not a SettingGameMessage, left empty");
        return;
    }
    setPlayTime(source->playtime());
}

// Adds no line of its own, so the play time has to be read through its getter.
void SettingGameObj::print() {}
