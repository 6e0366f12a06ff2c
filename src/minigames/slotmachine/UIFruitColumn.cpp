/*
 * Runs one reel of the slot machine: a looping strip of symbol sprites behind a window kRows high.
 * After startTurn() and a delay that depends on the column, update() speeds the strip up, slows it
 * to a creep and waits until the current index meets the reward index. A short recoil follows,
 * then the strip snaps into place and the done callback runs. _currentItem counts the sprites that
 * have wrapped, and arrangeItemPos() sets the resting layout, with the reward item in the bottom
 * row.
 */
#include "minigames/slotmachine/UIFruitColumn.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "minigames/common/Slotmachine_res.h"

namespace {
const char* const kStopSound = "Sound/LuckyWheel/stop.mp3";
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.1f;

int wrapIndex(int index) {
    // The % operator keeps the sign of a negative index, hence the added length: on a strip of 8,
    // -1 becomes (-1 + 8) % 8 = 7.
    return ((index % UIFruitColumn::kStripLength) + UIFruitColumn::kStripLength) % UIFruitColumn::kStripLength;
}
bool isStripIndex(int index) { return index >= 0 && index < UIFruitColumn::kStripLength; }
}  // namespace

UIFruitColumn* UIFruitColumn::create() {
    auto* column = new UIFruitColumn();
    if (!column->init()) {
        column->release();
        return nullptr;
    }
    column->autorelease();
    return column;
}

bool UIFruitColumn::init() {
    if (!Layer::init()) return false;
    // The order matters: the items are built from the models, and the line is placed by the
    // content size the items set.
    convertToListFruitModel();
    createUIFruitItems();
    createVerticalLine();
    return true;
}

// The starting strip runs from JACKPOT down to APPLE.
void UIFruitColumn::convertToListFruitModel() {
    std::vector<SlotMachineItem> strip;
    for (int item = JACKPOT; item >= APPLE; --item) strip.push_back(static_cast<SlotMachineItem>(item));
    // Each model also gets its two neighbours, wrapped so that the ends of the strip meet. The
    // symbol range must supply at least kStripLength entries, as the lookups are unchecked.
    for (int i = 0; i < kStripLength; ++i) {
        FruitModel* model =
            FruitModel::create(strip[static_cast<size_t>(i)], strip[static_cast<size_t>(wrapIndex(i + 1))],
                               strip[static_cast<size_t>(wrapIndex(i - 1))]);
        models_.pushBack(model);
        model->release();
    }
}

void UIFruitColumn::createUIFruitItems() {
    UIFruitItem* measure = UIFruitItem::create(models_.at(0));
    const engine::Size size = measure ? measure->getContentSize() : engine::Size::ZERO;
    setContentSize(engine::Size(size.width, kRows * size.height));

    engine::DrawNode* stencil = engine::DrawNode::create();
    const engine::Color4F grey(0.5f, 0.5f, 0.5f, 0.15f);
    stencil->drawPolygon({engine::Vec2(0, 0), engine::Vec2(size.width, 0),
                          engine::Vec2(size.width, kRows * size.height), engine::Vec2(0, kRows * size.height)},
                         grey, 0, grey);
    // The whole strip hangs in this window; items stacked above the first kRows are clipped until
    // they scroll down.
    engine::ClippingNode* window = engine::ClippingNode::create(stencil);
    window->setPosition(engine::Vec2(0, 0));
    addChild(window, 1);
    for (int i = 0; i < kStripLength; ++i) {
        UIFruitItem* item = UIFruitItem::create(models_.at(static_cast<size_t>(i)));
        if (!item) continue;
        item->setPosition(size.width / 2, size.height / 2 + size.height * static_cast<float>(i));
        window->addChild(item);
        items_.pushBack(item);
    }
}

void UIFruitColumn::createVerticalLine() {
    line_ = TexturePacker::Slotmachine_res::createSlotmachine_lineSprite();
    line_->setPosition(getContentSize().width, getContentSize().height / 2);
    addChild(line_, 2);
}

float UIFruitColumn::itemHeight() const { return items_.empty() ? 0 : items_.front()->getContentSize().height; }

void UIFruitColumn::randomReward() {
    _rewardItem = engine::Random::intBetween(0, kStripLength - 1);
    engine::Log::format("random_item : %d", _rewardItem);
    arrangeItemPos();
}

void UIFruitColumn::arrangeItemPos() {
    engine::Log::format("UIFruitColumn::arrangeItemPos begin , index : %d, _rewardItem : %d", columnIndex_,
                        _rewardItem);
    const float h = itemHeight();
    for (size_t i = 0; i < items_.size(); ++i) {
        // The reward item goes to slot 0 and the rest follow upward: on a strip of 8 with reward
        // 3, items 3, 4 and 5 fill slots 0, 1 and 2, and item 2 goes to slot 7.
        items_.at(i)->setPositionY(h / 2 + h * static_cast<float>(wrapIndex(static_cast<int>(i) - _rewardItem)));
    }
    engine::Log::format("UIFruitColumn::arrangeItemPos end ,index : %d , _rewardItem : %d", columnIndex_, _rewardItem);
}

