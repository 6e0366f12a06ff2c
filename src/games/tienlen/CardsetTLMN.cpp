/*
 * Keeps a hand of cards along the bottom of the screen and turns touches on it into selecting,
 * reordering and playing. A card's tag is its slot, so the code finds, shifts and closes up cards
 * by tags that run from 0 to countCard - 1 without gaps. A touch starts in onTouchBegan, update
 * turns it into a long press if it is held, onTouchMoved swipes or drags, and endGesture clears
 * the marks. Reordering first changes the tags, then moves the cards to match. A play is only
 * requested here: the cards leave the hand in takePlayedCards, which waits while a gesture is
 * running.
 */
#include "games/tienlen/CardsetTLMN.h"

#include <algorithm>
#include <cmath>

#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "games/NewGameBoardScene.h"

namespace {

const char* const kArrangeSound = "Sound/maubinh/XepBai.mp3";
constexpr float kHandY = 70.0f;
constexpr float kHandHeight = 124.0f;
// Touches this far left of the first card still belong to the hand.
constexpr float kLeftReach = 50.0f;
// Sideways travel from the touch's start beyond which an unheld touch becomes a selecting swipe.
constexpr float kSwipeStart = 10.0f;
// A finger more than this above its start selects nothing more, which leaves room for the upward
// swipe that plays.
constexpr float kSwipeTooHigh = 40.0f;
constexpr float kPlaySwipe = 30.0f;
constexpr float kShiftSeconds = 0.3f;
constexpr float kPlaySeconds = 0.5f;
// Parking tag for the single dragged card while its neighbours shift. It must stay outside the
// slot range, or getCardAt would find the wrong card.
constexpr int kSpareTag = 999;
// Added to the slots of a dragged run while they are retagged: slots 5 and 6 wait as 1005 and
// 1006.
constexpr int kSpareRunTags = 1000;
constexpr uint8_t kShadowOpacity = 170;

engine::Size visible() { return engine::Director::getInstance()->getVisibleSize(); }

}  // namespace

CardsetTLMN* CardsetTLMN::create(int maxCards, TypeCardPlay kind) {
    auto* hand = new CardsetTLMN(maxCards, kind);
    return engine::finishCreate(hand, hand->init());
}

// A maxCards below 1 becomes 1, so the division for slotWidth is never by zero. The width is cut
// to a whole number: 1280 across 13 cards gives 98.
CardsetTLMN::CardsetTLMN(int maxCards, TypeCardPlay kind) : maxCard(maxCards > 0 ? maxCards : 1), typeCard(kind) {
    slotWidth = static_cast<int>(visible().width / static_cast<float>(maxCard));
    cardsetWidth = static_cast<int>(visible().width);
}

CardsetTLMN::~CardsetTLMN() { engine::AudioEngine::getInstance()->unloadEffect(kArrangeSound); }

bool CardsetTLMN::init() {
    if (!engine::Layer::init()) return false;
    placeAtBottom();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch that onTouchBegan accepts goes no further; one it turns down passes on to the
    // listeners below.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
    scheduleUpdate();
    return true;
}

// Centres the hand across the screen; at full width x is 0. The content is made 100 wider than the
// cards, and onTouchBegan splits that margin between both ends.
void CardsetTLMN::placeAtBottom() {
    setPosition(engine::Vec2((visible().width - static_cast<float>(cardsetWidth)) / 2, kHandY));
    setContentSize(engine::Size(static_cast<float>(cardsetWidth) + 100, kHandHeight * Utility::getHeightRatio()));
}

// --- Cards and slots ---

Card* CardsetTLMN::getCardAt(int slot) const {
    if (slot < 0) return nullptr;
    return dynamic_cast<Card*>(getChildByTag(slot));
}

// Measured on the card in slot 0, so it is 0 while that slot is empty. Anything that needs
// slotPosition must have a card there first.
float CardsetTLMN::cardWidth() const {
    const Card* any = getCardAt(0);
    return any ? any->getContentSize().width : 0.0f;
}

float CardsetTLMN::cardHeight() const {
    const Card* any = getCardAt(0);
    return any ? any->getContentSize().height : 0.0f;
}

// Centre of the slot in the hand's own coordinates. With cards 100 wide and slots 98 wide, slot 2
// lies at 50 + 196 = 246.
engine::Vec2 CardsetTLMN::slotPosition(int slot) const {
    return {cardWidth() / 2 + static_cast<float>(slotWidth * slot), cardHeight() / 2};
}

