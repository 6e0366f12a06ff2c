/*
 * Turns a round message from the server into a model the screens can read. The caller gets the
 * model from create, parse copies each wire field into a member, and the numbered getters then
 * read single positions out of the copied lists. The bet part becomes a model of its own, built
 * from the nested message and held by reference count. Apart from that part, the members are plain
 * copies, so the message need not outlive the parsing.
 */
#include "Controller/NewTaiXiuController/TaiXiuGetDetailObj.h"

#include "Controller/NewTaiXiuController/TaiXiuBetObj.h"
#include "Controller/NewTaiXiuController/TaiXiuList.h"
#include "Utils/WireEnum.h"
#include "Utils/WireList.h"
#include "engine/Log.h"
#include "minigame.pb.h"

TaiXiuGetDetailObj* TaiXiuGetDetailObj::create(google::protobuf::Message* message) {
    auto* round = new TaiXiuGetDetailObj();
    // Stands in for a null message, so parse finds a MiniGameData to cast and still builds the bet
    // model. It lives on the stack, so convert has to be done with it before create returns.
    MiniGameData empty;
    round->convert(message != nullptr ? message : &empty);
    return round;
}

// Defined here, where TaiXiuBetObj is a complete type: the header only forward-declares it, and
// destroying betObj_ may release the last reference.
TaiXiuGetDetailObj::~TaiXiuGetDetailObj() = default;

void TaiXiuGetDetailObj::setBetObj(TaiXiuBetObj* bet) { betObj_.reset(bet); }

void TaiXiuGetDetailObj::printClassName() {
    setClassName("TaiXiuGetDetailObj");
    MyObj::printClassName();
}

void TaiXiuGetDetailObj::parse(google::protobuf::Message* message) {
    // Round data arrives every other second; it is not logged.
    setLogAfterParse(false);
    // The cast gives null for a null pointer as well as for another message class. Either way the
    // early return comes before the first assignment, so the members keep the values they had.
    auto* data = dynamic_cast<MiniGameData*>(message);
    if (data == nullptr) {
        engine::Log::write("TaiXiuGetDetailObj::parse: not a MiniGameData, model left empty");
        return;
    }
    // kept gives the number of results to copy, counted from the front of the list; the four lists
    // below are copied whole.
    const int results = WireList::kept(data->history_size(), WireList::kRecentResults, "TaiXiuGetDetailObj: results");
    listPointHistory_.assign(data->history().begin(), data->history().begin() + results);
    remainBetTime_ = data->remainbettime();
    remainNextTime_ = data->remainnextround();
    totalBetTime_ = data->totalbettime();
    remainResultGame_ = data->remainresultgame();
    diceValue_ = TaiXiuList::copy(data->dicevalue());
    totalPlayer_ = TaiXiuList::copy(data->totalplayer());
    totalBetGold_ = TaiXiuList::copy(data->totalbetgold());
    settingData_ = TaiXiuList::copy(data->settingdata());
    freePlay_ = data->freeplay();
    session_ = data->session();
    // Any stage but betting and result means waiting for the next round.
    stage_ = WireEnum::readOr(data->stage(), {kTaiXiuState_Betting, kTaiXiuState_Result, kTaiXiuState_WaitingNextRound},
                              kTaiXiuState_WaitingNextRound, "TaiXiuGetDetailObj stage");
    historyUrl_ = data->historyurl();
    // has_betmsg is asked first because mutable_betmsg would add an empty bet message to the data
    // when there is none.
    TaiXiuBetObj* bet = TaiXiuBetObj::create(data->has_betmsg() ? data->mutable_betmsg() : nullptr);
    setBetObj(bet);
    // Gives up the reference that came with create. The count goes from 1 to 2 in setBetObj and
    // back to 1 here, leaving betObj_ as the holder; without this call the bet model would never
    // be freed.
    bet->release();
}

void TaiXiuGetDetailObj::print() {
    TaiXiuList::print("history", listPointHistory_);
    engine::Log::format("remainBetTime : %d", remainBetTime_);
    engine::Log::format("remainNextRound : %d", remainNextTime_);
    engine::Log::format("totalBetTime : %d", totalBetTime_);
    engine::Log::format("remainResultGame : %d", remainResultGame_);
    TaiXiuList::print("diceValue", diceValue_);
    TaiXiuList::print("totalPlayer", totalPlayer_);
    TaiXiuList::print("totalBetGold", totalBetGold_);
    TaiXiuList::print("settingData", settingData_);
    engine::Log::format("freePlay : %d", freePlay_);
    engine::Log::format("session : %s", session_.c_str());
    engine::Log::format("stage : %d", static_cast<int>(stage_));
    engine::Log::format("historyURL : %s", historyUrl_.c_str());
    // betObj_ is still null when parse rejected the message, so the model has to be printable
    // without it.
    if (betObj_ != nullptr) betObj_->print();
}

// The position is the getter's number minus one. With settingData_ {100, 500}, this returns 100,
// getBettingValue_2 returns 500 and getBettingValue_3 returns 0, so a 0 can mean a missing entry
// as well as a sent zero.
int32_t TaiXiuGetDetailObj::getBettingValue_1() const { return TaiXiuList::at(settingData_, 0); }
int32_t TaiXiuGetDetailObj::getBettingValue_2() const { return TaiXiuList::at(settingData_, 1); }
int32_t TaiXiuGetDetailObj::getBettingValue_3() const { return TaiXiuList::at(settingData_, 2); }
int32_t TaiXiuGetDetailObj::getBettingValue_4() const { return TaiXiuList::at(settingData_, 3); }
int32_t TaiXiuGetDetailObj::getBettingValue_5() const { return TaiXiuList::at(settingData_, 4); }
int32_t TaiXiuGetDetailObj::getDiceResult_1() const { return TaiXiuList::at(diceValue_, 0); }
int32_t TaiXiuGetDetailObj::getDiceResult_2() const { return TaiXiuList::at(diceValue_, 1); }
int32_t TaiXiuGetDetailObj::getDiceResult_3() const { return TaiXiuList::at(diceValue_, 2); }
int32_t TaiXiuGetDetailObj::getTotalPlayer_Tai() const { return TaiXiuList::at(totalPlayer_, 0); }
int32_t TaiXiuGetDetailObj::getTotalPlayer_Xiu() const { return TaiXiuList::at(totalPlayer_, 1); }
int64_t TaiXiuGetDetailObj::getTotalBetGold_Tai() const { return TaiXiuList::at(totalBetGold_, 0); }
int64_t TaiXiuGetDetailObj::getTotalBetGold_Xiu() const { return TaiXiuList::at(totalBetGold_, 1); }
