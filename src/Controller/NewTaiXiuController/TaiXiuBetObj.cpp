/*
 * Holds the figures of a bet message: the player's own bets, the change and state of the money,
 * and the totals of both sides. parse copies the lists and amounts out of the message, so the
 * model does not depend on the message's lifetime. The side getters then pick an element by its
 * fixed position.
 */
#include "Controller/NewTaiXiuController/TaiXiuBetObj.h"

#include "Controller/NewTaiXiuController/TaiXiuList.h"
#include "engine/Log.h"
#include "minigame.pb.h"

TaiXiuBetObj* TaiXiuBetObj::create(google::protobuf::Message* message) {
    auto* bet = new TaiXiuBetObj();
    // Stands in for a null message, so convert gets a valid, empty one. It is destroyed when
    // create returns, so nothing may keep a pointer to it.
    MiniGameBetMessage empty;
    bet->convert(message != nullptr ? message : &empty);
    return bet;
}

void TaiXiuBetObj::printClassName() {
    setClassName("TaiXiuBetObj");
    MyObj::printClassName();
}

void TaiXiuBetObj::parse(google::protobuf::Message* message) {
    // Bets arrive every other second; they are not logged.
    setLogAfterParse(false);
    auto* bet = dynamic_cast<MiniGameBetMessage*>(message);
    // On a mismatch the function returns before any assignment, so no field is half updated.
    if (bet == nullptr) {
        engine::Log::write("TaiXiuBetObj::parse: not a MiniGameBetMessage, model left empty");
        return;
    }
    betData_ = TaiXiuList::copy(bet->betdata());
    deltaMoney_ = bet->deltamoney();
    currentMoney_ = bet->curmoney();
    totalPlayers_ = TaiXiuList::copy(bet->totalplayer());
    totalBetGold_ = TaiXiuList::copy(bet->totalbetgold());
}

void TaiXiuBetObj::print() {
    TaiXiuList::print("betData", betData_);
    engine::Log::format("deltaMoney : %lld", static_cast<long long>(deltaMoney_));
    engine::Log::format("curMoney : %lld", static_cast<long long>(currentMoney_));
    TaiXiuList::print("totalPlayer", totalPlayers_);
    TaiXiuList::print("totalBetGold", totalBetGold_);
}

// With betData_ holding just 500, Tài gives 500 and Xỉu gives 0.
int32_t TaiXiuBetObj::getMyBetGold_Tai() const { return TaiXiuList::at(betData_, 0); }
int32_t TaiXiuBetObj::getMyBetGold_Xiu() const { return TaiXiuList::at(betData_, 1); }
int64_t TaiXiuBetObj::getTotalBetGold_Tai() const { return TaiXiuList::at(totalBetGold_, 0); }
int64_t TaiXiuBetObj::getTotalBetGold_Xiu() const { return TaiXiuList::at(totalBetGold_, 1); }
