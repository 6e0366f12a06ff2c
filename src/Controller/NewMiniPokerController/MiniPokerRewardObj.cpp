/*
 * Turns one pay table message into three parallel lists, so that one index gives a row's hand
 * type, payout and name together. parse fills the lists in the same loop, which keeps them equally
 * long, and print relies on that when it walks two of them with one index. The list setters
 * replace one list at a time, so a caller that uses them has to keep the lengths equal.
 */
#include "Controller/NewMiniPokerController/MiniPokerRewardObj.h"

#include <algorithm>

#include "Utils/WireList.h"
#include "engine/Log.h"

MiniPokerRewardObj* MiniPokerRewardObj::create(google::protobuf::Message* message) {
    auto* table = new MiniPokerRewardObj();
    table->convert(message);
    return table;
}

void MiniPokerRewardObj::printClassName() {
    setClassName("MiniPokerRewardObj");
    MyObj::printClassName();
}

void MiniPokerRewardObj::parse(google::protobuf::Message* message) {
    auto* table = dynamic_cast<MiniPokerReward*>(message);
    if (!table) {
        engine::Log::write("MiniPokerRewardObj::parse: not a MiniPokerReward, table left empty");
        return;
    }
    moneyType_ = table->moneytype();
    betMoney_ = table->betmoney();
    currentJackpot_ = table->currentjackpot();

    // The three lists are the table's rows by index; a row that lacks an entry is left out.
    const int whole = std::min({table->types_size(), table->winmoney_size(), table->textmptype_size()});
    // Example: 10 hands, 9 wins and 10 names make whole 9, so the mismatch is logged and the tenth
    // hand is left out.
    if (whole != table->types_size() || whole != table->winmoney_size() || whole != table->textmptype_size()) {
        engine::Log::format("MiniPokerRewardObj::parse: %d hands, %d wins, %d names; %d rows read", table->types_size(),
                            table->winmoney_size(), table->textmptype_size(), whole);
    }
    const int rows = WireList::kept(whole, WireList::kPayTableRows, "Mini Poker pay table: rows");
    // Clearing first makes a second parse replace the rows instead of adding to them.
    listMPTypes_.clear();
    listWinMoney_.clear();
    listTextMpType_.clear();
    for (int i = 0; i < rows; ++i) {
        listMPTypes_.push_back(table->types(i));
        listWinMoney_.push_back(table->winmoney(i));
        LanguageObj* name = LanguageObj::create(table->mutable_textmptype(i));
        listTextMpType_.pushBack(name);
        // The list holds its own reference, so the one from create is dropped here; otherwise the
        // name would leak.
        name->release();
    }
}

void MiniPokerRewardObj::print() {
    engine::Log::format("money_type : %d", static_cast<int>(moneyType_));
    engine::Log::format("bet_money : %lld", static_cast<long long>(betMoney_));
    engine::Log::format("current_jackpot : %lld", static_cast<long long>(currentJackpot_));
    engine::Log::format("list_rows size : %zu", listMPTypes_.size());
    for (size_t i = 0; i < listMPTypes_.size(); ++i) {
        engine::Log::format("type : %d , win_money : %lld", static_cast<int>(listMPTypes_[i]),
                            static_cast<long long>(listWinMoney_[i]));
    }
}