void UIFruitColumn::updateListItems(const std::vector<SlotMachineItem>& items) {
    // The new symbols show up one by one, as moveItems() wraps each sprite during a spin. A short
    // list leaves the remaining sprites alone.
    for (size_t i = 0; i < items.size() && i < items_.size(); ++i) items_.at(i)->setNewSlotMachineItem(items[i]);
}

void UIFruitColumn::startTurn() {
    engine::Log::format("UIFruitColumn::startTurn ,index : %d - rewardItem : %d", columnIndex_, _rewardItem);
    speedingUp_ = true;
    rotating_ = true;
    stopping_ = false;
    turnTime_ = kTurnTime;
    speed_ = 0;
    // update() does nothing until isUpdate_ is set, so the reels start one after another from
    // column 0 on.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kStartDelayPerColumn * static_cast<float>(columnIndex_)),
                                 engine::CallFunc::create([this] { isUpdate_ = true; })));
}

void UIFruitColumn::update(float dt) {
    if (!isUpdate_) return;
    if (stopping_) {
        stoppingTick(dt);
        return;
    }
    if (!rotating_) return;
    adjustSpeed(dt);
    if (stopping_) {
        stopTicks_ = 0;
        speed_ = 0;
        // Later columns recoil longer: column 0 stops after 1 tick, column 2 after 5 and column 4
        // after 9.
        stopTickTarget_ = 2 * columnIndex_ + 1;
        return;
    }
    moveItems(true);
}

void UIFruitColumn::adjustSpeed(float dt) {
    if (speedingUp_) {
        // speed_ is in item heights per tick, not per second; it grows by dt until it passes half
        // the turn time.
        speed_ += dt;
        if (speed_ > turnTime_ / 2) speedingUp_ = false;
    } else if (speed_ > kCreepSpeed) {
        // One long tick must not take the speed to 0 or below: the reel would never reach its stop.
        speed_ = std::max(speed_ - dt, kCreepSpeed);
    } else {
        // The reward index is matched only at creep speed, so it may still be set while the reel
        // spins. The current index never leaves the strip as it counts, so an index off the strip
        // would never match.
        if (!isStripIndex(_rewardItem)) {
            engine::Log::format("UIFruitColumn: reward index %d is off the strip; reel %d stops where it is",
                                _rewardItem, columnIndex_);
            _rewardItem = _currentItem;
        }
        if (_currentItem == _rewardItem) {
            rotating_ = false;
            stopping_ = true;
            engine::Log::format("2 : %d", _rewardItem);
        }
    }
}

void UIFruitColumn::stoppingTick(float dt) {
    ++stopTicks_;
    speed_ += dt;
    if (stopTicks_ == stopTickTarget_) {
        engine::AudioEngine::getInstance()->playEffect(kStopSound, false, 1.0f, 0.0f, 1.0f);
        // Switched off before the callback, and nothing follows the callback here, so it may start
        // another turn.
        isUpdate_ = false;
        // Undoes the recoil by putting every item exactly on its slot.
        arrangeItemPos();
        if (onRotateDone_) onRotateDone_();
        return;
    }
    // The recoil: the strip moves back up.
    const float h = itemHeight();
    // The speed grows again from 0: at 60 ticks a second, the four recoil ticks of column 2 lift
    // the strip (1 + 2 + 3 + 4) / 60 = 1/6 of an item.
    for (UIFruitItem* item : items_) item->setPositionY(item->getPositionY() + speed_ * h);
    moveItems(false);
}

// Sprites that left the window below go back on top; while counting, each wrap moves the current
// index on and shows the sprite's new symbol. With `counting` off only the wrap itself applies.
void UIFruitColumn::moveItems(bool counting) {
    const float h = itemHeight();
    for (UIFruitItem* item : items_) {
        float y = item->getPositionY();
        if (counting) y -= speed_ * h;
        if (y <= -h / 2) {
            // Adding the strip length, rather than setting a fixed top position, keeps the
            // spacing: with items 100 high on a strip of 8, -50 goes to 750, the top slot, and -58
            // to 742.
            y += kStripLength * h;
            if (counting) {
                // Past the last index the count returns to 0; the max also lifts a negative start
                // to 0.
                _currentItem = _currentItem > kStripLength - 2 ? 0 : std::max(_currentItem + 1, 0);
                item->updateNewItem();
            }
        }
        item->setPositionY(y);
    }
}

void UIFruitColumn::runScaleAction(int row) {
    engine::Log::format(
        "UIFruitColumnrunScaleAction 1, col_index : %d , _currentItem : %d - _rewardItem : %d - index : %d",
        columnIndex_, _currentItem, _rewardItem, row);
    // After a stop the current index is the bottom item, so row counts upward from there and
    // wraps: on a strip of 8, current 7 with row 1 gives item 0.
    const int index = wrapIndex(_currentItem + row);
    engine::Log::format("UIFruitColumnrunScaleAction 2, i : %d", index);
    UIFruitItem* item = items_.at(static_cast<size_t>(index));
    if (!item) return;
    item->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                             engine::ScaleTo::create(kPulseSeconds, 1.0f)));
}

void UIFruitColumn::setLineHidden(bool /*flag*/) { line_->setVisible(false); }
