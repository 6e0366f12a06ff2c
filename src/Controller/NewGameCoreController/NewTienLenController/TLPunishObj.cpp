/*
 * Takes just the combination type out of a TLMoveMessage, the same message TLMoveObj reads for
 * cards and turn. A message of another type leaves the type at 0 on a new object, which the
 * controller treats as nothing to announce.
 */
#include "Controller/NewGameCoreController/NewTienLenController/TLPunishObj.h"

#include "engine/Log.h"
#include "tl.pb.h"

TLPunishObj* TLPunishObj::create(google::protobuf::Message* message) {
    auto* model = new TLPunishObj();
    model->convert(message);
    return model;
}

void TLPunishObj::printClassName() {
    setClassName("TLPunishObj");
    MyObj::printClassName();
}

void TLPunishObj::parse(google::protobuf::Message* message) {
    auto* move = dynamic_cast<TLMoveMessage*>(message);
    if (!move) {
        engine::Log::write("TLPunishObj::parse: not a TLMoveMessage, left empty");
        return;
    }
    setTienLenPunishType(move->typecard());
}

void TLPunishObj::print() { engine::Log::format("tien_len_punish_type : %d", type_); }
