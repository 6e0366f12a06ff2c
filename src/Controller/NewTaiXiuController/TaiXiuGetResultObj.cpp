/*
 * Turns the wire message for a round's end into a model that owns copies of what it reads, so the
 * message can go once parsing is done. Creation hands the message to the base class's conversion,
 * and parse fills the fields, cutting the dice and bet lists to fixed bounds. The dice getters and
 * the comparison then work on those copies alone.
 */
#include "Controller/NewTaiXiuController/TaiXiuGetResultObj.h"

#include "Controller/NewTaiXiuController/TaiXiuList.h"
#include "engine/Log.h"
#include "minigame.pb.h"

TaiXiuGetResultObj* TaiXiuGetResultObj::create(google::protobuf::Message* message) {
    auto* result = new TaiXiuGetResultObj();
    // Stands in for a null message with default fields; it dies when create returns, so nothing
    // may keep a pointer into it.
    MiniGameResultMessage empty;
    result->convert(message != nullptr ? message : &empty);
    return result;
}

void TaiXiuGetResultObj::printClassName() {
    setClassName("TaiXiuGetResultObj");
    MyObj::printClassName();
}

void TaiXiuGetResultObj::parse(google::protobuf::Message* message) {
    // The cast also yields null for a null pointer; returning before any assignment leaves a new
    // model at its defaults.
    auto* result = dynamic_cast<MiniGameResultMessage*>(message);
    if (result == nullptr) {
        engine::Log::write("TaiXiuGetResultObj::parse: not a MiniGameResultMessage, model left empty");
        return;
    }
    diceValue_ = TaiXiuList::copyUpTo(result->dicevalue(), WireList::kDice, "TAIXIU_RESULT: dice");
    deltaGold_ = result->deltagold();
    endGold_ = result->endgold();
    betData_ = TaiXiuList::copyUpTo(result->betdata(), WireList::kTaiXiuSides, "TAIXIU_RESULT: bets");
    time_ = result->time();
    timeAnimation_ = result->timeanimation();
}

void TaiXiuGetResultObj::print() {
    TaiXiuList::print("diceValue", diceValue_);
    // int64_t is not long long on every platform, so the cast keeps the argument matched to %lld.
    engine::Log::format("deltaGold : %lld", static_cast<long long>(deltaGold_));
    engine::Log::format("endGold : %lld", static_cast<long long>(endGold_));
    TaiXiuList::print("betData", betData_);
    engine::Log::format("time : %s", time_.c_str());
    engine::Log::format("timeAnimation : %d", timeAnimation_);
}

// With dice {4, 2} the three getters give 4, 2 and 0.
int32_t TaiXiuGetResultObj::getDiceResult_1() const { return TaiXiuList::at(diceValue_, 0); }
int32_t TaiXiuGetResultObj::getDiceResult_2() const { return TaiXiuList::at(diceValue_, 1); }
int32_t TaiXiuGetResultObj::getDiceResult_3() const { return TaiXiuList::at(diceValue_, 2); }

// The money after the round and the animation's seconds tell when the message was made, not which
// round it ends: a copy sent later differs in them.
bool TaiXiuGetResultObj::isSameAs(const TaiXiuGetResultObj& other) const {
    // Lists match only in equal length and order: {4, 2} differs from {4, 2, 0}, though the dice
    // getters read both alike.
    return diceValue_ == other.diceValue_ && deltaGold_ == other.deltaGold_ && betData_ == other.betData_ &&
           time_ == other.time_;
}
