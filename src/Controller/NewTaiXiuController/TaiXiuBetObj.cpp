#include "Controller/NewTaiXiuController/TaiXiuBetObj.h"

#include "engine/Log.h"

TaiXiuBetObj* TaiXiuBetObj::create() { return new TaiXiuBetObj(); }

void TaiXiuBetObj::setTotalBetGold(int64_t tai, int64_t xiu) {
    totalBetGoldTai_ = tai;
    totalBetGoldXiu_ = xiu;
}

void TaiXiuBetObj::setMyBetGold(int64_t tai, int64_t xiu) {
    myBetGoldTai_ = tai;
    myBetGoldXiu_ = xiu;
}

void TaiXiuBetObj::printClassName() {
    setClassName("TaiXiuBetObj");
    MyObj::printClassName();
}

void TaiXiuBetObj::parse(google::protobuf::Message* /*message*/) {}

void TaiXiuBetObj::print() {
    engine::Log::format("TaiXiuBetObj total tai %lld xiu %lld, mine tai %lld xiu %lld, delta %lld",
                        static_cast<long long>(totalBetGoldTai_), static_cast<long long>(totalBetGoldXiu_),
                        static_cast<long long>(myBetGoldTai_), static_cast<long long>(myBetGoldXiu_),
                        static_cast<long long>(deltaMoney_));
}
