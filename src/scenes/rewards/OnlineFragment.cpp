/*
 * Fills the online-reward panel each time its content is shown. The note goes into the content
 * layout, while the receive button and the row of cells are children of the panel itself. A
 * finished tap greys the caption, plays the sound and ends in callNotify.
 */
#include "scenes/rewards/OnlineFragment.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/rewards/FreeCoinPanelParts.h"
#include "scenes/rewards/UIOnlineGameCell.h"
#include "ui/DialogFrameSupport.h"

namespace {
using Parts = FreeCoinPanelParts;

constexpr float kCellWidth = 138.0f;
constexpr float kCellHeight = 260.0f;
constexpr float kCellStep = 144.0f;
constexpr float kCellLift = 40.0f;
constexpr const char* kNote = "Nhận thưởng mỗi ngày: Đăng nhập mỗi ngày để nhận MCoin miễn phí từ Mavru!";
}  // namespace

OnlineFragment* OnlineFragment::create(const engine::Size& size) {
    auto* panel = new OnlineFragment();
    if (!panel->init(size)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool OnlineFragment::init(const engine::Size& size) { return BaseFragment::init(size, false); }

void OnlineFragment::showContentView(bool show) {
    BaseFragment::showContentView(show);
    if (!show) return;
    Parts::addNote(getContent(), kNote);
    createButton();
    createListGame();
}

void OnlineFragment::createButton() {
    // Emptying the content layout does not touch the panel's own children, so one carrying this
    // tag is removed here before the new button is added.
    removeChildByTag(kOlderReceiveTag, true);
    receiveButton_ = Parts::receiveButton(
        this, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onTouchEvent(sender, type); },
        receiveEnabled_);
    addChild(receiveButton_);
}

void OnlineFragment::createListGame() {
    const engine::Size size = getContentSize();
    // Centres the row by counting a full step of 144 per game. Three games on a width of 720 give
    // (720 - 432) / 2 = 144, so cells stand at 144, 288 and 432; at 138 wide they leave gaps of 6.
    const float x0 = (size.width - kCellStep * static_cast<float>(games_.size())) / 2.0f;
    const float y = (size.height - kCellHeight) / 2.0f + kCellLift;
    for (size_t i = 0; i < games_.size(); ++i) {
        if (UIOnlineGameCell* cell = UIOnlineGameCell::create(kCellWidth, kCellHeight, games_.at(i))) {
            // The position follows the game's index, so a cell that fails to build leaves its
            // place empty.
            cell->setPosition(engine::Vec2(static_cast<float>(i) * kCellStep + x0, y));
            addChild(cell);
        }
    }
}

void OnlineFragment::onTouchEvent(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::Ended) return;
    Parts::greyCaption(receiveButton_);
    DialogFrameSupport::playTapSound();
    callNotify();
}