// Tag and draw order change together, so a card further right lies over its left neighbour after
// any reordering.
void CardsetTLMN::setSlot(Card* card, int slot) {
    card->setTag(slot);
    card->setLocalZOrder(slot);
}

// Running actions are stopped first, or an older move would go on pulling the card elsewhere. The
// card also counts as lowered from here on.
void CardsetTLMN::moveToSlot(Card* card, int slot) {
    const engine::Vec2 place = slotPosition(slot);
    card->stopAllActions();
    card->setOrgirinPos(place);
    card->runAction(engine::MoveTo::create(kShiftSeconds, place));
    card->setUpDown(false);
}

// Fills the next free slot on the right. A null card is ignored, and a card beyond maxCard is
// logged and left with the caller.
void CardsetTLMN::addCard(Card* card) {
    if (card == nullptr) return;
    if (countCard >= maxCard) {
        engine::Log::format("CardsetTLMN::addCard: the hand is full; card %d not taken", card->getID());
        return;
    }
    ++countCard;
    const int slot = countCard - 1;
    // The card becomes a child before its place is worked out, because slotPosition reads the card
    // size from slot 0, which for the first card is this one.
    addChild(card, slot, slot);
    const engine::Vec2 place = slotPosition(slot);
    card->setPosition(place);
    card->setOrgirinPos(place);
}

// Returns the hand to its empty state, dropping any gesture and any play still waiting for one to
// end. Cards already on cardHolder stay there.
void CardsetTLMN::reset() {
    for (int tag = 0; tag < maxCard; ++tag) removeChildByTag(tag);
    countCard = 0;
    slotWidth = static_cast<int>(visible().width / static_cast<float>(maxCard));
    cardsetWidth = static_cast<int>(visible().width);
    isTouch = false;
    pressTime = 0.0f;
    isLongPress = false;
    isSwipeSelecting = false;
    lastSwipeIndex = -1;
    isSingleDrag = false;
    isGroupDrag = false;
    pressedIndex = -1;
    groupLeft = 0;
    groupRight = 0;
    pendingPlay.clear();
    hasPendingPlay = false;
    pendingPlayOnBoard = false;
    removeShadows();
    placeAtBottom();
}

void CardsetTLMN::removeShadows() {
    // Covers both uses of the shadow tags: a single drag uses kShadowTag itself, a group drag uses
    // kShadowTag plus the slot.
    for (int tag = kShadowTag; tag < kShadowTag + maxCard; ++tag) removeChildByTag(tag);
}

// With slots 98 wide, x = 250 gives slot 2. A point right of the last slot gives an index past the
// last card, so callers cap it before they look up a card.
int CardsetTLMN::indexAt(const engine::Vec2& point) const {
    return slotWidth > 0 ? static_cast<int>(point.x) / slotWidth : 0;
}

// An empty hand gives 0, not -1.
int CardsetTLMN::clampIndex(int index) const { return std::max(0, std::min(index, countCard - 1)); }

// Length of the unbroken raised run left of the index, not counting the index itself. With slots
// 3, 4 and 5 raised, index 5 gives 2; a lowered or missing card ends the run.
int CardsetTLMN::countLeft(int index) const {
    int count = 0;
    for (int slot = index - 1; slot >= 0; --slot) {
        const Card* card = getCardAt(slot);
        if (card == nullptr || !card->getUpDown()) break;
        ++count;
    }
    return count;
}

int CardsetTLMN::countRight(int index) const {
    int count = 0;
    for (int slot = index + 1; slot < countCard; ++slot) {
        const Card* card = getCardAt(slot);
        if (card == nullptr || !card->getUpDown()) break;
        ++count;
    }
    return count;
}

// --- Touches ---

bool CardsetTLMN::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Refusing the touch here means no later move or end of it arrives for an empty hand.
    if (countCard == 0) return false;
    touchStart = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    // The box starts 50 left of the first card and is as wide as the content, so 50 of the extra
    // 100 remain on the right.
    const engine::Rect area(-kLeftReach, 0.0f, size.width, size.height + 25.0f * Utility::getHeightRatio());
    isTouch = area.containsPoint(touchStart);
    if (isTouch) {
        pressTime = 0.0f;
        isLongPress = false;
    }
    return isTouch;
}

// Adds up the time a finger has been down. Once a swipe or a long press has begun, the count
// stops, so one touch starts at most one long press.
void CardsetTLMN::update(float dt) {
    if (!isTouch || isSwipeSelecting || isLongPress) return;
    pressTime += dt;
    if (pressTime >= kLongPressSeconds) startLongPress();
}

