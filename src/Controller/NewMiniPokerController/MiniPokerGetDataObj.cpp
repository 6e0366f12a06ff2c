/*
 * Reads the Mini Poker set-up message into animation times, pay tables, help pictures and a
 * jackpot result, then answers lookups on them. parse limits both lists before copying them. The
 * lookups walk the tables in message order, and getCurrentJackpot builds on getMiniPokerRewardObj.
 */
#include "Controller/NewMiniPokerController/MiniPokerGetDataObj.h"

#include "Utils/LanguageHelper.h"
#include "Utils/WireList.h"
#include "engine/Log.h"

MiniPokerGetDataObj* MiniPokerGetDataObj::create(google::protobuf::Message* message) {
    auto* data = new MiniPokerGetDataObj();
    data->convert(message);
    return data;
}

void MiniPokerGetDataObj::printClassName() {
    setClassName("MiniPokerGetDataObj");
    MyObj::printClassName();
}

void MiniPokerGetDataObj::parse(google::protobuf::Message* message) {
    auto* data = dynamic_cast<MiniPokerGetDataMessage*>(message);
    // Nothing has been assigned yet, so a newly created object keeps its initial values.
    if (!data) {
        engine::Log::write("MiniPokerGetDataObj::parse: not a MiniPokerGetDataMessage, data left empty");
        return;
    }
    minTimeAnimation_ = data->mintimeanimation();
    maxTimeAnimation_ = data->maxtimeanimation();
    // Makes a second parse replace the tables instead of adding to them; assign does the same for
    // the pictures.
    listRewardObj_.clear();
    const int tables = WireList::kept(data->rewards_size(), WireList::kStakeLevels, "Mini Poker data: pay tables");
    for (int i = 0; i < tables; ++i) {
        MiniPokerRewardObj* table = MiniPokerRewardObj::create(data->mutable_rewards(i));
        listRewardObj_.pushBack(table);
        // The list keeps its own reference, so the one from create is dropped.
        table->release();
    }
    const int pages = WireList::kept(data->imghelp_size(), WireList::kHelpPages, "Mini Poker data: help pictures");
    // pages must not exceed imghelp_size(), because the end iterator is formed without a check.
    listImgHelp_.assign(data->imghelp().begin(), data->imghelp().begin() + pages);
    jackpotResult_ = data->jackpotresult();
}

void MiniPokerGetDataObj::print() {
    engine::Log::format("min_time_animation : %d", minTimeAnimation_);
    engine::Log::format("max_time_animation : %d", maxTimeAnimation_);
    engine::Log::format("list_reward size : %zu", listRewardObj_.size());
    engine::Log::format("list_img_help size : %zu", listImgHelp_.size());
    for (const std::string& address : listImgHelp_) engine::Log::format("img_help : %s", address.c_str());
    engine::Log::format("jackpot_result : %d", static_cast<int>(jackpotResult_));
}

std::vector<int64_t> MiniPokerGetDataObj::getListBetMoney(MoneyType moneyType) const {
    std::vector<int64_t> bets;
    for (MiniPokerRewardObj* table : listRewardObj_) {
        if (table->getMoneyType() == moneyType) bets.push_back(table->getBetMoney());
    }
    return bets;
}

MiniPokerRewardObj* MiniPokerGetDataObj::getMiniPokerRewardObj(MoneyType moneyType, int64_t bet) const {
    for (MiniPokerRewardObj* table : listRewardObj_) {
        // If two tables share a type and bet, the first wins. The list keeps ownership of the
        // returned table.
        if (table->getMoneyType() == moneyType && table->getBetMoney() == bet) return table;
    }
    return nullptr;
}

int64_t MiniPokerGetDataObj::getCurrentJackpot(MoneyType moneyType, int64_t bet) const {
    MiniPokerRewardObj* table = getMiniPokerRewardObj(moneyType, bet);
    // A result of 0 can mean either an empty jackpot or no such table.
    return table != nullptr ? table->getCurrentJackpot() : 0;
}

std::string MiniPokerGetDataObj::getImgHelp() const {
    if (listImgHelp_.empty()) return "";
    const int language = LanguageHelper::getInstance()->getLanguageCode();
    // With two pictures, code 1 gives the second, while -1 or 2 falls back to the first.
    if (language < 0 || static_cast<size_t>(language) >= listImgHelp_.size()) return listImgHelp_.front();
    return listImgHelp_[static_cast<size_t>(language)];
}
