#include "Controller/NewTaiXiuController/TaiXiuCanCuaObj.h"

#include "engine/Log.h"

TaiXiuCanCuaObj* TaiXiuCanCuaObj::create() { return new TaiXiuCanCuaObj(); }

void TaiXiuCanCuaObj::setTotalBetGold(int64_t tai, int64_t xiu) {
    totalBetGoldTai_ = tai;
    totalBetGoldXiu_ = xiu;
}

void TaiXiuCanCuaObj::printClassName() {
    setClassName("TaiXiuCanCuaObj");
    MyObj::printClassName();
}

void TaiXiuCanCuaObj::parse(google::protobuf::Message* /*message*/) {}

void TaiXiuCanCuaObj::print() {
    engine::Log::format("TaiXiuCanCuaObj total tai %lld xiu %lld, refund %lld",
                        static_cast<long long>(totalBetGoldTai_), static_cast<long long>(totalBetGoldXiu_),
                        static_cast<long long>(myBettingMoney_));
}
