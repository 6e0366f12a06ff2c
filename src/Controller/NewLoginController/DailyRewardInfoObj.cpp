/*
 * Reads the daily reward into a list of boxed amounts, one per day, plus the amount received and
 * its index. A null message or one of another type is logged and adds nothing to the list.
 */
#include "Controller/NewLoginController/DailyRewardInfoObj.h"

#include "Utils/WireList.h"
#include "engine/Log.h"
#include "login.pb.h"

DailyRewardInfoObj* DailyRewardInfoObj::create(google::protobuf::Message* message) {
    auto* reward = new DailyRewardInfoObj();
    reward->convert(message);
    return reward;
}

void DailyRewardInfoObj::printClassName() {
    setClassName("DailyRewardInfoObj");
    MyObj::printClassName();
}

void DailyRewardInfoObj::parse(google::protobuf::Message* message) {
    // Cleared before the type check, so it is false after a failed parse too; the message does not
    // set it.
    receiveDailyReward_ = false;
    auto* reward = dynamic_cast<DailyRewardInfo*>(message);
    if (!reward) {
        engine::Log::write("DailyRewardInfoObj::parse: not a DailyRewardInfo, reward left empty");
        return;
    }
    // The loop below runs to the count kept returns for the limit kRewardDays, not to the raw size
    // of the message.
    const int days = WireList::kept(reward->freemoneyreward_size(), WireList::kRewardDays, "DailyRewardInfoObj: days");
    for (int day = 0; day < days; ++day)
        listMoneyReward_.pushBack(engine::BoxedInt::create(reward->freemoneyreward(day)));
    setMoneyReceive(reward->freemoneyreceive());
    setIndex(reward->freemoneyreceiveidx());
}

void DailyRewardInfoObj::print() {
    engine::Log::format("gold receive : %d", moneyReceive_);
    engine::Log::format("gold_reward_size : %zd ", listMoneyReward_.size());
    engine::Log::format("index : %d", index_);
    // Counts from 0 like the list, so the first day prints as Gold[0].
    int day = 0;
    for (engine::BoxedInt* gold : listMoneyReward_) engine::Log::format("Gold[%d] : %d", day++, gold->getValue());
}
