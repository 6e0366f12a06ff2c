#include "Controller/NewTaiXiuController/TaiXiuGetDetailObj.h"

#include "Controller/NewTaiXiuController/TaiXiuBetObj.h"
#include "engine/Log.h"

TaiXiuGetDetailObj* TaiXiuGetDetailObj::create() { return new TaiXiuGetDetailObj(); }

TaiXiuGetDetailObj::~TaiXiuGetDetailObj() {
    if (betObj_ != nullptr) betObj_->release();
}

void TaiXiuGetDetailObj::setBetObj(TaiXiuBetObj* bet) {
    if (bet != nullptr) bet->retain();
    if (betObj_ != nullptr) betObj_->release();
    betObj_ = bet;
}

void TaiXiuGetDetailObj::setTotalPlayer(int tai, int xiu) {
    totalPlayerTai_ = tai;
    totalPlayerXiu_ = xiu;
}

void TaiXiuGetDetailObj::setTotalBetGold(int64_t tai, int64_t xiu) {
    totalBetGoldTai_ = tai;
    totalBetGoldXiu_ = xiu;
}

int TaiXiuGetDetailObj::bettingValueAt(size_t index) const {
    return index < bettingValues_.size() ? bettingValues_[index] : 0;
}

int TaiXiuGetDetailObj::diceAt(size_t index) const { return index < diceValue_.size() ? diceValue_[index] : 0; }

void TaiXiuGetDetailObj::printClassName() {
    setClassName("TaiXiuGetDetailObj");
    MyObj::printClassName();
}

void TaiXiuGetDetailObj::parse(google::protobuf::Message* /*message*/) {}

void TaiXiuGetDetailObj::print() {
    engine::Log::format("TaiXiuGetDetailObj session %s stage %d", session_.c_str(), stage_);
}
