/*
 * Builds the rows of the list and runs its opening and closing. updateList stores the rows, fills
 * a grid through prepareGrid and reloads the table, which asks this class, as its data source, for
 * a single cell and gets the grid inside it. displayEffect slides the panel down and switches
 * touches on at the end. A chosen row or a touch outside the frame leads to disappearEffect, which
 * fades the frame, hides the list and switches touches off. The grid is owned here only until the
 * table cell takes it, which holdsGrid_ tracks.
 */
#include "ui/UIDropDownList.h"

#include "Utils/LanguageHelper.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/ui/TableViewCell.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"
#include "ui/UIEditTableView.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

const char* const kFrame = "report_dropdownMenu.png";
const char* const kRowImage = "Image/report_dropdownMenu_option.png";
const char* const kRowImagePressed = "Image/report_dropdownMenu_optionTap.png";
const char* const kSeparator = "dialog_popup_line.png";
const char* const kTapSound = "Sound/general/button_tap.mp3";
constexpr float kRowFontSize = 25.0f;
constexpr float kSeparatorScale = 0.8f;
constexpr int kGridZOrder = 1000;
constexpr int kGridTag = 10;

}  // namespace

UIDropDownList* UIDropDownList::create() {
    auto* list = new UIDropDownList();
    return engine::finishCreate(list, list->init());
}

// Releases the grid only if no table cell took it. After the hand-over in tableCellAtIndex the
// cell owns it, and a second release here would free it too early.
UIDropDownList::~UIDropDownList() {
    if (holdsGrid_) grid_->release();
}

bool UIDropDownList::init() {
    if (!Layer::init()) return false;
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener_, this);

    frame_ = engine::Sprite::createWithSpriteFrameName(kFrame);
    const Size frameSize = frame_->getContentSize();
    frame_->setPosition(frameSize.width / 2, frameSize.height / 2);
    addChild(frame_);

    tableView_ = UIEditTableView::create(this, Size(frameSize.width + 20, frameSize.height));
    tableView_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    tableView_->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TopDown);
    // Stays off until updateList has been called.
    tableView_->setTouchEventEnable(false);
    tableView_->setPosition(0, 0);
    addChild(tableView_);

    setContentSize(frameSize);
    // Without this the position would not refer to the anchor point, and displayEffect's
    // half-height offset would be wrong.
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void UIDropDownList::updateList(const std::vector<std::string>& texts) {
    texts_ = texts;
    tableView_->setTouchEventEnable(true);
    // The grid has to be filled before reloadData, because the table takes its cell size from the
    // grid. With no texts the old rows stay, although texts_ is already empty.
    createListContent();
    tableView_->reloadData();
}

void UIDropDownList::updateList(const engine::RefVector<NewUIGirdViewCell>& cells) {
    cells_ = cells;
    tableView_->setTouchEventEnable(true);
    createListCell();
    tableView_->reloadData();
}

void UIDropDownList::prepareGrid(int count) {
    const Size& view = tableView_->getViewSize();
    // A grid made earlier is reset in place, so a table cell that already holds it keeps a valid
    // child.
    if (grid_ != nullptr) {
        grid_->resetInfo(view, count, 1, 0, 0, true);
        return;
    }
    grid_ = NewUIGridView::create(view, count, 1, 0, 0, true);
    // Keeps the grid alive until a cell adopts it. The flag pairs this retain with exactly one
    // release, in tableCellAtIndex or in the destructor.
    grid_->retain();
    holdsGrid_ = true;
}

void UIDropDownList::createListContent() {
    const int count = static_cast<int>(texts_.size());
    if (count == 0) return;
    prepareGrid(count);
    LanguageHelper* language = LanguageHelper::getInstance();
    for (int i = 0; i < count; ++i) {
        NewUIGirdViewCell* row = NewUIGirdViewCell::create(kRowImage, kRowImagePressed, "");
        const Size& rowSize = row->getContentSize();
        engine::Label* label =
            engine::Label::createWithTTF(texts_[static_cast<size_t>(i)], language->getFontBold(), kRowFontSize);
        label->setPosition(rowSize.width / 2, rowSize.height / 2);
        row->addChild(label);
        language->convertLabelKhmer(label);
        // Lines go only between rows: with three texts, rows 0 and 1 get one at their bottom edge
        // and row 2 gets none.
        if (i < count - 1) {
            engine::Sprite* line = engine::Sprite::createWithSpriteFrameName(kSeparator);
            line->setPosition(rowSize.width / 2, 0);
            line->setScale(kSeparatorScale);
            row->addChild(line);
        }
        grid_->addCell(row);
    }
}