// A raised card takes its whole raised run along, while a lowered card is dragged alone. The run's
// lengths on both sides are counted once here and hold for the rest of the drag.
void CardsetTLMN::startLongPress() {
    const int index = std::min(indexAt(touchStart), countCard - 1);
    if (Card* card = getCardAt(index)) {
        pressedIndex = index;
        if (card->getUpDown()) {
            isGroupDrag = true;
            groupLeft = countLeft(index);
            groupRight = countRight(index);
            touchMoveMultyCard(index, touchStart);
        } else {
            isSingleDrag = true;
            card->setUpDown(true);
            card->setBorderDrag(true);
            card->setPosition(touchStart);
        }
    }
    // Set even when no card was found, so update does not try again on the next frame.
    isLongPress = true;
}

void CardsetTLMN::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (countCard == 0 || !isTouch) return;
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    const int current = clampIndex(indexAt(point));
    const int previous = clampIndex(indexAt(convertToNodeSpace(touch->getPreviousLocation())));
    const float dx = point.x - touchStart.x;
    if (std::fabs(dx) > kSwipeStart && !isLongPress && !isSingleDrag && !isGroupDrag) {
        if (point.y - touchStart.y > kSwipeTooHigh) return;
        isSwipeSelecting = true;
        choseMultyCard(current, previous);
    } else if (isSingleDrag) {
        if (Card* dragged = getCardAt(pressedIndex)) {
            dragged->setPosition(point);
            dragged->setBorderDrag(true);
        }
        // The dragged card is the one at the pressed slot, whichever slot the finger came from.
        const int from = pressedIndex;
        // Retagging moves pressedIndex to the new slot, so both calls take the copy of the old
        // one.
        reTagSingleMoveCard(from, current);
        rePosSingleMoveCard(from, current);
    } else if (isGroupDrag) {
        touchMoveMultyCard(pressedIndex, point);
        const int last = countCard - 1;
        // The run changes slots only where it fits whole. With 13 cards, one card left of the
        // finger and two right of it, the finger's slot must be from 1 to 10; beyond that the
        // cards still follow the finger but keep their slots.
        if (current - groupLeft >= 0 && previous - groupLeft >= 0 && previous + groupRight <= last &&
            current + groupRight <= last) {
            const int from = pressedIndex;
            reTagMultyMoveCard(from, current);
            rePosMultyMoveCard(from, current);
        }
    }
}

void CardsetTLMN::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (countCard == 0) return;
    pressTime = 0.0f;
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    const bool dragging = isSingleDrag || isGroupDrag;
    const float playLine = getPositionY() + getContentSize().height / 2;
    // The upward swipe is tested before the tap, since it would otherwise toggle the card under
    // the finger. A long press or drag never plays.
    if (!isLongPress && !dragging && point.y - touchStart.y > kPlaySwipe && touchStart.y > playLine) {
        requestPlay();
        endGesture();
        return;
    }
    if (!isTouch) return;
    isTouch = false;
    if (!isLongPress && !dragging) {
        // Only a swipe that ends in another slot skips the toggle. With slots 98 wide, a swipe
        // from x = 100 to 190 stays in slot 1 and still counts as a tap.
        if (!(indexAt(point) != indexAt(touchStart) && isSwipeSelecting)) {
            Card* card = getCardAt(std::min(indexAt(point), countCard - 1));
            if (card != nullptr && card->getIsFinsish()) {
                if (card->getUpDown()) {
                    card->runDown();
                } else {
                    card->runUp();
                }
            }
        }
    } else {
        endDrag();
        engine::AudioEngine::getInstance()->playEffect(kArrangeSound, false, 1.0f, 0.0f, 1.0f);
    }
    endGesture();
}

// Drops a running drag where it stands but toggles and plays nothing. A waiting play is still
// carried out by endGesture.
void CardsetTLMN::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    if (!isTouch) return;
    endDrag();
    endGesture();
}

// A drag drops its cards, lowered, into the slots they were moved to.
void CardsetTLMN::endDrag() {
    if (isSingleDrag) {
        if (Card* card = getCardAt(pressedIndex)) {
            card->runDown();
            card->setBorderDrag(false);
        }
        removeChildByTag(kShadowTag);
    } else if (isGroupDrag) {
        // The run is measured again from the raised cards around pressedIndex, which by now is the
        // slot it was dragged to.
        const int first = pressedIndex - countLeft(pressedIndex);
        const int last = pressedIndex + countRight(pressedIndex);
        for (int slot = first; slot <= last; ++slot) {
            if (Card* card = getCardAt(slot)) {
                card->runDown();
                card->setBorderDrag(false);
            }
            removeChildByTag(kShadowTag + slot);
        }
    }
    isSingleDrag = false;
    isGroupDrag = false;
}

