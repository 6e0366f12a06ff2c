/*
 * Turns a start message into a model of the dealt hand. The cards become their own model, the
 * kinds go through MauBinhHandKinds so that absent ones read as MB_NONE, and the log id is
 * narrowed. A message of another type is logged and leaves the defaults.
 */
#include "Controller/NewGameCoreController/NewMauBinhController/MBStartObj.h"

#include <cstdint>

#include "Controller/NewGameCoreController/NewMauBinhController/MauBinhHandKinds.h"
#include "engine/Log.h"

MBStartObj* MBStartObj::create(google::protobuf::Message* message) {
    auto* model = new MBStartObj();
    model->convert(message);
    return model;
}

void MBStartObj::printClassName() {
    setClassName("MBStartObj");
    MyObj::printClassName();
}

void MBStartObj::parse(google::protobuf::Message* message) {
    auto* start = dynamic_cast<MBStartMessage*>(message);
    if (!start) {
        engine::Log::write("MBStartObj::parse: not an MBStartMessage, left empty");
        return;
    }
    myCard_.adopt(CardInfoObj::create(start->mutable_mycard()));
    setMBType(MauBinhHandKinds::wholeHandKind(start->has_type(), start->type()));
    setTypeChiOne(MauBinhHandKinds::chiKind(start->typechi(), 0));
    setTypeChiTwo(MauBinhHandKinds::chiKind(start->typechi(), 1));
    setTypeChiThree(MauBinhHandKinds::chiKind(start->typechi(), 2));
    // Going through unsigned types keeps just the low 32 bits: 4294967301 (2^32 + 5) becomes 5,
    // and a set bit 31 gives a negative id.
    setLogID(static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(start->logid()))));
}

void MBStartObj::print() {
    engine::Log::format("mb_type : %d", mbType_);
    engine::Log::format("type_chi : %d - %d - %d", typeChiOne_, typeChiTwo_, typeChiThree_);
    engine::Log::format("log_id : %d", logID_);
    if (myCard_) myCard_->printData();
}
