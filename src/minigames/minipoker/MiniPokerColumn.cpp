/*
 * Rolls cards down a clipped window, reusing each by wrapping it back to the top with a new face.
 * startTurn resets the state and arms the reel after a delay; each update then adjusts the speed
 * and moves the cards. Once the dealt card is in place, update counts settle frames until settle
 * aligns the cards and calls back. The final card id must be set before the slowing ends, and
 * update does nothing while isUpdate_ is false.
 */
#include "minigames/minipoker/MiniPokerColumn.h"

#include <algorithm>

#include "engine/AudioEngine.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Random.h"

namespace {
const char* const kStopSound = "Sound/LuckyWheel/stop.mp3";

int randomCard() { return static_cast<int>(engine::Random::nonNegative() % MiniPokerCard::kCardCount); }
}  // namespace

MiniPokerColumn* MiniPokerColumn::create() {
    auto* column = new MiniPokerColumn();
    if (!column->init()) {
        column->release();
        return nullptr;
    }
    column->autorelease();
    return column;
}

bool MiniPokerColumn::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    createUIListCards();
    return true;
}

void MiniPokerColumn::createUIListCards() {
    // A throwaway card, not added to the reel, gives the scaled size that the window and the card
    // positions use.
    MiniPokerCard* measure = MiniPokerCard::create(0);
    const engine::Size size = measure ? measure->getBoundingBox().size : engine::Size::ZERO;
    setContentSize(size);

    engine::DrawNode* stencil = engine::DrawNode::create();
    const engine::Color4F grey(0.5f, 0.5f, 0.5f, 0.15f);
    stencil->drawPolygon({engine::Vec2(0, 0), engine::Vec2(size.width, 0), engine::Vec2(size.width, size.height),
                          engine::Vec2(0, size.height)},
                         grey, 0, grey);
    engine::ClippingNode* window = engine::ClippingNode::create(stencil);
    window->setPosition(engine::Vec2(0, 0));
    addChild(window, 1);

    for (int i = 0; i < kCardsPerReel; ++i) {
        MiniPokerCard* card = MiniPokerCard::create(randomCard());
        if (!card) continue;
        card->setPosition(size.width / 2, size.height / 2 + size.height * static_cast<float>(i));
        window->addChild(card);
        cards_.pushBack(card);
    }
}

void MiniPokerColumn::startTurn() {
    accelerating_ = true;
    rolling_ = true;
    settleFrames_ = 0;
    stopping_ = false;
    topSpeed_ = kTopSpeed;
    speed_ = 0;
    slowed_ = false;
    finalPlaced_ = false;
    scheduleOnce([this](float) { isUpdate_ = true; }, kStartDelayPerColumn * static_cast<float>(columnIndex_),
                 "start_turn");
}

void MiniPokerColumn::update(float dt) {
    if (!isUpdate_) return;
    if (stopping_) {
        if (++settleFrames_ >= settleLength_) settle();
        return;
    }
    if (!rolling_) return;
    adjustSpeed(dt);
    bool reached = false;
    // moveCard stands before the || so that one card being in place does not keep the next from
    // moving.
    for (MiniPokerCard* card : cards_) reached = moveCard(card) || reached;
    if (!reached) return;
    rolling_ = false;
    stopping_ = true;
    settleFrames_ = 0;
    speed_ = 0;
    // Column 0 settles after 1 frame and column 4 after 9, so higher columns hold longer.
    settleLength_ = 2 * columnIndex_ + 1;
}

void MiniPokerColumn::adjustSpeed(float dt) {
    if (accelerating_) {
        speed_ += dt;
        if (speed_ > topSpeed_ / 2) accelerating_ = false;
    } else if (speed_ > kFinalSpeed) {
        // A long frame must not take the speed below the final one (a reel at 0 or less never stops).
        speed_ = std::max(speed_ - dt, kFinalSpeed);
    } else {
        slowed_ = true;
    }
}

bool MiniPokerColumn::moveCard(MiniPokerCard* card) {
    const float height = card->getBoundingBox().size.height;
    float y = card->getPositionY() - speed_ * height;
    if (y <= -height / 2) {
        // Going up by the whole stack keeps the cards one height apart: with two cards, a y of
        // -0.6 heights becomes 1.4.
        y += height * static_cast<float>(cards_.size());
        card->setPositionY(y);
        // Only the first card to wrap after the slowing ends gets the dealt face; later wraps stay
        // random.
        const bool placeFinal = slowed_ && !finalPlaced_;
        if (placeFinal) finalPlaced_ = true;
        card->setNewItem(placeFinal ? finalCardID_ : randomCard());
        return false;
    }
    card->setPositionY(y);
    // The band is a quarter height deep, the same as one step at the final speed, so the card is
    // not carried past it between frames.
    return finalPlaced_ && card->getCardID() == finalCardID_ && height / 4 <= y && y <= height / 2;
}

void MiniPokerColumn::settle() {
    engine::AudioEngine::getInstance()->playEffect(kStopSound);
    isUpdate_ = false;
    arrangeItemPos();
    // Runs last, with the reel idle and aligned, so the callback may start the next turn.
    if (onRotateDone_) onRotateDone_();
}

void MiniPokerColumn::arrangeItemPos() {
    for (MiniPokerCard* card : cards_) {
        const float height = card->getBoundingBox().size.height;
        card->setPositionY(card->getCardID() == finalCardID_ ? height / 2 : height * 3 / 2);
    }
}

void MiniPokerColumn::showFocus(bool on) {
    for (MiniPokerCard* card : cards_) card->showFocus(on);
}

void MiniPokerColumn::reset() {
    for (MiniPokerCard* card : cards_) card->reset();
}
