/*
 * Shows the room's quick phrases as a grid of tappable cells and passes the tapped text to
 * callbackTouchPhrase. The table view asks this layer for its data: the cell size request builds
 * the grid, and the cell request puts that one grid into a single table cell. A tap travels from
 * the grid's callback to onTouchButtonQuickChat, which looks the phrase up again by position.
 * Phrases are fetched from the room controller on each use, while the grid is shared by these
 * calls through grid_.
 */
#include "games/MyQuickChatLayer.h"

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Utils/LanguageHelper.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ui/TableViewCell.h"
#include "games/NewGameBoardScene.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"
#include "ui/UIEditTableView.h"

namespace {

constexpr const char* kCellFrame = "background_chatnhanh.png";
constexpr const char* kCellPressedFrame = "background_chatnhanh_tap.png";
constexpr int kSpaceX = 20;
constexpr int kSpaceY = 10;
constexpr float kFontSize = 25.0f;

}  // namespace

MyQuickChatLayer* MyQuickChatLayer::create(const engine::Size& size) {
    auto* layer = new MyQuickChatLayer();
    return engine::finishCreate(layer, layer->init(size));
}

bool MyQuickChatLayer::init(const engine::Size& size) {
    if (!Layer::init()) return false;
    setContentSize(size);
    tableView_ = UIEditTableView::create(this, size);
    tableView_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    tableView_->setDelegate(this);
    tableView_->setPosition(0.0f, 0.0f);
    tableView_->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TopDown);
    // The table ignores touches until cellSizeForTable first tries to build the grid and switches
    // them on.
    tableView_->setTouchEventEnable(false);
    addChild(tableView_);
    return true;
}

// Reaches the grid alone, not the table view; before the grid exists the call changes nothing and
// is not remembered.
void MyQuickChatLayer::setTouchEventEnable(bool enable) {
    if (grid_ != nullptr) grid_->setTouchEventEnable(enable);
}

// While grid_ is still null, a reload gives cellSizeForTable another chance to build it.
void MyQuickChatLayer::updateList() { tableView_->reloadData(); }

NewUIGridView* MyQuickChatLayer::createListQuickChat() {
    const engine::RefVector<QuickChatModel> phrases = tablePhrases();
    if (phrases.empty()) return nullptr;
    NewUIGridView* grid = NewUIGridView::create(tableView_->getViewSize(), static_cast<int>(phrases.size()), kColumns,
                                                kSpaceX, kSpaceY, true);
    LanguageHelper* language = LanguageHelper::getInstance();
    for (QuickChatModel* phrase : phrases) {
        NewUIGirdViewCell* cell =
            NewUIGirdViewCell::createWithSpriteFrame(kCellFrame, kCellPressedFrame, "", engine::Rect::ZERO);
        engine::Label* label = engine::Label::createWithTTF(phrase->getContent(), language->getFontNormal(), kFontSize);
        language->convertLabelKhmer(label);
        // A label 200 wide gets x = 110, so with a centred anchor its text starts 10 from the
        // cell's left edge, whatever its length.
        label->setPosition(label->getContentSize().width / 2 + 10, cell->getContentSize().height / 2);
        cell->addChild(label);
        grid->addCell(cell);
    }
    return grid;
}

void MyQuickChatLayer::onTouchButtonQuickChat(engine::Node* cell) {
    if (cell == nullptr || !callbackTouchPhrase) return;
    const int index = cell->getTag();
    const engine::RefVector<QuickChatModel> phrases = tablePhrases();
    // The list may have shrunk since the grid was built: with 4 phrases left, a tap on tag 5 is
    // logged and dropped.
    if (index < 0 || static_cast<size_t>(index) >= phrases.size()) {
        engine::Log::format("MyQuickChatLayer: no phrase at %d in the current list; nothing sent", index);
        return;
    }
    callbackTouchPhrase(phrases.at(static_cast<size_t>(index))->getContent());
}

void MyQuickChatLayer::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}

engine::Size MyQuickChatLayer::cellSizeForTable(engine::ui::TableView* /*table*/) {
    if (grid_ == nullptr) {
        tableView_->setTouchEventEnable(true);
        grid_.reset(createListQuickChat());
    }
    return grid_ != nullptr ? grid_->getContentSize() : engine::Size::ZERO;
}

engine::ui::TableViewCell* MyQuickChatLayer::tableCellAtIndex(engine::ui::TableView* table, long /*idx*/) {
    if (engine::ui::TableViewCell* reused = table->dequeueCell()) return reused;
    engine::ui::TableViewCell* cell = engine::ui::TableViewCell::create();
    if (grid_ == nullptr) return cell;
    grid_->callbackTouchCell = [this](engine::Node* touched) { onTouchButtonQuickChat(touched); };
    const engine::Size& size = grid_->getContentSize();
    grid_->setPosition(size.width / 2 + 20, size.height / 2);
    // A node has one parent at a time, so the grid leaves its old cell first; no cleanup, because
    // it is used again, and grid_ keeps it alive in between.
    if (grid_->getParent() != nullptr) grid_->removeFromParentAndCleanup(false);
    cell->addChild(grid_, 1000, kTagGrid);
    return cell;
}

// The whole grid is one table cell: 12 phrases still give 1.
long MyQuickChatLayer::numberOfCellsInTableView(engine::ui::TableView* /*table*/) {
    return tablePhrases().empty() ? 0 : 1;
}

engine::RefVector<QuickChatModel> MyQuickChatLayer::tablePhrases() const {
    const NewGameCoreController* room = NewGameBoardScene::roomControllerOf(this);
    return room != nullptr ? room->getListQuickChat() : engine::RefVector<QuickChatModel>();
}
