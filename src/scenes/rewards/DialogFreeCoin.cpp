/*
 * Runs a tabbed reward dialog: a scrolling column of cells on the left and one panel at a time on
 * the right. Building it fills the column from the game-wide controller and focuses tab 0.
 * Focusing a tab discards the old panel, makes the one its kind calls for, adds it to the frame
 * and then asks it for its details. The list position of a cell is the index used throughout, and
 * the current index and panel pointer are the state that selection, badge, notification and
 * closing code share.
 */
#include "scenes/rewards/DialogFreeCoin.h"

#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewGameController/TabFreeCoinModel.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Settings.h"
#include "engine/ui/ControlButton.h"
#include "scenes/rewards/AchivementFragment.h"
#include "scenes/rewards/BenefitsFragment.h"
#include "scenes/rewards/DailyQuestFragment.h"
#include "scenes/rewards/GiftCodeFragment.h"
#include "scenes/rewards/NewUserFragment.h"
#include "scenes/rewards/OnlineFragment.h"
#include "scenes/rewards/UIFreeCoinMenuCell.h"
#include "ui/DialogFrameSupport.h"
#include "ui/SpriteSheet.h"

namespace {
const engine::Size kFrameSize(880.0f, 480.0f);
constexpr const char* kTitle = "FREE GOLD";
constexpr const char* kTitleFont = "fonts/Roboto_Title.fnt";
constexpr float kTitleRaise = 10.0f;
constexpr int kFrontDepth = 100;

// Every listener of `root` and of the nodes beneath it.
void enableTouches(engine::Node* root, bool enabled) {
    // The panel may be null, since one tab kind has none and a panel may fail to build, so callers
    // pass it unchecked.
    if (root == nullptr) return;
    for (engine::EventListener* listener : engine::EventDispatcher::getInstance()->getListenersForTarget(root)) {
        // Listeners are switched off rather than removed, so showDialog() can switch the same ones
        // on again.
        listener->setEnabled(enabled);
    }
    for (engine::Node* child : root->getChildren()) enableTouches(child, enabled);
}
}  // namespace

