/*
 * Turns the end-of-hand message into a model holding two nested models, the winner's cards and the
 * money change, beside the winning kind. The controller uses it for a forced finish and for a
 * normal stop.
 */
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairForceFinishObj.h"

#include "engine/Log.h"

ThreePairForceFinishObj* ThreePairForceFinishObj::create(google::protobuf::Message* message) {
    auto* model = new ThreePairForceFinishObj();
    model->convert(message);
    return model;
}

void ThreePairForceFinishObj::printClassName() {
    setClassName("ThreePairForceFinishObj");
    MyObj::printClassName();
}

void ThreePairForceFinishObj::parse(google::protobuf::Message* message) {
    auto* finish = dynamic_cast<TPForceFinishMessage*>(message);
    if (!finish) {
        engine::Log::write("ThreePairForceFinishObj::parse: not a TPForceFinishMessage, left empty");
        return;
    }
    // adopt takes over each nested model's single reference, so nothing is released here. The two
    // objects live as long as this one holds them.
    winInfoObj_.adopt(CardInfoObj::create(finish->mutable_wininfo()));
    setThreePairType(finish->type());
    updateGoldObj_.adopt(UpdateGoldInGameObj::create(finish->mutable_updatemoneymsg()));
}

void ThreePairForceFinishObj::print() {
    engine::Log::format("three_pair_type : %d", static_cast<int>(threePairType_));
    // Both pointers are null until parse succeeds, hence the tests.
    if (winInfoObj_) winInfoObj_->printData();
    if (updateGoldObj_) updateGoldObj_->printData();
}
