/*
 * Shows a horizontal strip of game icons on a menu that slides in, and reports the index of the
 * tapped icon through callbackChoice. The strip is a table with a single cell; the icon row inside
 * that cell is built when the table asks for its size and handed over when the table asks for the
 * cell. appearAction and disAppearAction drive the slide, the latter towards originPoint_, which
 * the owner has to set beforehand. Both a pick and a finished closing slide remove the chooser
 * from its parent.
 */
#include "scenes/social/NewDialogTopGame_1.h"

#include "Controller/NewPlayerController/NewPlayerController.h"
#include "engine/BoxedInt.h"
#include "engine/CallFunc.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/ui/TableViewCell.h"
#include "scenes/social/SocialGameIcon.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"
#include "ui/UIEditTableView.h"

namespace {

constexpr float kMenuScaleX = 1.25f;
constexpr float kDimSide = 1000.0f;
// The layer is created with this opacity; once appearAction has run its course, kDimOpenOpacity
// applies instead.
constexpr uint8_t kDimOpacity = 140;
constexpr uint8_t kDimOpenOpacity = 125;
constexpr int kIconSpacing = 30;
constexpr int kIconStartX = 20;
constexpr float kIconScale = 0.6f;
constexpr float kIconY = 60.0f;
constexpr float kRowMargin = 40.0f;

}  // namespace

NewDialogTopGame_1* NewDialogTopGame_1::create() {
    auto* chooser = new NewDialogTopGame_1();
    if (!chooser->init()) {
        chooser->release();
        return nullptr;
    }
    chooser->autorelease();
    return chooser;
}

NewDialogTopGame_1::~NewDialogTopGame_1() { retainPendingRow(nullptr); }

// Replaces the row held for the next cell; null lets go of it.
void NewDialogTopGame_1::retainPendingRow(NewUIGridView* row) { pendingRow_.reset(row); }

bool NewDialogTopGame_1::init() {
    if (!Layer::init()) return false;
    menu_ = engine::Sprite::createWithSpriteFrameName("menucaothu.png");
    const engine::Size menuSize = menu_->getContentSize();
    menu_->setScaleX(kMenuScaleX);
    menu_->setPosition(menuSize.width / 2, menuSize.height / 2);
    addChild(menu_, 100);

    dim_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity), kDimSide, kDimSide);
    dim_->setIgnoreAnchorPointForPosition(false);
    // Aligns the top edge of the dim square with the top of the menu. With a menu 100 high, y is
    // 50 + 50 - 500 = -400, so the square reaches from -900 up to 100.
    dim_->setPosition(menu_->getPositionX(), menu_->getPositionY() + menuSize.height / 2 - kDimSide / 2);
    addChild(dim_, 0);

    tableView_ = UIEditTableView::create(this, menuSize);
    tableView_->setPosition(0.0f, 12.0f);
    tableView_->setDirection(engine::ui::ScrollView::Direction::Horizontal);
    tableView_->setDelegate(this);
    addChild(tableView_, 101);

    setContentSize(menuSize);
    setIgnoreAnchorPointForPosition(false);
    createEventTouch();
    return true;
}

void NewDialogTopGame_1::createEventTouch() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Records where the touch started and claims it in either case, so that onTouchEnded is called for
// it.
bool NewDialogTopGame_1::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = getContentSize();
    touchBeganOutside_ = !engine::Rect(0, 0, size.width, size.height).containsPoint(point);
    return true;
}

// The start of the touch decides, not its end: a finger that goes down on the menu and slides off
// leaves the chooser open, while one that goes down outside closes it wherever it is lifted.
void NewDialogTopGame_1::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    if (touchBeganOutside_) disAppearAction();
}

void NewDialogTopGame_1::reloadData() { tableView_->reloadData(); }

NewUIGridView* NewDialogTopGame_1::createGameListLayer() {
    const std::vector<int> games = NewPlayerController::getInstance()->getListGameID();
    const int count = static_cast<int>(games.size());
    // The count is passed as the number of columns too, which keeps all the icons in one row.
    NewUIGridView* row = NewUIGridView::create(getContentSize(), count, count, kIconSpacing, 0, false);
    row->setStartX(kIconStartX);
    for (int i = 0; i < count; ++i) {
        const std::string frame = SocialGameIcon::frameOf(games[static_cast<size_t>(i)]);
        NewUIGirdViewCell* icon = NewUIGirdViewCell::createWithSpriteFrame(frame, frame, "", engine::Rect::ZERO);
        icon->setScaleButton(kIconScale);
        row->addCell(icon);
        icon->setPositionY(kIconY);
        // The cell carries the position in the list, not the game's ID: with the IDs 7 and 3, a
        // tap on the second icon reports 1.
        engine::BoxedInt* index = engine::BoxedInt::create(i);
        index->retain();  // the cell takes over this reference
        icon->setData(index);
    }
    return row;
}

