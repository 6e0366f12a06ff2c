/*
 * Shows a grid of emoticons inside a scrolling table and turns a tap into an emoticon number for
 * the delegate. The whole grid is the content of one single table cell, so the table provides the
 * scrolling and the grid finds the tapped emoticon. init builds the grid first, because the table
 * asks for the grid's size and places the grid in its cell when it loads. A tap then runs from the
 * grid's callback through onTouchButtonEmoticon, which translates the cell's tag with numbers_.
 */
#include "games/MyNewGridViewEmoticon.h"

#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/ui/TableViewCell.h"
#include "games/EmoticonDelegate.h"
#include "ui/Emoticon.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"
#include "ui/UIEditTableView.h"

namespace {

constexpr const char* kTapSound = "Sound/general/button_tap.mp3";
constexpr const char* kCellFrame = "white.png";
constexpr int kSpaceX = 24;
constexpr int kSpaceY = 20;
constexpr float kEmoticonScale = 0.6f;

}  // namespace

MyNewGridViewEmoticon* MyNewGridViewEmoticon::create(int width, int height) {
    auto* layer = new MyNewGridViewEmoticon();
    return engine::finishCreate(layer, layer->init(width, height));
}

bool MyNewGridViewEmoticon::init(int width, int height) {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    // Must come before createListEmoticon, which passes this size to the grid, and before the
    // table, which gets the same size as its viewport.
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    grid_.reset(createListEmoticon());

    tableView_ = UIEditTableView::create(this, getContentSize());
    tableView_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    tableView_->setDelegate(this);
    // The grid's own tap range counts from its top row, so the table shows that row first.
    tableView_->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TopDown);
    tableView_->reloadData();
    tableView_->setDescript("GridView Emoticon");
    addChild(tableView_);
    return true;
}

NewUIGridView* MyNewGridViewEmoticon::createListEmoticon() {
    NewUIGridView* grid = NewUIGridView::create(getContentSize(), Emoticon::kCount, kColumns, kSpaceX, kSpaceY, true);
    for (int number = 1; number <= Emoticon::kCount; ++number) {
        Emoticon* emoticon = Emoticon::create(number);
        // An emoticon that cannot be made leaves no gap. If number 5 is missing, numbers_ runs 1,
        // 2, 3, 4, 6, so the cell with tag 4 stands for emoticon 6.
        if (emoticon == nullptr) continue;
        NewUIGirdViewCell* cell = NewUIGirdViewCell::createWithSpriteFrame(kCellFrame, "", "", engine::Rect::ZERO);
        // The cell's own button is made fully transparent; it serves as the touch area while the
        // emoticon added below is what the player sees.
        cell->setOpacityButton(0);
        const engine::Size size = cell->getContentSize();
        emoticon->setScale(kEmoticonScale);
        emoticon->setPosition(static_cast<float>(static_cast<int>(size.width / 2) + 10),
                              static_cast<float>(static_cast<int>(size.height / 2)));
        cell->addChild(emoticon);
        grid->addCell(cell);
        // Pushed together with addCell, so that both lists keep the same length and order. Adding
        // to one without the other would make taps report wrong numbers.
        numbers_.push_back(number);
    }
    return grid;
}

void MyNewGridViewEmoticon::setTouchEventEnable(bool enable) {
    // The grid handles taps and the table handles scrolling, so both have to be switched for the
    // tab to go quiet.
    grid_->setTouchEventEnable(enable);
    tableView_->setTouchEventEnable(enable);
}

void MyNewGridViewEmoticon::onTouchButtonEmoticon(engine::Node* cell) {
    if (delegate_ == nullptr || cell == nullptr) return;
    const int index = cell->getTag();
    // Guards the lookup in numbers_ against a tag that matches no entry; such a tap is logged and
    // makes no sound.
    if (index < 0 || index >= static_cast<int>(numbers_.size())) {
        engine::Log::format("MyNewGridViewEmoticon: no emoticon in cell %d; ignored", index);
        return;
    }
    engine::AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f);
    delegate_->afterChoseEmoticon(numbers_[static_cast<size_t>(index)]);
}

void MyNewGridViewEmoticon::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}

engine::Size MyNewGridViewEmoticon::tableCellSizeForIndex(engine::ui::TableView* /*table*/, long /*idx*/) {
    // The row is as large as the entire grid, which lets the table scroll over its full height.
    return grid_->getContentSize();
}

engine::ui::TableViewCell* MyNewGridViewEmoticon::tableCellAtIndex(engine::ui::TableView* table, long /*idx*/) {
    // A reused cell already carries the grid from its first use, so it goes back unchanged.
    if (engine::ui::TableViewCell* reused = table->dequeueCell()) return reused;
    engine::ui::TableViewCell* cell = engine::ui::TableViewCell::create();
    grid_->callbackTouchCell = [this](engine::Node* touched) { onTouchButtonEmoticon(touched); };
    const engine::Size& size = grid_->getContentSize();
    grid_->setPosition(size.width / 2, size.height / 2);
    // A node can have one parent, so the grid leaves an earlier cell before it joins the new one.
    // Passing false skips the cleanup, and grid_ holds its own reference, so the grid survives the
    // move.
    if (grid_->getParent() != nullptr) grid_->removeFromParentAndCleanup(false);
    cell->addChild(grid_, 1000, kTagGrid);
    return cell;
}

long MyNewGridViewEmoticon::numberOfCellsInTableView(engine::ui::TableView* /*table*/) { return 1; }