void UIDropDownList::createListCell() {
    const int count = static_cast<int>(cells_.size());
    if (count == 0) return;
    prepareGrid(count);
    for (NewUIGirdViewCell* cell : cells_) grid_->addCell(cell);
}

// One cell is enough for any number of rows, as the grid inside it holds them all.
long UIDropDownList::numberOfCellsInTableView(engine::ui::TableView*) { return 1; }

Size UIDropDownList::cellSizeForTable(engine::ui::TableView*) {
    return grid_ != nullptr ? grid_->getContentSize() : Size::ZERO;
}

engine::ui::TableViewCell* UIDropDownList::tableCellAtIndex(engine::ui::TableView* table, long) {
    engine::ui::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = engine::ui::TableViewCell::create();
    // Hands the grid over once. The release must follow addChild, which makes the cell an owner;
    // the other way round the grid could be freed in between. grid_ stays set for later resets but
    // no longer owns anything.
    if (holdsGrid_) {
        grid_->callbackTouchCell = [this](engine::Node* row) { onTouchUpContentCell(row); };
        cell->addChild(grid_, kGridZOrder, kGridTag);
        grid_->release();
        holdsGrid_ = false;
    }
    if (grid_ != nullptr) {
        const Size& size = grid_->getContentSize();
        grid_->setPosition(size.width / 2, size.height / 2);
    }
    return cell;
}

// Row taps arrive through the grid's callbackTouchCell, so a touch on the table cell itself needs
// no answer.
void UIDropDownList::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell*) {}

// The slide starts from the current position, so the caller places the list at its field before
// each opening. With a frame 200 high it moves down by 200 / 2 + 30 = 130. Touches are switched on
// by callbackDisplay once the slide is over.
void UIDropDownList::displayEffect() {
    setVisible(true);
    frame_->setOpacity(0);
    stopAllActions();
    // A closing still under way runs on the frame, not on the layer. Left running, its callback
    // would hide the list just opened.
    frame_->stopAllActions();
    const Vec2 open(getPositionX(), getPositionY() - getContentSize().height / 2 - kDropBelow);
    runAction(engine::Sequence::create(engine::MoveTo::create(kEffectSeconds, open),
                                       engine::CallFunc::create([this] { callbackDisplay(); })));
    frame_->runAction(engine::FadeIn::create(kEffectSeconds));
}

// Fades the frame where it stands; the layer is not moved back. Touches stay on until
// callbackDisappear, so a further touch outside starts the fade again.
void UIDropDownList::disappearEffect() {
    frame_->stopAllActions();
    frame_->runAction(engine::Sequence::create(engine::FadeOut::create(kEffectSeconds),
                                               engine::CallFunc::create([this] { callbackDisappear(); })));
}

// Switches the grid, the table and the list's own listener together. The grid is missing until the
// first update that brings rows.
void UIDropDownList::setTouchEventEnable(bool enable) {
    if (grid_ != nullptr) grid_->setTouchEventEnable(enable);
    tableView_->setTouchEventEnable(enable);
    listener_->setEnabled(enable);
}

void UIDropDownList::callbackDisplay() { setTouchEventEnable(true); }

void UIDropDownList::callbackDisappear() {
    setVisible(false);
    setTouchEventEnable(false);
}

// Passes the row's tag to the caller as the chosen index, then closes. With no callback set, a tap
// does nothing and the list stays open.
void UIDropDownList::onTouchUpContentCell(engine::Node* row) {
    if (!callbackSelect) return;
    engine::AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f);
    // A copy, so that the callback may replace or clear callbackSelect without destroying the
    // function that is running.
    const auto callback = callbackSelect;
    retain();  // the dialog may let the list go from inside its callback
    callback(row->getTag());
    disappearEffect();
    release();
}

// The point is compared in the frame's own space, so the list's place on the screen does not
// matter. It returns true inside and outside alike, which lets the swallowing listener keep the
// touch from what lies below.
bool UIDropDownList::onTouchBegan(engine::Touch* touch) {
    const Size& size = frame_->getContentSize();
    if (!Rect(0, 0, size.width, size.height).containsPoint(frame_->convertToNodeSpace(touch->getLocation()))) {
        disappearEffect();
    }
    return true;
}
