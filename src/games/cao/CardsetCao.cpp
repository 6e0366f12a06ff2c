/*
 * Keeps the local player's row of cards: it places them, turns touches into requests to reveal a
 * card, and turns cards whose ids the player's record holds. A touch accepted by onTouchBegan goes
 * through askForCardUnder to the delegate, which is expected to call beginFlip as its request goes
 * out. From then on the card's lock in pending_ keeps further touches on it silent until it is
 * released, by endPendingFlips among others. flipAll reads seat 0's record, so the ids must be
 * stored there before it runs. One index ties together a card's tag, its lock and its id in the
 * record.
 */
#include "games/cao/CardsetCao.h"

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "games/NewGameBoardScene.h"
#include "games/cao/CardsetCaoDelegate.h"

namespace {

const char* const kTapSound = "Sound/general/button_tap.mp3";

bool inside(const engine::Vec2& point, float x, float y, float width, float height) {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
}

}  // namespace

CardsetCao* CardsetCao::create(int maxCards, int widthCards) {
    auto* hand = new CardsetCao();
    return engine::finishCreate(hand, hand->init(maxCards, widthCards));
}

bool CardsetCao::init(int maxCards, int widthCards) {
    if (!engine::Layer::init()) return false;
    maxCard = maxCards;
    widthCard = widthCards;
    for (int index = 0; index < maxCards; ++index) {
        // Lock n belongs to the card with tag n, as addCard numbers the cards from 0. reset only
        // releases the locks, so the same ones serve every deal.
        pending_.push_back(std::make_unique<ActionLock>(std::vector<int>{}, NewGameBoardScene::kActionLockSeconds));
    }
    resize();
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener_, this);
    setEventTouchEnable(true);
    return true;
}

void CardsetCao::resize() {
    // Only the height follows the screen ratio; a hand three slots wide is 3 * 117 = 351 across.
    setContentSize(engine::Size(static_cast<float>(widthCard) * kSlotWidth, kHeight * Utility::getHeightRatio()));
}

void CardsetCao::setEventTouchEnable(bool enabled) {
    if (listener_ != nullptr) listener_->setEnabled(enabled);
}

void CardsetCao::addCard(Card* card) {
    if (card == nullptr || countCard >= maxCard) return;
    const engine::Size size = card->getContentSize();
    // The position is the card's centre: a card 100 wide in slot 2 lands at 50 + 2 * 114 = 278.
    card->setPosition(size.width / 2 + static_cast<float>(countCard) * (size.width + kCardGap), size.height / 2);
    addChild(card, 1, countCard);
    ++countCard;
}

void CardsetCao::reset() {
    resize();
    countCard = 0;
    // The tags run to 4, which clears a hand of up to five cards.
    for (int tag = 0; tag <= 4; ++tag) removeChildByTag(tag);
    endPendingFlips(kAllCards);
}

bool CardsetCao::beginFlip(int index) {
    return index >= 0 && static_cast<size_t>(index) < pending_.size() &&
           pending_[static_cast<size_t>(index)]->acquire();
}

void CardsetCao::endPendingFlips(int index) {
    // kAllCards is -1, so it must be tested before the range check, which would send it to the
    // log.
    if (index == kAllCards) {
        for (const std::unique_ptr<ActionLock>& lock : pending_) lock->release();
    } else if (index >= 0 && static_cast<size_t>(index) < pending_.size()) {
        pending_[static_cast<size_t>(index)]->release();
    } else {
        engine::Log::format("CardsetCao: an answer for card %d, which the hand has not; no card freed", index);
    }
}

bool CardsetCao::isFlipPending(int index) const {
    return index >= 0 && static_cast<size_t>(index) < pending_.size() && pending_[static_cast<size_t>(index)]->isHeld();
}

// A card already turning (it can no longer be touched) is left to finish: turning it again would
// restart its flip and play the sound once more.
void CardsetCao::flipAll() {
    if (!NewGameCoreController::hasInstance()) return;
    const PlayerInfoObj* me = NewGameCoreController::getInstance()->getPlayerAtSeat(0);
    const CardInfoObj* record = me != nullptr ? me->getCardInfoObj() : nullptr;
    if (record == nullptr) return;
    const engine::RefVector<engine::BoxedInt> ids = record->getListCards();
    bool turned = false;
    for (size_t index = 0; index < ids.size(); ++index) {
        auto* card = dynamic_cast<Card*>(getChildByTag(static_cast<int>(index)));
        const int id = ids.at(index)->getValue();
        if (id != CardInfoObj::kNoCard && !Card::isCardId(id)) {
            engine::Log::format("CardsetCao: revealed id %d is no card; card %zu stays face down", id, index);
        }
        // Cards already face up are passed over, so a call after each answer turns just the newly
        // known ones.
        if (card == nullptr || !Card::isCardId(id) || !card->getBack() || !card->getCanTouch()) continue;
        card->setID(id, kTypeCardPlay_AceLow);
        card->flipOnceTime(Utility::getHeightRatio());
        turned = true;
    }
    if (turned) engine::AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f);
}

void CardsetCao::callbackFlipCard(Card* /*card*/, int index) {
    if (delegate_ != nullptr) delegate_->afterFlipCard(index);
}

bool CardsetCao::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    // The strip runs from x = -80 to the hand's right edge; a touch outside it is refused and gets
    // no move or end call.
    touchActive = inside(point, -kLeftReach, 0.0f, size.width + kLeftReach, size.height);
    return touchActive;
}

void CardsetCao::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (touchActive) askForCardUnder(touch, 3);
}

void CardsetCao::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (touchActive) askForCardUnder(touch, countCard);
}

void CardsetCao::askForCardUnder(engine::Touch* touch, int count) {
    for (int index = 0; index < count; ++index) {
        auto* card = dynamic_cast<Card*>(getChildByTag(index));
        if (card == nullptr || !card->getCanTouch() || isFlipPending(index)) continue;
        const engine::Vec2 point = card->convertToNodeSpace(touch->getLocation());
        const engine::Size size = card->getContentSize();
        // The card's own origin counts as its centre: a card 100 wide takes x from -50 to 50.
        if (!inside(point, -size.width / 2, -size.height / 2, size.width, size.height)) continue;
        // The table takes the card's lock only if the request goes out.
        callbackFlipCard(card, index);
        // One touch event asks for one card at most.
        return;
    }
}
