/*
 * Shows a list of avatar links as a scrolling grid and reports the link of a tapped avatar to the
 * delegate. The table has at most one row, and that row holds the whole grid. init builds the
 * grid, notes its size and loads the table, which takes the grid over in tableCellAtIndex. Each
 * grid cell carries its own link as data, so a tap needs no look-up in the list.
 */
#include "scenes/social/NewGridAvatar_1.h"

#include <string>
#include <vector>

#include "Controller/NewPlayerController/FreeAvatarObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "engine/BoxedString.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/TableViewCell.h"
#include "scenes/social/NewConfirmSelectAvatarDelegate.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"
#include "ui/UIAvatar.h"
#include "ui/UIEditTableView.h"

namespace {

constexpr float kAvatarScale = 1.5f;
constexpr float kBorderScale = 0.65f;

// Gives an empty list when no avatar object is there yet, so callers need no null check.
std::vector<std::string> freeAvatars() {
    FreeAvatarObj* avatars = NewPlayerController::getInstance()->getFreeAvatarObj();
    return avatars != nullptr ? avatars->getListAvatar() : std::vector<std::string>();
}

}  // namespace

NewGridAvatar_1* NewGridAvatar_1::create(float width, float height) {
    auto* grid = new NewGridAvatar_1();
    if (!grid->init(width, height)) {
        grid->release();
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

NewGridAvatar_1::~NewGridAvatar_1() { retainGrid(nullptr); }

void NewGridAvatar_1::retainGrid(NewUIGridView* grid) { grid_.reset(grid); }

// The order counts: createListAvatar reads the view size of tableView_, and gridSize_ has to be
// saved before reloadData, because loading the table can give grid_ away.
bool NewGridAvatar_1::init(float width, float height) {
    if (!Layer::init()) return false;
    setContentSize(engine::Size(width, height));
    setIgnoreAnchorPointForPosition(false);
    tableView_ = UIEditTableView::create(this, engine::Size(width, height));
    tableView_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    tableView_->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TopDown);
    tableView_->setDelegate(this);
    addChild(tableView_);
    retainGrid(createListAvatar());
    gridSize_ = grid_->getContentSize();
    tableView_->reloadData();
    return true;
}

NewUIGridView* NewGridAvatar_1::createListAvatar() {
    const std::vector<std::string> links = freeAvatars();
    const int count = static_cast<int>(links.size());
    // The grid gets kColumns columns: 12 links fill two rows of five and leave two avatars in a
    // third.
    NewUIGridView* grid = NewUIGridView::create(tableView_->getViewSize(), count, kColumns, 10, 5, true);
    for (const std::string& link : links) {
        NewUIGirdViewCell* cell = NewUIGirdViewCell::create(kCellImage, "", "");
        engine::BoxedString* shownLink = engine::BoxedString::create(link);
        shownLink->retain();  // the cell takes over this reference
        cell->setData(shownLink);
        grid->addCell(cell);
        const engine::Size& size = cell->getContentSize();
        UIAvatar* avatar = UIAvatar::createCicleAvatar(link.c_str());
        // Avatar and border share the cell's centre; the border is added last so that it lies over
        // the avatar's edge.
        avatar->setPosition(size.width / 2, size.height / 2);
        avatar->setScale(kAvatarScale);
        cell->addChild(avatar);
        engine::Scale9Sprite* border = engine::Scale9Sprite::createWithSpriteFrameName("avatarborder_profile.png");
        border->setPosition(avatar->getPosition());
        border->setScale(kBorderScale);
        cell->addChild(border);
    }
    return grid;
}

// Reports a single row for the whole grid, or none while the list is empty.
long NewGridAvatar_1::numberOfCellsInTableView(engine::ui::TableView* /*table*/) {
    return freeAvatars().empty() ? 0 : 1;
}

engine::Size NewGridAvatar_1::tableCellSizeForIndex(engine::ui::TableView* /*table*/, long /*idx*/) {
    // The saved size is used because grid_ is null once the row has taken the grid, while the
    // table may still ask for sizes.
    return gridSize_;
}

engine::ui::TableViewCell* NewGridAvatar_1::tableCellAtIndex(engine::ui::TableView* table, long /*idx*/) {
    // A reused row is returned as it is: the grid is built once in init and is not replaced here.
    if (engine::ui::TableViewCell* reused = table->dequeueCell()) return reused;
    engine::ui::TableViewCell* row = engine::ui::TableViewCell::create();
    // With the grid already given away, the table still gets a valid, though empty, row.
    if (grid_ == nullptr) return row;
    grid_->callbackTouchCell = [this](engine::Node* cell) { onTouchButtonAvatar(cell); };
    grid_->setPosition(gridSize_.width / 2, gridSize_.height / 2);
    // The row must hold the grid before the reference in grid_ is dropped; otherwise the grid
    // could be destroyed in between.
    row->addChild(grid_, 1000, kTagGrid);
    retainGrid(nullptr);
    return row;
}

void NewGridAvatar_1::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}

void NewGridAvatar_1::onTouchButtonAvatar(engine::Node* cell) {
    if (delegate_ == nullptr || cell == nullptr) return;
    // A newer list may have arrived since the grid was built: the cell's own link is the one shown.
    auto* gridCell = dynamic_cast<NewUIGirdViewCell*>(cell);
    // A cell of another type and data that is no boxed string both come out as null and are logged
    // below.
    auto* link = gridCell != nullptr ? dynamic_cast<engine::BoxedString*>(gridCell->getData()) : nullptr;
    if (link == nullptr) {
        engine::Log::format("NewGridAvatar_1: cell %d holds no avatar link; ignored", cell->getTag());
        return;
    }
    delegate_->afterChangeSelectAvatar(link->getValue());
}