// Every gesture mark ends with its touch; a play the server confirmed meanwhile is shown now.
void CardsetTLMN::endGesture() {
    isTouch = false;
    isLongPress = false;
    isSwipeSelecting = false;
    pressTime = 0.0f;
    if (!hasPendingPlay) return;
    hasPendingPlay = false;
    // The ids are taken out and the waiting marks cleared before the play is carried out, so it
    // happens once. The clear() is needed because a moved-from vector has no guaranteed content.
    const std::vector<int> ids = std::move(pendingPlay);
    pendingPlay.clear();
    // The caller of playCard returned long ago, so this list only serves the call and is then
    // dropped.
    engine::RefVector<Card> moved;
    // The board was cleared when the play came; clearing it now would take a later move away.
    takePlayedCards(ids, moved, pendingPlayOnBoard, false);
}

// A finger merely resting on the hand does not count, so a plain press does not hold back a play.
bool CardsetTLMN::gestureRunning() const { return isSwipeSelecting || isLongPress || isSingleDrag || isGroupDrag; }

// --- Selection and reordering ---

void CardsetTLMN::choseMultyCard(int current, int previous) {
    // Skips the repeated move events of a finger that stays within the slot it last reached.
    if (current == lastSwipeIndex && previous == lastSwipeIndex) return;
    // Swiping right raises the slots passed, the first at once and the others after a short delay.
    if (current > previous) {
        for (int slot = previous; slot <= current; ++slot) {
            Card* card = getCardAt(slot);
            if (card == nullptr || !card->getIsFinsish()) continue;
            if (slot == previous) {
                card->runUp();
            } else {
                card->runAction(engine::Sequence::create(
                    engine::DelayTime::create(0.05f),
                    engine::CallFuncN::create([this](engine::Node* node) { callbackStartCardUp(node); })));
            }
        }
    } else {
        // Swiping left lowers the slots passed but not the one reached: from 3 to 1 it lowers 3
        // and 2. Slot 0 can never be passed, so reaching it lowers it separately after a delay.
        for (int slot = previous; slot > current; --slot) {
            if (Card* card = getCardAt(slot); card != nullptr && card->getIsFinsish()) card->runDown();
            Card* first = getCardAt(0);
            if (current == 0 && first != nullptr && first->getIsFinsish()) {
                first->runAction(engine::Sequence::create(
                    engine::DelayTime::create(0.2f),
                    engine::CallFuncN::create([this](engine::Node* node) { callbackLastCardDown(node); })));
            }
        }
    }
    lastSwipeIndex = current;
}

void CardsetTLMN::callbackStartCardUp(engine::Node* card) {
    if (auto* raised = dynamic_cast<Card*>(card)) raised->runUp();
}

void CardsetTLMN::callbackLastCardDown(engine::Node* card) {
    if (auto* lowered = dynamic_cast<Card*>(card)) lowered->runDown();
}

// Moves one card by shifting those between by one slot. From 2 to 5, the dragged card is parked,
// 3, 4 and 5 become 2, 3 and 4, and the dragged card takes 5. Without the parking two cards would
// share tag 2.
void CardsetTLMN::reTagSingleMoveCard(int from, int to) {
    if (from == to) return;
    Card* dragged = getCardAt(from);
    if (dragged == nullptr) return;
    dragged->setTag(kSpareTag);
    const int step = from < to ? 1 : -1;
    for (int slot = from + step; slot != to + step; slot += step) {
        if (Card* card = getCardAt(slot)) setSlot(card, slot - step);
    }
    setSlot(dragged, to);
    pressedIndex = to;
}

// Expects the tags already changed. The displaced cards glide to their slots, while the dragged
// one stays under the finger and only gets its new resting place, marked by a shadow. With from
// equal to to, only the shadow is renewed.
void CardsetTLMN::rePosSingleMoveCard(int from, int to) {
    for (int slot = std::min(from, to); slot <= std::max(from, to); ++slot) {
        Card* card = getCardAt(slot);
        if (card == nullptr) continue;
        if (slot == to) {
            card->setOrgirinPos(slotPosition(slot));
            card->stopAllActions();
            addCardShadow(to, kShadowTag);
        } else {
            moveToSlot(card, slot);
        }
    }
}

