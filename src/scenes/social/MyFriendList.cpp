/*
 * Answers the table's questions from a stored list of friends and hands out one row per friend,
 * reusing rows the table gives back. The list and the table are refreshed separately: after
 * setListFriendObj() or removeItem() the caller has to call reloadData(). A tap travels from the
 * row's button to afterTouchFriendCell() and from there, as a row number, to the list-view
 * delegate.
 */
#include "scenes/social/MyFriendList.h"

#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "scenes/social/ListViewDelegate.h"
#include "scenes/social/MyFriendCell.h"
#include "ui/UIEditTableView.h"

namespace {

constexpr float kTableWidth = 960.0f;
// Height left free of rows, scaled by the height ratio. At ratio 1 a visible height of 640 leaves
// 640 - 190 = 450, which is five full rows of 84 and part of a sixth.
constexpr float kTableHeightMargin = 190.0f;

}  // namespace

MyFriendList* MyFriendList::create() {
    auto* list = new MyFriendList();
    list->autorelease();
    return list;
}

bool MyFriendList::init() {
    if (!Layer::init()) return false;
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    const engine::Size viewSize(kTableWidth, visibleHeight - kTableHeightMargin * Utility::getHeightRatio());
    tableView_ = UIEditTableView::create(this, viewSize);
    tableView_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    tableView_->setDelegate(this);
    tableView_->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TopDown);
    tableView_->setPosition(0.0f, 0.0f);
    addChild(tableView_);
    return true;
}

void MyFriendList::removeItem(int index) {
    if (index < 0 || static_cast<size_t>(index) >= friends_.size()) {
        engine::Log::format("MyFriendList::removeItem: no row %d; nothing removed", index);
        return;
    }
    // Later friends move up by one, so the rows on screen carry outdated tags until reloadData()
    // refills them.
    friends_.erase(static_cast<size_t>(index));
}

void MyFriendList::reloadData() {
    if (tableView_ != nullptr) tableView_->reloadData();
}

long MyFriendList::numberOfCellsInTableView(engine::ui::TableView* /*table*/) {
    return static_cast<long>(friends_.size());
}

engine::Size MyFriendList::tableCellSizeForIndex(engine::ui::TableView* /*table*/, long /*idx*/) {
    return engine::Size(MyFriendCell::kWidth, MyFriendCell::kHeight);
}

engine::ui::TableViewCell* MyFriendList::tableCellAtIndex(engine::ui::TableView* table, long idx) {
    FriendInfoObj* info = idx >= 0 ? friends_.at(static_cast<size_t>(idx)) : nullptr;
    if (auto* reused = dynamic_cast<MyFriendCell*>(table->dequeueCell())) {
        reused->reset(info, static_cast<int>(idx));
        return reused;
    }
    MyFriendCell* cell = MyFriendCell::create();
    // init() is not even tried for a missing friend; the cell then has no background button and
    // cannot report a tap.
    if (info == nullptr || !cell->init(info, static_cast<int>(idx))) {
        engine::Log::format("MyFriendList: no friend for row %ld; an empty row stands in", idx);
    }
    // Needed only for new rows: reset() does not touch the delegate, so a recycled row still has
    // the one set here.
    cell->setDelegate(this);
    return cell;
}

void MyFriendList::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}

void MyFriendList::afterTouchFriendCell(engine::Node* sender) {
    // The rows' buttons hear touches by priority, not through the tree, so a hidden list must
    // refuse them itself.
    if (!isVisible()) {
        engine::Log::write("MyFriendList: a row of the hidden list was tapped; ignored");
        return;
    }
    if (listViewDelegate_ != nullptr && sender != nullptr) listViewDelegate_->afterTouchCell(sender->getTag());
}
