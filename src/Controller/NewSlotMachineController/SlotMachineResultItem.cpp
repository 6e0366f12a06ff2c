/*
 * Decodes one spin of the slot machine: winning lines and their wins, the reel stops, the five
 * strips and the jackpot and big win marks. create passes the message to convert and parse does
 * the reading, with readStops and readStrips for the reels. Those two must change together,
 * because both turn the server's order round and a stop is only meaningful as an index into the
 * reversed strip.
 */
#include "Controller/NewSlotMachineController/SlotMachineResultItem.h"

#include "Utils/SaturatingMoney.h"
#include "Utils/WireEnum.h"
#include "Utils/WireList.h"
#include "engine/Log.h"

SlotMachineResultItem* SlotMachineResultItem::create(google::protobuf::Message* message) {
    auto* spin = new SlotMachineResultItem();
    spin->convert(message);
    return spin;
}

// Accepts only the symbols listed here and gives `fallback` for other numbers, so a symbol new to
// the protocol has to be added to this list as well. SlotMachineGetDataObj uses it too.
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
    const int lines = WireList::kept(info->linewin_size(), WireList::kPayLines, "slot spin: winning lines");
    listLineWin_.assign(info->linewin().begin(), info->linewin().begin() + lines);
    // The sum is of the wins read, so no line beyond the machine's is paid.
    const int wins = WireList::kept(info->moneywin_size(), WireList::kPayLines, "slot spin: line wins");
    // Cleared along with the list, so parsing a second message does not add to the first one's
    // total.
    sumMoneyWin_ = 0;
    listMoneyWin_.clear();
    for (int i = 0; i < wins; ++i) {
        listMoneyWin_.push_back(info->moneywin(i));
        // Wins of 100, 250 and 50 add up to 400; a total too large for the type stops at its limit
        // instead of wrapping round.
        sumMoneyWin_ = SaturatingMoney::add(sumMoneyWin_, info->moneywin(i));
    }
    moneyType_ = info->moneytype();
    // Remembers whether the field was sent, since the getter returns a default for an absent one.
    namesMoneyType_ = info->has_moneytype();
    currentJackpot_ = info->currentjackpot();
    readStops(*info);
    isJackpot_ = info->jackpot();
    isBigWin_ = info->bigwin();
    readStrips(*info);
}

// The strips are kept reversed, so the server's stop v is position 10 - v of the kept strip.
void SlotMachineResultItem::readStops(const SlotMachineResultInfo& info) {
    // Server stop 0 is stored as 10, stop 3 as 7 and stop 10 as 0. A stop of 11 or -1 is stored as
    // kNoStop, which readers must check for before indexing a strip.
    listResultItem_.clear();
    const int stops = WireList::kept(info.resultindex_size(), WireList::kReels, "slot spin: stops");
    for (int i = 0; i < stops; ++i) {
        const int32_t value = info.resultindex(i);
        if (value < 0 || value >= kStripLength) {
            // Kept in place so the reels after it still get their own stops.
            engine::Log::format("SlotMachineResultItem: stop %d of reel %d lies outside the strip; dropped", value,
                                i + 1);
            listResultItem_.push_back(kNoStop);
            continue;
        }
        listResultItem_.push_back(kStripLength - 1 - value);
    }
}

// With a full strip of 11 symbols, the server's symbol 3 lands at position 7, just where readStops
// puts stop 3.
void SlotMachineResultItem::readStrips(const SlotMachineResultInfo& info) {
    const google::protobuf::RepeatedField<int>* strips[5] = {&info.col1(), &info.col2(), &info.col3(), &info.col4(),
                                                             &info.col5()};
    const char* const names[5] = {"slot spin: strip 1", "slot spin: strip 2", "slot spin: strip 3",
                                  "slot spin: strip 4", "slot spin: strip 5"};
    for (int reel = 0; reel < 5; ++reel) {
        // Each strip is rebuilt from scratch; one the server left out ends up empty.
        columns_[reel].clear();
        const int kept = WireList::kept(strips[reel]->size(), WireList::kStripSymbols, names[reel]);
        // The first symbols the server sent, last first.
        for (int i = kept - 1; i >= 0; --i) {
            // Kept in place, so the stops still point at the symbols the server meant.
            columns_[reel].push_back(itemOr(strips[reel]->Get(i), APPLE, "SlotMachineResultItem: strip symbol"));
        }
    }
}

void SlotMachineResultItem::print() {
    engine::Log::format("money_type : %d", static_cast<int>(moneyType_));
    WireList::logHead("list_line_win", listLineWin_);
    WireList::logHead("list_money_win", listMoneyWin_);
    engine::Log::format("current_jackpot : %lld", static_cast<long long>(currentJackpot_));
    WireList::logHead("list_result_item", listResultItem_);
    engine::Log::format("sum_money_win : %lld", static_cast<long long>(sumMoneyWin_));
    engine::Log::format("is_jackpot : %d", isJackpot_ ? 1 : 0);
    engine::Log::format("is_big_win : %d", isBigWin_ ? 1 : 0);
    for (int reel = 0; reel < 5; ++reel) {
        engine::Log::format("list_item_col_%d size : %zu", reel + 1, columns_[reel].size());
    }
}

// `column` counts from zero, so 2 gives the third strip, the one read from col3. Anything outside
// 1 to 4 gives the first strip, which covers 0 as well as values out of range. The result is a
// copy.
std::vector<SlotMachineItem> SlotMachineResultItem::getListItemInColumn(int32_t column) const {
    if (column < 1 || column > 4) return columns_[0];
    return columns_[column];
}