// Keeps the pressed card under the finger and the others at slot distance: with slots 98 wide, the
// card two to the left sits 196 left of it.
void CardsetTLMN::touchMoveMultyCard(int pressed, const engine::Vec2& point) {
    const int first = pressed - groupLeft;
    for (int slot = first; slot <= pressed + groupRight; ++slot) {
        Card* card = getCardAt(slot);
        if (card == nullptr) continue;
        card->setPosition(engine::Vec2(point.x + static_cast<float>((slot - pressed) * slotWidth), point.y));
        card->setBorderDrag(true);
    }
}

// Moves a raised run by swapping it with the cards it passes. For run 5 to 6 moved by 3 to the
// left, 4, 3 and 2 become 6, 5 and 4, then the run takes 2 and 3.
void CardsetTLMN::reTagMultyMoveCard(int pressed, int to) {
    const int shift = std::abs(pressed - to);
    if (shift == 0) return;
    const int first = pressed - groupLeft;
    const int last = pressed + groupRight;
    for (int slot = first; slot <= last; ++slot) {
        if (Card* card = getCardAt(slot)) card->setTag(slot + kSpareRunTags);
    }
    const bool left = to < pressed;
    for (int k = 0; k < shift; ++k) {
        // The nearest card goes first. When the shift is longer than the run, later cards land in
        // slots that earlier ones have just left: in the example above, 2 takes the place of 4.
        Card* displaced = getCardAt(left ? first - 1 - k : last + 1 + k);
        if (displaced) setSlot(displaced, left ? last - k : first + k);
    }
    for (int slot = first; slot <= last; ++slot) {
        auto* card = dynamic_cast<Card*>(getChildByTag(slot + kSpareRunTags));
        if (card == nullptr) continue;
        const int moved = left ? slot - shift : slot + shift;
        // The tag is set before slotPosition is asked, because a run moved to the far left has to
        // fill slot 0 before the card size can be read.
        setSlot(card, moved);
        card->setOrgirinPos(slotPosition(moved));
    }
}

void CardsetTLMN::rePosMultyMoveCard(int pressed, int to) {
    const int shift = std::abs(pressed - to);
    if (shift == 0) return;
    const bool left = to < pressed;
    const int first = pressed - groupLeft;
    const int last = pressed + groupRight;
    // The slots the run just left now hold the displaced cards.
    const int leftFirst = left ? last - shift + 1 : first;
    // In the same example these are slots 4 to 6. Any shadow left there from the run's earlier
    // place goes too.
    for (int slot = leftFirst; slot < leftFirst + shift; ++slot) {
        if (Card* card = getCardAt(slot)) moveToSlot(card, slot);
        removeChildByTag(kShadowTag + slot);
    }
    const int newFirst = left ? first - shift : first + shift;
    for (int slot = newFirst; slot <= newFirst + groupLeft + groupRight; ++slot) addCardShadow(slot, kShadowTag + slot);
    pressedIndex = to;
}

// Shows a faded copy of the slot's card, slightly above its resting height and drawn below the
// card itself. An older shadow with the same tag is replaced; the copy is not counted in
// countCard.
void CardsetTLMN::addCardShadow(int slot, int tag) {
    removeChildByTag(tag);
    const Card* card = getCardAt(slot);
    if (card == nullptr) return;
    Card* shadow = Card::create(card->getID(), typeCard);
    shadow->setBack(false);
    shadow->setPosition(engine::Vec2(slotPosition(slot).x, cardHeight() / 2 + 30.0f * Utility::getHeightRatio()));
    shadow->setOpacity(kShadowOpacity);
    shadow->setAlpha(kShadowOpacity);
    addChild(shadow, slot - 1, tag);
}

// --- Playing ---

void CardsetTLMN::requestPlay() {
    engine::RefVector<engine::BoxedInt> ids;
    for (int slot = 0; slot < countCard; ++slot) {
        const Card* card = getCardAt(slot);
        if (card != nullptr && card->getUpDown()) ids.pushBack(engine::BoxedInt::create(card->getID()));
    }
    auto* table = dynamic_cast<NewGameBoardScene*>(getParent());
    NewTienLenController* controller =
        table != nullptr ? table->roomAs<NewTienLenController>() : NewTienLenController::getInstance();
    // The controller is checked first, so no action is begun at the table when nobody could send
    // the request. If beginAction refuses, nothing is sent and the selection stays.
    if (controller == nullptr || (table != nullptr && !table->beginAction())) return;
    controller->request_MoveCard(ids);
}

