/*
 * Shows the player's games as one wide grid of icons inside a table of a single cell. The
 * constructor fixes the entries from the game list, and the first reloadData builds the grid from
 * them; later calls reuse that grid. The table asks back through the data source methods for the
 * grid's size and for the cell that carries it. A tap comes back from the grid with the icon's
 * node, whose tag picks the entry to report to the listener.
 */
#include "scenes/Main/GameListView.h"

#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/ui/TableViewCell.h"
#include "scenes/Main/GameCellDelegate.h"
#include "scenes/Main/GameModel.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"
#include "ui/UIEditTableView.h"

namespace {

constexpr const char* kTapSound = "Sound/general/button_tap.mp3";
const engine::Size kViewSize(960.0f, 400.0f);
constexpr float kIconScale = 0.95f;
constexpr float kNameFontSize = 22.0f;
constexpr float kDisappearStepSeconds = 0.04f;

void playTap() { engine::AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f); }

}  // namespace

GameListView::GameListView(int /*unused*/) {
    LanguageHelper::getInstance()->load_IconGame();
    for (int id : NewPlayerController::getInstance()->getListGameID()) {
        entries_.pushBack(GameModel::create(id, "cc", GameModel::kKindOpenGame));
    }
}

GameListView::~GameListView() {
    // Balances the retain in createGameListLayer; there is no grid if reloadData never ran.
    if (grid_ != nullptr) grid_->release();
}

bool GameListView::init() {
    if (!Layer::init()) return false;
    setContentSize(kViewSize);
    // Positions then refer to the anchor point, not to the layer's lower left corner.
    setIgnoreAnchorPointForPosition(false);
    tableView_ = UIEditTableView::create(this, kViewSize);
    tableView_->setDelegate(this);
    tableView_->setPosition(0.0f, 0.0f);
    tableView_->setDirection(engine::ui::ScrollView::Direction::Horizontal);
    addChild(tableView_);
    return true;
}

void GameListView::reloadData() {
    LanguageHelper* language = LanguageHelper::getInstance();
    language->unload_IconGame();
    language->load_IconGame();
    // The grid must stand before the table reloads, as the size and cell callbacks read it;
    // without it they give a zero size and an empty cell.
    if (grid_ == nullptr) createGameListLayer();
    tableView_->reloadData();
    effectAppear();
}

void GameListView::reloadData(std::vector<int> /*gameIds*/) {}

void GameListView::createGameListLayer() {
    const int count = static_cast<int>(entries_.size());
    grid_ = NewUIGridView::create(tableView_->getContentSize(), count, count, 0, 0, false);
    // The grid is held here as well as by the cell that adds it, so it outlives a cell that the
    // table throws away.
    grid_->retain();
    LanguageHelper* language = LanguageHelper::getInstance();
    for (GameModel* entry : entries_) {
        NewUIGirdViewCell* cell =
            NewUIGirdViewCell::createWithSpriteFrame(Utility::getGamePath(entry->getId()), "", "", engine::Rect::ZERO);
        cell->setScaleButton(kIconScale);
        grid_->addCell(cell);

        engine::Label* name =
            engine::Label::createWithTTF(entry->getName(), language->getFontBold(), kNameFontSize, engine::Size::ZERO,
                                         engine::TextHAlignment::Left, engine::TextVAlignment::Top);
        name->setTextColor(engine::Color4B(255, 192, 0, 255));
        const float nameHeight = name->getContentSize().height;
        // The name takes its place from the cell before the cell is raised. With a cell at y 100,
        // 80 high, and a name 20 high, the name goes to 70 and the cell then to 130.
        name->setPosition(cell->getPositionX(),
                          cell->getPositionY() - cell->getContentSize().height / 2 + nameHeight / 2);
        grid_->addChild(name, 100);
        cell->setPositionY(cell->getPositionY() + nameHeight * 1.5f);
        language->convertLabelKhmer(name);
        name->setVisible(false);
    }
}

long GameListView::numberOfCellsInTableView(engine::ui::TableView* /*table*/) { return 1; }

engine::Size GameListView::cellSizeForTable(engine::ui::TableView* /*table*/) {
    return grid_ != nullptr ? grid_->getContentSize() : engine::Size::ZERO;
}

engine::ui::TableViewCell* GameListView::tableCellAtIndex(engine::ui::TableView* table, long /*idx*/) {
    // A reused cell is returned as it is; the grid is attached only to a newly made one.
    if (engine::ui::TableViewCell* reused = table->dequeueCell()) return reused;
    engine::ui::TableViewCell* cell = engine::ui::TableViewCell::create();
    if (entries_.empty() || grid_ == nullptr) return cell;
    grid_->callbackTouchCell = [this](engine::Node* icon) { onTouchButtonGame(icon); };
    const engine::Size& size = grid_->getContentSize();
    grid_->setPosition(size.width / 2, size.height / 2);
    cell->addChild(grid_, 1000, kTagGrid);
    return cell;
}

void GameListView::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}

void GameListView::effectAppear() {
    setVisible(true);
    if (grid_ == nullptr) return;
    grid_->setTouchEventEnable(true);
    if (auto* first = dynamic_cast<NewUIGirdViewCell*>(grid_->getChildByTag(0))) first->effectScaleIn();
}

void GameListView::effectDisappear() {
    const int lastAnimated = 0;
    if (grid_ != nullptr) {
        if (auto* first = dynamic_cast<NewUIGirdViewCell*>(grid_->getChildByTag(lastAnimated))) first->effectScaleOut();
    }
    // lastAnimated is 0, so the delay comes to 0.04 * 0 = 0 seconds; hiding the list still goes
    // through an action and not through a direct call.
    runAction(engine::Sequence::create(engine::DelayTime::create(kDisappearStepSeconds * lastAnimated),
                                       engine::CallFunc::create([this] { callbackDisappear(); })));
}

void GameListView::callbackDisappear() {
    setVisible(false);
    if (grid_ != nullptr) grid_->setTouchEventEnable(false);
    if (listener_ != nullptr) listener_->afterTouchGroupGame(1);
}

void GameListView::onTouchButtonGame(engine::Node* node) {
    if (listener_ == nullptr || node == nullptr) return;
    const int index = node->getTag();
    // Tags serve as indexes into entries_, so the grid's order and the entries' order must agree;
    // a negative tag takes the null path below.
    GameModel* entry = index >= 0 ? entries_.at(static_cast<size_t>(index)) : nullptr;
    if (entry == nullptr) {
        engine::Log::format("GameListView::onTouchButtonGame: no game at index %d; ignored", index);
        return;
    }
    if (entry->getKind() == GameModel::kKindOpenGame) {
        listener_->afterTouchGameCell(entry->getId());
    } else {
        effectDisappear();
    }
    playTap();
}
