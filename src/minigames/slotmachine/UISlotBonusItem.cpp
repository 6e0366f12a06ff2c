/*
 * Draws a tappable fruit bubble and plays its reveal. A finished touch reaches pick(), which
 * checks picking_ and the optional gate before sending the bubble's index to the controller.
 * animation_bonus is a separate entry: it shakes and enlarges the fruit, then endReveal reports
 * the amount, restores the fruit and releases picking_. reset brings the bubble back into view
 * with a given symbol.
 */
#include "minigames/slotmachine/UISlotBonusItem.h"

#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "minigames/common/Slotmachine_res.h"
#include "minigames/slotmachine/UIFruitItem.h"
#include "ui/ParticleManager.h"

using TexturePacker::Slotmachine_res;

namespace {
const char* const kClickSound = "Sound/slot_machine/fruit_click.mp3";
const char* const kShakeKey = "bonus_shake";
constexpr int kJumpTag = 71;
}  // namespace

// Runs before init, which looks up its sprites by frame name; the destructor makes the matching
// remove call.
UISlotBonusItem::UISlotBonusItem() { Slotmachine_res::addSpriteFramesToCache(); }

UISlotBonusItem::~UISlotBonusItem() { Slotmachine_res::removeSpriteFramesFromCache(); }

UISlotBonusItem* UISlotBonusItem::create(int index, SlotMachineItem item, RevealCallback onReveal) {
    auto* bubble = new UISlotBonusItem();
    if (!bubble->init(index, item, std::move(onReveal))) {
        bubble->release();
        return nullptr;
    }
    bubble->autorelease();
    return bubble;
}

bool UISlotBonusItem::init(int index, SlotMachineItem item, RevealCallback onReveal) {
    if (!Layout::init()) return false;
    index_ = index;
    onReveal_ = std::move(onReveal);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::Sprite* bubble = Slotmachine_res::createSlot_bubbleSprite();
    const engine::Size size = bubble->getContentSize();
    setContentSize(size);
    bubble->setPosition(size.width / 2, size.height / 2);
    addChild(bubble, 0);
    if (engine::ParticleSystem* light = ParticleManager::getInstance()->createSlotMachineRotateLightEffect()) {
        light->setPosition(bubble->getPosition());
        addChild(light, 1);
    }
    fruit_ = engine::Sprite::createWithSpriteFrameName(UIFruitItem::getFileName(item));
    fruit_->setPosition(size.width / 2, size.height / 2);
    addChild(fruit_, 2);
    setTouchEnabled(true);
    addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { TouchEvent(sender, type); });
    jump();
    return true;
}

void UISlotBonusItem::jump() {
    // A reset can come while the previous wait is still pending; dropping it by tag keeps two
    // jumps from overlapping.
    stopActionByTag(kJumpTag);
    auto* pauseThenJump =
        engine::Sequence::create(engine::DelayTime::create(static_cast<float>(engine::Random::intBetween(3, 15))),
                                 engine::JumpBy::create(1.0f, engine::Vec2(0, 0), getContentSize().height / 8,
                                                        engine::Random::intBetween(3, 7)));
    pauseThenJump->setTag(kJumpTag);
    runAction(pauseThenJump);
}

void UISlotBonusItem::TouchEvent(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::Began) return;
    engine::Log::write("UISlotBonusItem::TouchEvent , ended");
    if (type == engine::ui::Widget::TouchEventType::Ended) pick();
}

bool UISlotBonusItem::pick() {
    if (picking_) return false;
    // Asked only when no pick is pending. A refusal leaves picking_ false, so the next tap can try
    // again.
    if (pickGate_ && !pickGate_()) return false;
    picking_ = true;
    engine::AudioEngine::getInstance()->playEffect(kClickSound, false, 1.0f, 0.0f, 1.0f);
    NewSlotMachineController::getInstance()->request_OpenFruit(index_);
    return true;
}

void UISlotBonusItem::animation_bonus(bool bomb, int64_t amount) {
    schedule([this](float) { shake(); }, kShakeKey);
    fruit_->runAction(engine::ScaleTo::create(kRevealSeconds, kRevealScale));
    // The wait runs on the bubble, not on the fruit, so stopping the fruit's actions does not
    // cancel the end of the reveal.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRevealSeconds),
                                       engine::CallFunc::create([this, bomb, amount] { endReveal(bomb, amount); })));
}

void UISlotBonusItem::shake() {
    const engine::Size size = getContentSize();
    // Offsets are taken from the centre each time, so the shake cannot drift: a width of 120 gives
    // dx 10 and an x between 50 and 70.
    const int dx = static_cast<int>(size.width / 12);
    const int dy = static_cast<int>(size.height / 12);
    fruit_->setPosition(size.width / 2 + static_cast<float>(engine::Random::intBetween(-dx, dx)),
                        size.height / 2 + static_cast<float>(engine::Random::intBetween(-dy, dy)));
}

void UISlotBonusItem::endReveal(bool bomb, int64_t amount) {
    // The callback runs while the bubble is still visible and isPicking() still true. Members are
    // used after it returns, so it must not destroy the bubble.
    if (onReveal_) onReveal_(index_, bomb ? 0 : amount);
    settleFruit();
    setVisible(false);
    picking_ = false;
}

void UISlotBonusItem::settleFruit() {
    fruit_->stopAllActions();
    // The shake has to end before the fruit is centred, or its next tick would move the fruit off
    // again.
    unschedule(kShakeKey);
    fruit_->setScale(1.0f);
    fruit_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void UISlotBonusItem::reset(SlotMachineItem item) {
    // This class only ever clears the flag; setting it is left to callers of setHidden.
    opened_ = false;
    setVisible(true);
    settleFruit();
    fruit_->setSpriteFrame(UIFruitItem::getFileName(item));
    jump();
}
