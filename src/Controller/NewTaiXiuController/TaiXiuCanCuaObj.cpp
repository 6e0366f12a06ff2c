/*
 * Holds the new totals of both sides after balancing and two parallel lists, of refunded users and
 * their amounts. parse copies the three lists, and getMyBettingMoney searches the users for the
 * logged-in player to find the amount at the same index.
 */
#include "Controller/NewTaiXiuController/TaiXiuCanCuaObj.h"

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewTaiXiuController/TaiXiuList.h"
#include "engine/Log.h"
#include "minigame.pb.h"

TaiXiuCanCuaObj* TaiXiuCanCuaObj::create(google::protobuf::Message* message) {
    auto* balance = new TaiXiuCanCuaObj();
    MiniGameCanCua empty;
    balance->convert(message != nullptr ? message : &empty);
    return balance;
}

void TaiXiuCanCuaObj::printClassName() {
    setClassName("TaiXiuCanCuaObj");
    MyObj::printClassName();
}

void TaiXiuCanCuaObj::parse(google::protobuf::Message* message) {
    auto* balance = dynamic_cast<MiniGameCanCua*>(message);
    if (balance == nullptr) {
        engine::Log::write("TaiXiuCanCuaObj::parse: not a MiniGameCanCua, model left empty");
        return;
    }
    totalBetGold_ = TaiXiuList::copy(balance->totalbetgold());
    // The two refund lists are copied as they come, without comparing their lengths; the lookup
    // below copes with a shorter amount list.
    userIdRefund_ = TaiXiuList::copy(balance->lstuseridrefund());
    moneyRefund_ = TaiXiuList::copy(balance->lstmoneyrefund());
}

void TaiXiuCanCuaObj::print() {
    TaiXiuList::print("totalBetGold", totalBetGold_);
    TaiXiuList::print("lstUserIdRefund", userIdRefund_);
    TaiXiuList::print("lstMoneyRefund", moneyRefund_);
}

int64_t TaiXiuCanCuaObj::getTotalBetGold_Tai() const { return TaiXiuList::at(totalBetGold_, 0); }
int64_t TaiXiuCanCuaObj::getTotalBetGold_Xiu() const { return TaiXiuList::at(totalBetGold_, 1); }

// Example: users 7 and 9 with the single amount 100 give 100 for player 7, 0 for player 9 and -1
// for player 4. Callers must therefore tell 0 from kNoRefund.
int32_t TaiXiuCanCuaObj::getMyBettingMoney() const {
    const PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    // Without player information there is no id to look for, so the result is the same as for a
    // player not listed.
    if (me == nullptr) return kNoRefund;
    for (size_t i = 0; i < userIdRefund_.size(); ++i) {
        if (userIdRefund_[i] == me->getUserID()) return TaiXiuList::at(moneyRefund_, i);
    }
    return kNoRefund;
}
