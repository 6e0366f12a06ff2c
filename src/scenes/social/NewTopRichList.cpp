/*
 * Feeds the table with rows taken straight from the player controller's ranking for the chosen
 * money type, keeping no copy. The count and cell callbacks look the ranking up anew, so a new
 * type or new data shows once reloadData has run.
 */
#include "scenes/social/NewTopRichList.h"

#include "Controller/NewPlayerController/FriendInfoObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewPlayerController/TopPlayerObj.h"
#include "engine/Log.h"
#include "scenes/social/NewTopRichCell.h"
#include "scenes/social/TopListBoard.h"
#include "ui/UIEditTableView.h"

namespace {

constexpr float kCellWidth = 960.0f;

TopPlayerObj* ranking(MoneyType type) {
    NewPlayerController* players = NewPlayerController::getInstance();
    return type == PAID_MONEY ? players->getTopCoinObj() : players->getTopGoldObj();
}

}  // namespace

NewTopRichList* NewTopRichList::create() {
    auto* list = new NewTopRichList();
    list->autorelease();
    return list;
}

bool NewTopRichList::init() {
    if (!Layer::init()) return false;
    // The board reloads the table before it returns, so callbacks already run in here: rowHeight_
    // is filled by then, tableView_ is still null.
    tableView_ = TopListBoard::build(this, rowHeight_);
    return true;
}

void NewTopRichList::reloadData() {
    if (tableView_ != nullptr) tableView_->reloadData();
}

long NewTopRichList::numberOfCellsInTableView(engine::ui::TableView* /*table*/) {
    TopPlayerObj* shown = ranking(moneyType_);
    const long entries = shown != nullptr ? static_cast<long>(shown->getListFriendInfoObj().size()) : 0;
    // Eleven entries give ten rows; one entry or none gives 0 rather than -1.
    return entries > 0 ? entries - 1 : 0;
}

engine::Size NewTopRichList::tableCellSizeForIndex(engine::ui::TableView* /*table*/, long /*idx*/) {
    return engine::Size(kCellWidth, rowHeight_);
}

engine::ui::TableViewCell* NewTopRichList::tableCellAtIndex(engine::ui::TableView* table, long idx) {
    TopPlayerObj* shown = ranking(moneyType_);
    // idx is tested before the cast, which would turn a negative value into a huge index.
    FriendInfoObj* entry =
        shown != nullptr && idx >= 0 ? shown->getListFriendInfoObj().at(static_cast<size_t>(idx)) : nullptr;
    if (entry == nullptr) {
        engine::Log::format("NewTopRichList: no entry for row %ld; an empty row stands in", idx);
        return engine::ui::TableViewCell::create();
    }
    const long long money = moneyType_ == PAID_MONEY ? entry->getPaidMoney() : entry->getFreeMoney();
    if (auto* reused = dynamic_cast<NewTopRichCell*>(table->dequeueCell())) {
        reused->reset(entry->getRank(), entry->getUserName(), entry->getAvatar(), money, moneyType_);
        return reused;
    }
    NewTopRichCell* cell = NewTopRichCell::create();
    cell->init(entry->getRank(), entry->getUserName(), entry->getAvatar(), money, rowHeight_, moneyType_);
    return cell;
}

void NewTopRichList::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}
