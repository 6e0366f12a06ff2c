/*
 * Feeds a game's ranking to a table and draws the captions above it. It holds only the game id and
 * looks the entries up in the player controller each time the table asks, so after a new id or a
 * new answer reloadData must be called to bring the rows up to date. init has to run first, since
 * it makes the table.
 */
#include "scenes/social/NewTopGameList.h"

#include "Controller/NewPlayerController/GameAchivementObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewPlayerController/TopPlayerObj.h"
#include "Utils/LanguageHelper.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "scenes/social/NewTopGameCell.h"
#include "scenes/social/TopListBoard.h"
#include "ui/UIEditTableView.h"

namespace {

constexpr float kCaptionFontSize = 22.0f;
constexpr float kCaptionGap = 25.0f;
constexpr float kKhmerDrop = 7.0f;
// Right to left, as they stand above the value columns.
constexpr const char* kCaptions[] = {"Bỏ cuộc", "Hoà", "Thua", "Thắng", "Cấp độ"};

}  // namespace

NewTopGameList* NewTopGameList::create() {
    auto* list = new NewTopGameList();
    list->autorelease();
    return list;
}

bool NewTopGameList::init() {
    if (!Layer::init()) return false;
    // The captions come second because they are placed from this layer's size as it stands once
    // the board is built.
    tableView_ = TopListBoard::build(this, rowHeight_);
    createCaptions(getContentSize());
    return true;
}

void NewTopGameList::createCaptions(const engine::Size& board) {
    LanguageHelper* language = LanguageHelper::getInstance();
    const float drop = language->isLanguageKhmer() ? kKhmerDrop : 0.0f;
    engine::Label* previous = nullptr;
    for (const char* key : kCaptions) {
        engine::Label* caption =
            engine::Label::createWithTTF(language->getString(key), language->getFontNormal(), kCaptionFontSize);
        language->convertLabelKhmer(caption);
        const engine::Size size = caption->getContentSize();
        // Each caption is placed from the one to its right, with a gap of 25 between edges. On a
        // board 700 wide, a first caption 80 wide sits at 660 and a second one 40 wide at 660 - 40
        // - 20 - 25 = 575.
        const float x = previous == nullptr ? board.width - size.width / 2
                                            : previous->getPositionX() - previous->getContentSize().width / 2 -
                                                  size.width / 2 - kCaptionGap;
        caption->setPosition(x, board.height + size.height / 2 - drop);
        addChild(caption);
        previous = caption;
    }
    // After the loop this is the leftmost caption, the level, given the same colour as the level
    // values in the rows.
    previous->setTextColor(engine::Color4B(255, 192, 0, 255));
}

// An empty list stands for a game whose ranking has not been kept yet, so the table is blank until
// it comes.
engine::RefVector<GameAchivementObj> NewTopGameList::entries() const {
    TopPlayerObj* ranking = NewPlayerController::getInstance()->getTopGameObj(gameId_);
    return ranking != nullptr ? ranking->getListGameAchivementObj() : engine::RefVector<GameAchivementObj>();
}

void NewTopGameList::reloadData() {
    if (tableView_ != nullptr) tableView_->reloadData();
}

long NewTopGameList::numberOfCellsInTableView(engine::ui::TableView* /*table*/) {
    const long count = static_cast<long>(entries().size());
    // Gives one row fewer than there are entries, so 21 entries make 20 rows and the last entry
    // gets none. The check keeps an empty ranking at 0 instead of -1.
    return count > 0 ? count - 1 : 0;
}

engine::Size NewTopGameList::tableCellSizeForIndex(engine::ui::TableView* table, long /*idx*/) {
    return engine::Size(table->getViewSize().width, rowHeight_);
}

engine::ui::TableViewCell* NewTopGameList::tableCellAtIndex(engine::ui::TableView* table, long idx) {
    GameAchivementObj* entry = idx >= 0 ? entries().at(static_cast<size_t>(idx)) : nullptr;
    if (entry == nullptr) {
        engine::Log::format("NewTopGameList: no entry for row %ld; an empty row stands in", idx);
        return engine::ui::TableViewCell::create();
    }
    if (auto* reused = dynamic_cast<NewTopGameCell*>(table->dequeueCell())) {
        reused->setGameID(gameId_);
        reused->reset(entry->getRank(), entry->getUserName(), entry->getAvatar(), entry->getLevel(), entry->getWin(),
                      entry->getLose(), entry->getDraw(), entry->getQuit());
        return reused;
    }
    NewTopGameCell* cell = NewTopGameCell::create();
    cell->setGameID(gameId_);
    cell->init(entry->getRank(), entry->getUserName(), entry->getAvatar(), entry->getLevel(), entry->getWin(),
               entry->getLose(), entry->getDraw(), entry->getQuit(), rowHeight_);
    return cell;
}

void NewTopGameList::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}