// Size and cell are asked for separately, and both must speak of the same row. The first request
// builds it, later ones get the held one, until tableCellAtIndex gives it away.
NewUIGridView* NewDialogTopGame_1::pendingIconRow() {
    if (pendingRow_ == nullptr) retainPendingRow(createGameListLayer());
    return pendingRow_;
}

long NewDialogTopGame_1::numberOfCellsInTableView(engine::ui::TableView* /*table*/) { return 1; }

engine::Size NewDialogTopGame_1::tableCellSizeForIndex(engine::ui::TableView* /*table*/, long /*idx*/) {
    const engine::Size& row = pendingIconRow()->getContentSize();
    // The margin makes the cell wider than its icons: a row of 600 gives a cell of 640 to scroll
    // through.
    return engine::Size(row.width + kRowMargin, row.height);
}

engine::ui::TableViewCell* NewDialogTopGame_1::tableCellAtIndex(engine::ui::TableView* table, long /*idx*/) {
    engine::ui::TableViewCell* cell = table->dequeueCell();
    if (cell != nullptr) {
        // A reused cell still holds its former icon row, which would otherwise lie beneath the new
        // one.
        cell->removeChildByTag(kTagIconRow, true);
    } else {
        cell = engine::ui::TableViewCell::create();
    }
    NewUIGridView* row = pendingIconRow();
    row->callbackTouchCell = [this](engine::Node* icon) { onTouchButtonGame(icon); };
    const engine::Size& size = row->getContentSize();
    row->setPosition(size.width / 2, size.height / 2);
    cell->addChild(row, 1000, kTagIconRow);
    // Let go after addChild, when the cell has the row as its child; the other way round, the row
    // could be destroyed before the cell gets it. The next size request then builds a fresh row
    // from the game list of that moment.
    retainPendingRow(nullptr);
    return cell;
}

void NewDialogTopGame_1::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}

void NewDialogTopGame_1::onTouchButtonGame(engine::Node* icon) {
    auto* cell = dynamic_cast<NewUIGirdViewCell*>(icon);
    // A null icon, a node of another type and a cell without a boxed index all end as null here
    // and are handled by the one check below.
    auto* index = cell != nullptr ? dynamic_cast<engine::BoxedInt*>(cell->getData()) : nullptr;
    if (index == nullptr) {
        engine::Log::write("NewDialogTopGame_1: a tapped icon without its index; ignored");
        return;
    }
    retain();  // the owner may let the chooser go inside the callback
    if (callbackChoice) callbackChoice(index->getValue());
    removeFromParentAndCleanup(true);
    release();
}

// Starts with menu and dimming invisible. The menu fades in while the chooser slides to target,
// and the dimming follows after the slide. Stopping the actions of this node also cancels a
// closing slide together with the removal at its end.
void NewDialogTopGame_1::appearAction(const engine::Vec2& target) {
    menu_->setOpacity(0);
    dim_->setOpacity(0);
    stopAllActions();
    menu_->stopAllActions();
    dim_->stopAllActions();
    runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, target),
                                       engine::CallFunc::create([this] { callbackAppearAction(); })));
    menu_->runAction(engine::FadeIn::create(kSlideSeconds));
}

void NewDialogTopGame_1::callbackAppearAction() {
    dim_->runAction(engine::FadeTo::create(kSlideSeconds, kDimOpenOpacity));
}

// Cancels an opening slide and its callback, so the dimming can't start again while the chooser
// leaves. Called a second time, it restarts the slide from the current position.
void NewDialogTopGame_1::disAppearAction() {
    stopAllActions();
    dim_->stopAllActions();
    runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, originPoint_),
                                       engine::CallFunc::create([this] { callbackDisappearAction(); })));
    dim_->runAction(engine::FadeOut::create(kSlideSeconds));
}

void NewDialogTopGame_1::callbackDisappearAction() { removeFromParentAndCleanup(true); }
