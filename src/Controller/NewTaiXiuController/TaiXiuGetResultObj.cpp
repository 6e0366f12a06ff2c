#include "Controller/NewTaiXiuController/TaiXiuGetResultObj.h"

#include "engine/Log.h"

TaiXiuGetResultObj* TaiXiuGetResultObj::create() { return new TaiXiuGetResultObj(); }

int TaiXiuGetResultObj::diceAt(size_t index) const { return index < diceValue_.size() ? diceValue_[index] : 0; }

void TaiXiuGetResultObj::printClassName() {
    setClassName("TaiXiuGetResultObj");
    MyObj::printClassName();
}

void TaiXiuGetResultObj::parse(google::protobuf::Message* /*message*/) {}

void TaiXiuGetResultObj::print() {
    engine::Log::format("TaiXiuGetResultObj delta %lld animation %d", static_cast<long long>(deltaGold_),
                        timeAnimation_);
}