// Taking cards out renumbers the slots, which would upset pressedIndex and the run lengths of a
// running drag, so the play then waits for endGesture. In that case moved comes back unchanged.
void CardsetTLMN::playCard(const std::vector<int>& ids, engine::RefVector<Card>& moved) {
    if (gestureRunning()) {
        pendingPlay = ids;
        hasPendingPlay = true;
        pendingPlayOnBoard = true;
        return;
    }
    takePlayedCards(ids, moved, true, true);
}

bool CardsetTLMN::holdsAnyOf(const std::vector<int>& ids) const {
    for (int slot = 0; slot < countCard; ++slot) {
        const Card* card = getCardAt(slot);
        if (card != nullptr && std::find(ids.begin(), ids.end(), card->getID()) != ids.end()) return true;
    }
    return false;
}

void CardsetTLMN::takePlayedCards(const std::vector<int>& ids, engine::RefVector<Card>& moved, bool toBoard,
                                  bool clearBoard) {
    if (cardHolder == nullptr || countCard == 0) return;
    // Happens before the ids are matched, so the board is emptied even if the hand holds none of
    // them.
    if (clearBoard) cardHolder->removeAllChildren();
    // Read before the loop, because once the card in slot 0 is taken out cardWidth would give 0.
    const float width = cardWidth();
    int played = 0;
    for (int slot = 0; slot < countCard; ++slot) {
        Card* card = getCardAt(slot);
        if (card == nullptr || std::find(ids.begin(), ids.end(), card->getID()) == ids.end()) continue;
        // Turns the card's place in the hand into its parent's coordinates, so it starts its
        // flight from where it lay.
        const engine::Vec2 onTable = getPosition() + card->getPosition();
        moved.pushBack(card);
        card->removeFromParentAndCleanup(true);
        // Without the board the cards only leave the hand and are handed over through moved.
        if (!toBoard) {
            ++played;
            continue;
        }
        card->setPosition(onTable);
        cardHolder->addChild(card);
        // Each card ends half its shrunken width right of the one before: at width 100 and final
        // scale 0.7 the step is 35.
        const engine::Vec2 target(visible().width / 2 - 100 + static_cast<float>(played) * width / 2 * 0.7f,
                                  visible().height / 2);
        card->runAction(engine::Spawn::create(
            engine::MoveTo::create(kPlaySeconds, target),
            engine::Sequence::create(engine::ScaleTo::create(0.25f, 1.5f), engine::ScaleTo::create(0.25f, 0.7f))));
        ++played;
    }
    if (played == 0) return;
    // The order matters: the gaps are closed while tags up to maxCard are searched, then the count
    // drops, then the cards glide to the slots that remain.
    resetTagCard();
    countCard -= played;
    resizeCardset();
    // One slot more than the cards left. After two of 13 cards are played, 11 remain and the width
    // is 98 * 12 = 1176, so on a 1280 screen the hand moves to x = 52.
    cardsetWidth = slotWidth * (countCard + 1);
    setContentSize(engine::Size(static_cast<float>(cardsetWidth) + 100, getContentSize().height));
    runAction(engine::MoveTo::create(kPlaySeconds,
                                     engine::Vec2((visible().width - static_cast<float>(cardsetWidth)) / 2, kHandY)));
}

// Collects in tag order before renumbering, so the left-to-right order survives: tags 0, 2 and 5
// become 0, 1 and 2.
void CardsetTLMN::resetTagCard() {
    std::vector<Card*> remaining;
    for (int tag = 0; tag < maxCard; ++tag) {
        if (Card* card = getCardAt(tag)) remaining.push_back(card);
    }
    for (size_t slot = 0; slot < remaining.size(); ++slot) setSlot(remaining[slot], static_cast<int>(slot));
}

// Uses the same duration as the hand's own move in takePlayedCards, so both end together. Cards
// still raised are marked lowered, which drops the rest of a selection.
void CardsetTLMN::resizeCardset() {
    for (int slot = 0; slot < countCard; ++slot) {
        if (Card* card = getCardAt(slot)) {
            card->stopAllActions();
            const engine::Vec2 place = slotPosition(slot);
            card->setOrgirinPos(place);
            card->runAction(engine::MoveTo::create(kPlaySeconds, place));
            card->setUpDown(false);
        }
    }
}
