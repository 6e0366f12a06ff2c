#include "Controller/NewSlotMachineController/SlotMachineResultItem.h"

#include "Utils/SaturatingMoney.h"
#include "Utils/WireEnum.h"
#include "engine/Log.h"

SlotMachineResultItem* SlotMachineResultItem::create(google::protobuf::Message* message) {
    auto* spin = new SlotMachineResultItem();
    spin->convert(message);
    return spin;
}

SlotMachineItem SlotMachineResultItem::itemOr(int wireValue, SlotMachineItem fallback, const char* what) {
    return WireEnum::readOr(
        wireValue, {APPLE, GRAPE, ORANGE, STRAWBERRY, WATER_MELON, CHERRY, SEVEN, WILD, SCATTER, BONUS, JACKPOT},
        fallback, what);
}

void SlotMachineResultItem::printClassName() {
    setClassName("SlotMachineResultItem");
    MyObj::printClassName();
}

void SlotMachineResultItem::parse(google::protobuf::Message* message) {
    auto* info = dynamic_cast<SlotMachineResultInfo*>(message);
    if (!info) {
        engine::Log::write("SlotMachineResultItem::parse: not a SlotMachineResultInfo, spin left empty");
        return;
    }
    listLineWin_.assign(info->linewin().begin(), info->linewin().end());
    sumMoneyWin_ = 0;
    listMoneyWin_.clear();
    for (int64_t win : info->moneywin()) {
        listMoneyWin_.push_back(win);
        sumMoneyWin_ = SaturatingMoney::add(sumMoneyWin_, win);
    }
    moneyType_ = info->moneytype();
    namesMoneyType_ = info->has_moneytype();
    currentJackpot_ = info->currentjackpot();
    readStops(*info);
    isJackpot_ = info->jackpot();
    isBigWin_ = info->bigwin();
    readStrips(*info);
}

// The strips are kept reversed, so the server's stop v is position 10 - v of the kept strip.
void SlotMachineResultItem::readStops(const SlotMachineResultInfo& info) {
    listResultItem_.clear();
    for (int i = 0; i < info.resultindex_size(); ++i) {
        const int32_t value = info.resultindex(i);
        engine::Log::format("value[%d] : %d", i, value);
        if (value < 0 || value >= kStripLength) {
            // Kept in place so the reels after it still get their own stops.
            engine::Log::format("SlotMachineResultItem: stop %d of reel %d lies outside the strip; dropped", value,
                                i + 1);
            listResultItem_.push_back(kNoStop);
            continue;
        }
        const int32_t converted = kStripLength - 1 - value;
        engine::Log::format("value-convert[%d] : %d", i, converted);
        listResultItem_.push_back(converted);
    }
}

void SlotMachineResultItem::readStrips(const SlotMachineResultInfo& info) {
    const google::protobuf::RepeatedField<int>* strips[5] = {&info.col1(), &info.col2(), &info.col3(), &info.col4(),
                                                             &info.col5()};
    for (int reel = 0; reel < 5; ++reel) {
        columns_[reel].clear();
        for (auto it = strips[reel]->rbegin(); it != strips[reel]->rend(); ++it) {
            // Kept in place, so the stops still point at the symbols the server meant.
            columns_[reel].push_back(itemOr(*it, APPLE, "SlotMachineResultItem: strip symbol"));
        }
    }
}

void SlotMachineResultItem::print() {
    engine::Log::format("money_type : %d", static_cast<int>(moneyType_));
    engine::Log::format("list_line_win size : %zu", listLineWin_.size());
    for (int32_t line : listLineWin_) engine::Log::format("line_win : %d", line);
    engine::Log::format("list_money_win size : %zu", listMoneyWin_.size());
    for (int64_t win : listMoneyWin_) engine::Log::format("money_win : %lld", static_cast<long long>(win));
    engine::Log::format("current_jackpot : %lld", static_cast<long long>(currentJackpot_));
    engine::Log::format("list_result_item size : %zu", listResultItem_.size());
    for (int32_t stop : listResultItem_) engine::Log::format("result_item : %d", stop);
    engine::Log::format("sum_money_win : %lld", static_cast<long long>(sumMoneyWin_));
    engine::Log::format("is_jackpot : %d", isJackpot_ ? 1 : 0);
    engine::Log::format("is_big_win : %d", isBigWin_ ? 1 : 0);
    for (int reel = 0; reel < 5; ++reel) {
        engine::Log::format("list_item_col_%d size : %zu", reel + 1, columns_[reel].size());
    }
}

std::vector<SlotMachineItem> SlotMachineResultItem::getListItemInColumn(int32_t column) const {
    if (column < 1 || column > 4) return columns_[0];
    return columns_[column];
}