DialogFreeCoin* DialogFreeCoin::create() {
    auto* dialog = new DialogFreeCoin();
    if (!dialog->init()) {
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// The sheet is loaded in the constructor so that its frames are there before init() builds the
// cells and the first panel.
DialogFreeCoin::DialogFreeCoin() { TexturePacker::SpriteSheet::addToCache(kPlist); }

bool DialogFreeCoin::init() {
    // The base init is given only the title, so the frame size is put in the inherited member
    // beforehand.
    sizeDialog = kFrameSize;
    if (!UIEmptyDialog::init(kTitle)) return false;
    createTitle();
    btnClose->setVisible(true);
    btnYes->setVisible(false);
    btnCancle->setVisible(false);
    // The list must be filled before a tab is focused, because the focus code fetches the cell,
    // and through it the model, from the list.
    createListMenu();
    setTabFocusAtIndex(0);
    return true;
}

// The frame's own title is hidden but still supplies the position; the bitmap-font title stands 10
// points above it.
void DialogFreeCoin::createTitle() {
    lbTitle->setVisible(false);
    engine::Label* title = engine::Label::createWithBMFont(kTitleFont, kTitle);
    title->setPosition(lbTitle->getPosition() + engine::Vec2(0.0f, kTitleRaise));
    bgDialog->addChild(title, kFrontDepth);
}

void DialogFreeCoin::createListMenu() {
    tabList_ = engine::ui::ListView::create();
    tabList_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    tabList_->setTouchEnabled(true);
    tabList_->setBounceEnabled(true);
    tabList_->setContentSize(engine::Size(kListWidth, kListHeight));
    tabList_->setPosition(engine::Vec2(0.0f, kListBottom));
    tabList_->addSelectionEventListener(
        [this](engine::Ref* sender, engine::ui::ListView::EventType type) { selectedItemEvent(sender, type); });
    bgDialog->addChild(tabList_, kFrontDepth);

    // 400 / 5 gives cells 80 points high, so five tabs fill the column and further ones are
    // reached by scrolling.
    const float cellHeight = kListHeight / kTabsShown;
    for (TabFreeCoinModel* model : NewGameController::getInstance()->getListTabs()) {
        // A cell that fails to build is skipped and the later ones move up, so an index counts
        // cells in the list and may differ from the place in the controller's list. The model is
        // therefore taken from the cell, not looked up by index.
        if (UIFreeCoinMenuCell* cell = UIFreeCoinMenuCell::create(kListWidth, cellHeight, model)) {
            tabList_->pushBackCustomItem(cell);
        }
    }
}

// Gives null when the item at the index is not a menu cell; callers test for that.
UIFreeCoinMenuCell* DialogFreeCoin::cellAt(int index) const {
    return dynamic_cast<UIFreeCoinMenuCell*>(tabList_->getItem(index));
}

void DialogFreeCoin::selectedItemEvent(engine::Ref* /*sender*/, engine::ui::ListView::EventType type) {
    // A selection that still arrives during the closing fade must not swap the panel.
    if (isClosing()) return;
    const long index = tabList_->getCurSelectedIndex();
    if (type == engine::ui::ListView::EventType::OnSelectedItemStart) {
        engine::Log::format("select child start index = %ld", index);
        return;
    }
    engine::Log::format("select child end index = %ld", index);
    DialogFrameSupport::playTapSound();
    setTabFocusAtIndex(static_cast<int>(index));
}

// Moves the focus in a fixed order: old cell off, index recorded, new cell on, panel replaced. At
// first the index is -1, so focusing 0 has no previous cell to clear; going from 0 to 2 clears
// cell 0 first. Asking for the focused tab again returns at once, which spares a rebuild and a
// second request.
void DialogFreeCoin::setTabFocusAtIndex(int index) {
    if (index == currentTab_) return;
    if (currentTab_ != -1) {
        if (UIFreeCoinMenuCell* previous = cellAt(currentTab_)) previous->setTabFocus(false);
    }
    currentTab_ = index;
    UIFreeCoinMenuCell* cell = cellAt(index);
    if (cell == nullptr) return;
    cell->setTabFocus(true);
    TabFreeCoinModel* model = cell->getTabModel();

    // The frame holds the panel as a child and this pointer is a plain one, so it is cleared as
    // soon as the panel is removed. If the next kind has no panel, it stays null.
    if (panel_ != nullptr) {
        panel_->removeFromParentAndCleanup(true);
        panel_ = nullptr;
    }
    panel_ = createPanel(model->getTypeTabFreeCoin());
    if (panel_ == nullptr) return;
    // With the list at x 0 this gives 0 + 260 - 14 = 246, so the panel starts 14 points inside the
    // list's right edge.
    const float panelX = tabList_->getPositionX() + tabList_->getContentSize().width - kPanelOverlap;
    panel_->setPosition(engine::Vec2(panelX, tabList_->getPositionY()));
    bgDialog->addChild(panel_, kFrontDepth);
    panel_->requestDetailTab(model->getId(), model->getTypeTabFreeCoin());
    panel_->setNotifyCallBack([this]() { onDisableNotifiy(); });
    // Sent last because it is forwarded through the panel pointer, which by now names the new
    // panel.
    notification(panelCode_, nullptr);
}

BaseFragment* DialogFreeCoin::createPanel(int kind) {
    const engine::Size size(kPanelWidth, kListHeight);
    switch (kind) {
        case kTabFreeCoin_RollCall:
            return nullptr;
        case kTabFreeCoin_Online:
            return OnlineFragment::create(size);
        case kTabFreeCoin_NewPlayer:
            return NewUserFragment::create(size);
        case kTabFreeCoin_Benefits: {
            BenefitsFragment* benefits = BenefitsFragment::create(size);
            if (benefits == nullptr) return nullptr;
            // The delegate is read when the panel is built; setting another one later does not
            // alter a panel that already stands.
            benefits->setBenefitsDelegate(benefitsDelegate_);
            panelCode_ = BenefitsFragment::kShowContentCode;
            return benefits;
        }
        case kTabFreeCoin_Achievement:
            return AchivementFragment::create(size);
        case kTabFreeCoin_GiftCode:
            return GiftCodeFragment::create(size);
        case kTabFreeCoin_DailyQuest:
        case kTabFreeCoin_Gang:
        // An unknown kind ends here too, so a new tab kind shows the quest panel until it gets a
        // case of its own.
        default:
            return DailyQuestFragment::create(size);
    }
}

// The tab is looked up when the panel calls back, so the badge hidden is that of the tab focused
// at that moment.
void DialogFreeCoin::onDisableNotifiy() {
    if (UIFreeCoinMenuCell* cell = cellAt(currentTab_)) cell->showNotifyIcon(false);
}

void DialogFreeCoin::notification(int code, engine::Ref* payload) {
    if (panel_ != nullptr) panel_->notification(code, payload);
}

void DialogFreeCoin::dismiss() { autoRemove(); }

void DialogFreeCoin::autoRemove() {
    UIEmptyDialog::autoRemove();
    // The tabs and the panel's buttons are the dialog's own: none acts while it fades.
    enableTouches(tabList_, false);
    enableTouches(panel_, false);
    engine::Settings* settings = engine::Settings::getInstance();
    const int asked = settings->getInteger(kAskPushKey, 0);
    // Only the panel standing at closing is asked; those discarded by earlier tab changes no
    // longer count. A stored 2 becomes 3 when its receive action was used and stays 2 otherwise,
    // and a missing key counts as 0.
    if (panel_ != nullptr && panel_->get_isclickRecevie()) settings->setInteger(kAskPushKey, asked + 1);
}

// Undoes the switching off done at closing, so the same dialog object can be used again.
void DialogFreeCoin::showDialog() {
    UIEmptyDialog::showDialog();
    enableTouches(tabList_, true);
    enableTouches(panel_, true);
}

// Answers from custom-button dialogs change nothing here.
void DialogFreeCoin::afterTouchDialogCustomeButton(int /*errorCode*/, int /*dialogTag*/, int /*button*/) {}
