/*
 * Draws a tappable gift box and plays its opening. A finished touch reaches pick(), which checks
 * opening_ and the optional gate, then sends the box's index to the controller. animation_OpenGift
 * is started separately with the result: the gift flies off, landed() puts the result picture in
 * its place and frees the box for picks, and the callback gets the amount after a further delay.
 * reset removes that picture and brings the gift back.
 */
#include "minigames/slotmachine/UISlotGiftItem.h"

#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "minigames/common/Slotmachine_res.h"
#include "ui/ParticleManager.h"

using TexturePacker::Slotmachine_res;

namespace {
const char* const kClickSound = "Sound/slot_machine/fruit_click.mp3";
constexpr float kResultScale = 0.7f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.25f;
}  // namespace

// The sheet is requested before init creates sprites from it; the destructor makes the matching
// remove call.
UISlotGiftItem::UISlotGiftItem() { Slotmachine_res::addSpriteFramesToCache(); }

UISlotGiftItem::~UISlotGiftItem() { Slotmachine_res::removeSpriteFramesFromCache(); }

UISlotGiftItem* UISlotGiftItem::create(int index, MiniGameResultType result, RevealCallback onReveal) {
    auto* box = new UISlotGiftItem();
    if (!box->init(index, result, std::move(onReveal))) {
        box->release();
        return nullptr;
    }
    // Gives up the reference that new created, so the caller must add the box to a parent or
    // retain it to keep it.
    box->autorelease();
    return box;
}

bool UISlotGiftItem::init(int index, MiniGameResultType /*result*/, RevealCallback onReveal) {
    if (!Layout::init()) return false;
    index_ = index;
    onReveal_ = std::move(onReveal);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::Sprite* bubble = Slotmachine_res::createBonus_bubbleSprite();
    const engine::Size size = bubble->getContentSize();
    setContentSize(size);
    bubble->setPosition(size.width / 2, size.height / 2);
    addChild(bubble, 0);
    // The light is optional: without it the box works the same, only without the glow between
    // bubble (0) and gift (3).
    if (engine::ParticleSystem* light = ParticleManager::getInstance()->createSlotMachineRotateLightEffect()) {
        light->setPosition(bubble->getPosition());
        addChild(light, 1);
    }
    gift_ = Slotmachine_res::createBonus_giftSprite();
    gift_->setPosition(size.width / 2, size.height / 2);
    addChild(gift_, 3);
    setTouchEnabled(true);
    addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { TouchEvent(sender, type); });
    jump();
    return true;
}

// Called once, from init, so a single hop follows a random wait of 3 to 15 seconds. The zero
// displacement brings the box back to where it started.
void UISlotGiftItem::jump() {
    runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(engine::Random::intBetween(3, 15))),
                                       engine::JumpBy::create(1.0f, engine::Vec2(0, 0), getContentSize().height / 8,
                                                              engine::Random::intBetween(3, 7))));
}

const std::string& UISlotGiftItem::resultFrame(int result) {
    switch (result) {
        case BOOM:
            return Slotmachine_res::bomb;
        case X1:
            return Slotmachine_res::bonus_x1;
        case X2:
            return Slotmachine_res::bonus_x2;
        case X3:
            return Slotmachine_res::bonus_x3;
        case X4:
            return Slotmachine_res::bonus_x4;
        // X5 has no case of its own: it shares this branch with every value not listed above.
        default:
            return Slotmachine_res::bonus_x5;
    }
}

void UISlotGiftItem::TouchEvent(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::Began) return;
    engine::Log::write("UISlotGiftItem::TouchEvent , ended");
    if (type == engine::ui::Widget::TouchEventType::Ended) pick();
}

bool UISlotGiftItem::pick() {
    if (opening_) return false;
    if (pickGate_ && !pickGate_()) return false;
    // Set before the request goes out, so a second tap is turned away until landed() or
    // cancelPick() clears it.
    opening_ = true;
    engine::AudioEngine::getInstance()->playEffect(kClickSound, false, 1.0f, 0.0f, 1.0f);
    NewSlotMachineController::getInstance()->request_OpenGift(index_);
    return true;
}

void UISlotGiftItem::animation_OpenGift(MiniGameResultType result, int64_t amount) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // MoveTo works in the box's own coordinates, because the gift is its child. With a visible
    // height of 720 and a gift 80 high, the gift ends 800 above the box's lower edge.
    const engine::Vec2 away(visible.width / 2, visible.height + gift_->getContentSize().height);
    // The spin never ends by itself; in a 0.5 s flight at 0.2 s a turn it makes two and a half
    // turns, and landed() has to stop it.
    gift_->runAction(engine::RepeatForever::create(engine::RotateBy::create(kSpinSeconds, 360)));
    gift_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kFlightSeconds, away), engine::FadeTo::create(kFlightSeconds, 0)),
        engine::CallFunc::create([this, result, amount] { landed(result, amount); })));
}

void UISlotGiftItem::landed(MiniGameResultType result, int64_t amount) {
    opening_ = false;
    gift_->stopAllActions();
    engine::Log::write("stop animaiton GIFT");
    engine::Sprite* shown = engine::Sprite::createWithSpriteFrameName(resultFrame(result));
    shown->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    shown->setScale(kResultScale);
    // The tag is how reset() finds this sprite again, as no pointer to it is kept.
    addChild(shown, 3, kTagResult);
    // Swings between 0.7 and 1.2 in a 0.5 s cycle until the sprite is removed.
    shown->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, kResultScale))));
    // Runs on the box, apart from the pulse on the picture. The amount is passed on unchanged,
    // whatever the result.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kRevealDelay), engine::CallFunc::create([this, amount] {
                                     if (onReveal_) onReveal_(index_, amount);
                                 })));
}

void UISlotGiftItem::reset() {
    setVisible(true);
    removeChildByTag(kTagResult);
    gift_->stopAllActions();
    // Undoes the flight, which left the gift transparent, turned and away from the centre; its
    // actions are stopped first so that none of them overrides these values.
    gift_->setOpacity(255);
    gift_->setRotation(0);
    gift_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}
