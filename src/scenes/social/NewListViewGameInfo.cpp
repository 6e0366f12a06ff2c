/*
 * Shows a player's results per game as a scrolling table under a row of column titles. The
 * constructor stores the results and their count, then init() creates the table with this object
 * as its source and delegate and loads it. The table calls back for the count, the row size and
 * each row, and rows are reused while scrolling. The titles are children of the list, not of the
 * table, so they stay put.
 */
#include "scenes/social/NewListViewGameInfo.h"

#include "Controller/NewPlayerController/GameAchivementObj.h"
#include "Controller/NewPlayerController/PlayerAchivementObj.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "scenes/social/NewGameInfoCell.h"
#include "scenes/social/SocialGameIcon.h"
#include "ui/UIEditTableView.h"

namespace {

struct Header {
    const char* key;
    float x;
};
// The x values are the centres of the titles in the list's own coordinates; the first entry also
// gets its own colour and sets the height for all.
constexpr Header kHeaders[] = {{"Cấp độ", 150}, {"Thắng", 250}, {"Hoà", 350}, {"Thua", 450}, {"Bỏ cuộc", 550}};

}  // namespace

// The count is taken once, from the argument, because results_ is set only in the body. Null
// results give an empty table.
NewListViewGameInfo::NewListViewGameInfo(PlayerAchivementObj* results)
    : count_(results != nullptr ? static_cast<int>(results->getListGameAchivementObj().size()) : 0) {
    results_.reset(results);
}

NewListViewGameInfo* NewListViewGameInfo::create(PlayerAchivementObj* results) {
    auto* list = new NewListViewGameInfo(results);
    if (!list->init()) {
        list->release();
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool NewListViewGameInfo::init() {
    if (!Layer::init()) return false;
    const engine::Size size(kWidth, kHeight * Utility::getHeightRatio());
    setContentSize(size);
    tableView_ = UIEditTableView::create(this, size);
    tableView_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    tableView_->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TopDown);
    tableView_->setDelegate(this);
    tableView_->setPosition(0.0f, 0.0f);
    addChild(tableView_);
    // Needs the source, the delegate and count_ in place, as it makes the table ask for its rows.
    tableView_->reloadData();
    createHeader();
    return true;
}

void NewListViewGameInfo::createHeader() {
    const float ratio = Utility::getHeightRatio();
    LanguageHelper* language = LanguageHelper::getInstance();
    float y = 0.0f;
    for (const Header& header : kHeaders) {
        engine::Label* label =
            engine::Label::createWithTTF(language->getString(header.key), language->getFontNormal(), 20);
        language->convertLabelKhmer(label);
        // Comparing addresses picks out the first title. Its height fixes y for the whole row, so
        // the titles share one line: at ratio 1 and 24 points high, 12 + 30 = 42 points above the
        // table.
        if (&header == &kHeaders[0]) {
            y = kHeight * ratio + label->getContentSize().height / 2 + 30 * ratio;
            label->setTextColor(engine::Color4B(255, 192, 0, 255));
        }
        label->setPosition(header.x, y);
        addChild(label, 100);
    }
}

long NewListViewGameInfo::numberOfCellsInTableView(engine::ui::TableView* /*table*/) { return count_; }

engine::Size NewListViewGameInfo::tableCellSizeForIndex(engine::ui::TableView* /*table*/, long /*idx*/) {
    return engine::Size(NewGameInfoCell::kWidth, NewGameInfoCell::kHeight);
}

engine::ui::TableViewCell* NewListViewGameInfo::tableCellAtIndex(engine::ui::TableView* table, long idx) {
    // at() throws past the end, so the list must not become shorter than count_. Missing results,
    // a negative index or a null entry give a row of zeros with the default game's icon.
    GameAchivementObj* entry =
        results_ != nullptr && idx >= 0 ? results_->getListGameAchivementObj().at(static_cast<size_t>(idx)) : nullptr;
    const int gameId = entry != nullptr ? entry->getGameID() : kDefaultGameId;
    const int win = entry != nullptr ? entry->getWin() : 0;
    const int lose = entry != nullptr ? entry->getLose() : 0;
    const int draw = entry != nullptr ? entry->getDraw() : 0;
    const int quit = entry != nullptr ? entry->getQuit() : 0;
    const int level = entry != nullptr ? entry->getLevel() : 0;
    const std::string icon = SocialGameIcon::frameOf(gameId);
    // The cast yields null when no spare cell is waiting, and a new one is made below. A reused
    // cell gets all six values again, so nothing of its former row remains.
    if (auto* reused = dynamic_cast<NewGameInfoCell*>(table->dequeueCell())) {
        reused->reset(icon, win, lose, draw, quit, level);
        return reused;
    }
    NewGameInfoCell* cell = NewGameInfoCell::create();
    cell->init(icon, win, lose, draw, quit, level);
    return cell;
}

// Touching a row does nothing.
void NewListViewGameInfo::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}
