/*
 * Feeds a vertical table from a stored list of game entries: the table asks for the row count, the
 * row size and then single rows, and each row is filled from its entry's game id and rank.
 * create() only allocates, so init() has to run before there is a table. Storing a new list
 * changes nothing on screen until reloadData() makes the table ask again; a list stored before
 * init() is picked up by the reload that ends it.
 */
#include "scenes/social/ListLevelGame.h"

#include "Utils/Utility.h"
#include "engine/Log.h"
#include "scenes/social/ListLevelGameCell.h"
#include "ui/UIEditTableView.h"

ListLevelGame* ListLevelGame::create() {
    auto* list = new ListLevelGame();
    list->autorelease();
    return list;
}

bool ListLevelGame::init() {
    if (!Layer::init()) return false;
    const engine::Size size(kWidth, kHeight * Utility::getHeightRatio());
    setContentSize(size);
    tableView_ = UIEditTableView::create(this, size);
    tableView_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    tableView_->setDelegate(this);
    tableView_->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TopDown);
    tableView_->setPosition(0.0f, 0.0f);
    addChild(tableView_);
    tableView_->reloadData();
    return true;
}

void ListLevelGame::reloadData() {
    if (tableView_ != nullptr) tableView_->reloadData();
}

long ListLevelGame::numberOfCellsInTableView(engine::ui::TableView* /*table*/) {
    return static_cast<long>(entries_.size());
}

engine::Size ListLevelGame::tableCellSizeForIndex(engine::ui::TableView* /*table*/, long /*idx*/) {
    return engine::Size(kWidth, kRowHeight * Utility::getHeightRatio());
}

// A row the table gives back is refilled in place, and a new one is built only when there is none
// of this type. Without an entry the row shows an empty name and rank 0.
engine::ui::TableViewCell* ListLevelGame::tableCellAtIndex(engine::ui::TableView* table, long idx) {
    GameAchivementObj* entry = idx >= 0 ? entries_.at(static_cast<size_t>(idx)) : nullptr;
    const std::string name = entry != nullptr ? Utility::getGameName_NEW(entry->getGameID()) : std::string();
    const int rank = entry != nullptr ? entry->getRank() : 0;
    if (auto* reused = dynamic_cast<ListLevelGameCell*>(table->dequeueCell())) {
        reused->reset(name, rank);
        return reused;
    }
    ListLevelGameCell* cell = ListLevelGameCell::create();
    // A row that fails to build is logged and still returned, so the table gets a cell for the
    // index.
    if (!cell->init(name, rank)) engine::Log::format("ListLevelGame: row %ld could not be built", idx);
    return cell;
}

void ListLevelGame::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}
