/*
 * Moves a player's cards through a Catte hand by passing card nodes between three parents: this
 * layer, the card holder in the middle and the fold holder. While a card is in the hand its child
 * tag is its slot, counted from 0, and lookups, touches and layout rest on that. A card that
 * leaves is re-parented first; then closeGap re-tags the rest, lowers the count and lays the row
 * out again. Both holders must be set before cards can leave the hand, and reset prepares the
 * layer for the next deal.
 */
#include "games/catte/CardsetCattle.h"

#include <algorithm>
#include <vector>

#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "games/catte/CatteCardMotion.h"
#include "ui/SpriteEffect.h"

namespace {

const char* const kArrangeSound = "Sound/maubinh/XepBai.mp3";
constexpr float kHandY = 70.0f;
constexpr float kHandHeight = 124.0f;
// Touches this far left of the first card still belong to the hand.
constexpr float kLeftReach = 50.0f;
constexpr float kPlaySwipe = 30.0f;
constexpr int kDealZOrder = 110;
// The three showdown layers must keep this order: the other hand cards at 99, the shown card at
// 100, and the revealed one at 101 so that it comes out from under the shown card.
constexpr int kShownZOrder = 100;
constexpr int kDisplayedZOrder = 99;
constexpr int kRevealedZOrder = 101;
constexpr float kShowScale = 0.7f;
constexpr float kFoldScale = 0.5f;

engine::Size visible() { return engine::Director::getInstance()->getVisibleSize(); }
float hr() { return Utility::getHeightRatio(); }

// The delay runs as an action of the card itself, so stopping the card's actions also cancels the
// highlight.
void highlightLater(Card* card, float delay) {
    card->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::CallFunc::create([card] { card->callBackTurnOnLayoutEffect(); })));
}

}  // namespace

CardsetCattle* CardsetCattle::create(int maxCards, TypeCardPlay kind) {
    auto* hand = new CardsetCattle(maxCards, kind);
    return engine::finishCreate(hand, hand->init());
}

// A count of zero or less becomes 1, because measureHand divides by 3 * maxCard.
CardsetCattle::CardsetCattle(int maxCards, TypeCardPlay kind) : typeCard(kind), maxCard(maxCards > 0 ? maxCards : 1) {
    measureHand();
    engine::Log::write("CardsetCattle::CardsetCattle");
}

CardsetCattle::~CardsetCattle() {
    engine::Log::format("%s::~%s", getTypeName().c_str(), getTypeName().c_str());
    listener = nullptr;
    engine::AudioEngine::getInstance()->unloadEffect(kArrangeSound);
}

void CardsetCattle::update(float /*dt*/) {}

bool CardsetCattle::init() {
    if (!engine::Layer::init()) return false;
    placeHand();
    createEventListener();
    return true;
}

// A third of the visible width is shared by the slots and cut to whole units. With a width of 1200
// and six cards a slot is 1200 / 18 = 66 and the hand 400 wide. Cards leaving change cardsetWidth
// but not slotWidth.
void CardsetCattle::measureHand() {
    slotWidth = static_cast<int>(visible().width / static_cast<float>(3 * maxCard));
    cardsetWidth = static_cast<int>(visible().width / 3);
}

// Needs measureHand first. The row is centred by cardsetWidth alone; the extra 100 in the content
// size lets touches count up to 50 beyond the row on both sides, as the touch area starts at -50.
void CardsetCattle::placeHand() {
    setPosition(engine::Vec2((visible().width - static_cast<float>(cardsetWidth)) / 2, kHandY));
    setContentSize(engine::Size(static_cast<float>(cardsetWidth) + 100, kHandHeight * hr()));
}

void CardsetCattle::createEventListener() {
    listener = engine::EventListenerTouchOneByOne::create();
    // Swallowing keeps a touch that onTouchBegan claims from reaching listeners behind the hand.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
}

void CardsetCattle::logCall(const char* operation, int value) const {
    engine::Log::format("%s::%s : %d", getTypeName().c_str(), operation, value);
}

// --- Slots ---

Card* CardsetCattle::getCardAt(int slot) const {
    // A child that is not a Card gives null too, so callers check the result even for a slot below
    // countCard.
    if (slot < 0) return nullptr;
    return dynamic_cast<Card*>(getChildByTag(slot));
}

// The card size comes from slot 0, so tags must be packed from 0 before this is used; with that
// slot empty the size counts as zero. For a 100 by 140 card and slots of 66, slot 2 rests at (50 +
// 132, 70) = (182, 70).
engine::Vec2 CardsetCattle::slotPosition(int slot) const {
    const Card* any = getCardAt(0);
    const engine::Size size = any ? any->getContentSize() : engine::Size();
    return {size.width / 2 + static_cast<float>(slotWidth * slot), size.height / 2};
}

// The step is a quarter of the unscaled width, which is half the width drawn at kFoldScale, so
// neighbours overlap by half. On a 1200 wide screen a card 100 wide lies at x 580 for index 0 and
// at 630 for index 2.
engine::Vec2 CardsetCattle::foldPosition(int index, const engine::Size& size) const {
    return {visible().width / 2 - 20 + static_cast<float>(index) * size.width * 0.25f,
            visible().height / 2 - size.height * 0.5f};
}

Card* CardsetCattle::handCardWithId(int cardId) const {
    for (int slot = 0; slot < countCard; ++slot) {
        Card* card = getCardAt(slot);
        if (card != nullptr && card->getID() == cardId) return card;
    }
    return nullptr;
}

// playCard gives the card it moves tag 0 in the holder. The loop includes countCard itself, so tag
// 0 is still looked at when the last card has been played and the count is 0.
Card* CardsetCattle::holderCard() const {
    if (!cardHolder) return nullptr;
    for (int tag = 0; tag <= countCard; ++tag) {
        if (auto* card = dynamic_cast<Card*>(cardHolder->getChildByTag(tag))) return card;
    }
    return nullptr;
}

void CardsetCattle::addCard(Card* card, bool animate) {
    engine::Log::format("%s::addCard", getTypeName().c_str());
    if (card == nullptr) return;
    if (countCard > maxCard) {
        engine::Log::format("%s::addCard: the hand is full; card %d not taken", getTypeName().c_str(), card->getID());
        return;
    }
    // The count goes up first, so count - 1 is the new right end. The first card gets tag 0 and
    // z-order 111, the second tag 1 and 112, which draws it over its neighbour.
    ++countCard;
    if (animate) {
        card->setScaleX(0.0f);
        card->runAction(engine::Ease::elasticOut(engine::ScaleTo::create(1.0f, 0.8f), 0.3f));
    }
    const int slot = countCard - 1;
    const engine::Size size = card->getContentSize();
    // The same formula as slotPosition, but with this card's own size: when the first card of a
    // deal arrives, slot 0 is still empty and would give no size.
    const engine::Vec2 place(size.width / 2 + static_cast<float>(slotWidth * slot), size.height / 2);
    card->setPosition(place);
    card->setOrgirinPos(place);
    addChild(card, countCard + kDealZOrder, slot);
}

// addCard returns nothing, so a grown count is the sign that the card was taken; a null or refused
// card leaves the count as it was.
bool CardsetCattle::takeCard(Card* card, bool animate) {
    const int before = countCard;
    addCard(card, animate);
    return countCard > before;
}

bool CardsetCattle::addFaceUpCard(int id) {
    if (!Card::isCardId(id)) {
        engine::Log::format("%s: card id %d is no card; skipped", getTypeName().c_str(), id);
        return false;
    }
    Card* card = Card::create();
    if (card == nullptr || !takeCard(card, false)) return false;
    card->setID(id, typeCard);
    card->setBack(false);
    return true;
}

// Stopping at the first raised card is enough, because onTouchEnded lowers the others when one
// goes up. Read it before a card leaves the hand, since resizeCardset clears the raised state.
int CardsetCattle::getCardIdSelect() const {
    int selected = Card::kNoCard;
    for (int slot = 0; slot < countCard; ++slot) {
        const Card* card = getCardAt(slot);
        if (card != nullptr && card->getUpDown()) {
            selected = card->getID();
            break;
        }
    }
    logCall("getCardIdSelect", selected);
    return selected;
}

// --- Touches ---

bool CardsetCattle::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (countCard == 0) return false;
    touchStart = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    // With a content width of 500 the area runs from x = -50 to 450. A touch outside it is not
    // claimed, so it stays free for other listeners.
    const engine::Rect area(-kLeftReach, 0.0f, size.width, size.height + 25.0f * hr());
    isTouch = area.containsPoint(touchStart);
    return isTouch;
}

void CardsetCattle::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void CardsetCattle::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (countCard == 0) return;
    const engine::Vec2 end = convertToNodeSpace(touch->getLocation());
    // An upward swipe of more than 30 units ends here, so that it does not also raise or lower the
    // card under the finger.
    if (end.y - touchStart.y > kPlaySwipe && touchStart.y > getPositionY() + getContentSize().height / 2) {
        requestPlay();
        return;
    }
    if (!isTouch) return;
    isTouch = false;
    // Guards the division below. With slots of 66 a lift at x = 150 falls in slot 2; one at 700
    // gives 10 and is held to the last card, which reaches past its own slot.
    if (slotWidth <= 0) return;
    // Cut toward zero, so a lift just left of the first card still picks it.
    const int slot = std::min(static_cast<int>(end.x) / slotWidth, countCard - 1);
    if (slot < 0) return;
    Card* card = getCardAt(slot);
    // A card still on its way up or down ignores the tap.
    if (card == nullptr || !card->getIsFinsish()) return;
    if (card->getUpDown()) {
        card->runDown();
        return;
    }
    card->runUp();
    for (int other = 0; other < countCard; ++other) {
        Card* raised = getCardAt(other);
        if (raised != nullptr && raised != card && raised->getUpDown()) raised->runDown();
    }
}

void CardsetCattle::requestPlay() {}

// --- Moves ---

void CardsetCattle::playCard(int cardId) {
    logCall("playCard", cardId);
    if (!cardHolder || countCard == 0) return;
    Card* card = handCardWithId(cardId);
    if (card == nullptr) return;
    // The card leaves this layer before closeGap runs, so re-tagging meets just the cards that
    // stay. Its old slot becomes the z-order in the holder, and its tag becomes 0, where
    // holderCard finds it.
    CatteCardMotion::reparentInPlace(card, cardHolder, card->getTag(), 0);
    const float height = card->getBoundingBox().size.height;
    const engine::Vec2 middle(visible().width / 2 + 90, visible().height / 2 - height * kShowScale / 2);
    // The flight takes 0.5 s and the rest 0.25 s, so the highlight comes on 0.75 s after the play.
    // The pulse below runs beside the flight and ends at 0.7 of full size.
    card->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, middle), engine::DelayTime::create(0.25f),
                                             engine::CallFunc::create([card] { card->callBackTurnOnLayoutEffect(); })));
    card->runAction(CatteCardMotion::pulse(1.5f, kShowScale, 0.5f));
    setHasFirstMoveCard(true);
    closeGap(1);
}

// foldCount serves as z-order, tag and row index of the arriving card and goes up after those
// uses, so the next card lies one step to the right and on top. The hand count is untouched,
// because playCard has already taken this card out of it.
bool CardsetCattle::foldFromHolder(bool darken) {
    Card* card = holderCard();
    if (card == nullptr || !foldCardHolder) return false;
    if (darken) card->setShadow(true);
    CatteCardMotion::reparentInPlace(card, foldCardHolder, foldCount, foldCount);
    card->runAction(engine::MoveTo::create(0.35f, foldPosition(foldCount, card->getContentSize())));
    card->runAction(CatteCardMotion::pulse(1.0f, kFoldScale, 0.35f));
    card->enableLayoutEffect(false);
    ++foldCount;
    return true;
}

void CardsetCattle::foldCard(int cardId) {
    logCall("foldCard", cardId);
    Card* card = countCard > 0 ? handCardWithId(cardId) : nullptr;
    // No gap is closed in this branch, as no hand card leaves: a hand of five with a played card
    // in the middle is still five after that card is beaten. The badge is set when a card really
    // moved.
    if (card == nullptr) {
        if (cardHolder && cardHolder->getChildrenCount() > 0 && foldFromHolder(true)) setStatus(kCatteCard_ThiepBai);
        return;
    }
    if (!cardHolder || !foldCardHolder) return;
    card->setShadow(true);
    CatteCardMotion::reparentInPlace(card, foldCardHolder, foldCount, foldCount);
    card->runAction(engine::MoveTo::create(0.5f, foldPosition(foldCount, card->getContentSize())));
    card->runAction(CatteCardMotion::pulse(1.5f, kFoldScale, 0.5f));
    ++foldCount;
    setStatus(kCatteCard_ThiepBai);
    closeGap(1);
}

// The winning card goes to the fold row undarkened, unlike a beaten one. The unforced removal
// spares a guc tung badge, and the cleared flag is the one playCard set.
void CardsetCattle::winCard() {
    engine::Log::format("%s::winCard", getTypeName().c_str());
    removeStatus(false);
    setHasFirstMoveCard(false);
    foldFromHolder(false);
}

// Continues from the current foldCount and places the cards without a flight. An id of kNoCard
// gives a face-down card. countCard is not changed, so cards still held must be added separately.
void CardsetCattle::addListCard(const engine::RefVector<engine::BoxedInt>& ids) {
    engine::Log::format("%s::addListCard : %zu", getTypeName().c_str(), ids.size());
    if (!foldCardHolder) return;
    for (const engine::BoxedInt* id : ids) {
        Card* card = Card::create();
        card->setID(id->getValue(), kTypeCardPlay_AceHigh);
        card->setBack(id->getValue() == Card::kNoCard);
        card->setScale(kFoldScale);
        card->setPosition(foldPosition(foldCount, card->getContentSize()));
        foldCardHolder->addChild(card, foldCount, foldCount);
        ++foldCount;
    }
}

// --- Showdown and result ---

void CardsetCattle::displayCard(int cardId) {
    engine::Log::format("%s::displayCard , card_id : %d ", getTypeName().c_str(), cardId);
    removeStatus(false);
    displayedCards.clear();
    if (!cardHolder || countCard == 0) return;
    // Takes away the trick's card, if one still lies there, so the tags given below from 0 do not
    // meet older ones in the holder.
    cardHolder->removeAllChildren();
    if (foldCardHolder) {
        for (int tag = 0; tag < foldCount; ++tag) {
            if (auto* folded = dynamic_cast<Card*>(foldCardHolder->getChildByTag(tag))) folded->setShadow(true);
        }
    }
    // The hand is collected before it is moved, so its size is still known when closeGap takes
    // that many cards off the count.
    std::vector<Card*> hand;
    for (int slot = 0; slot < countCard; ++slot) {
        if (Card* card = getCardAt(slot)) hand.push_back(card);
    }
    const engine::Size screen = visible();
    for (size_t k = 0; k < hand.size(); ++k) {
        Card* card = hand[k];
        const bool shown = card->getID() == cardId;
        CatteCardMotion::reparentInPlace(card, cardHolder, shown ? kShownZOrder : kDisplayedZOrder,
                                         static_cast<int>(k));
        const float height = card->getBoundingBox().size.height;
        const engine::Size size = card->getContentSize();
        engine::Vec2 target;
        if (shown) {
            // On a 1200 wide screen an unscaled 100 by 140 card goes to x = 600 + 30 + 35 + 30 =
            // 695, the others to 660. It also ends about 26 higher, so the card beneath stays
            // partly visible.
            target = engine::Vec2(screen.width / 2 + 30 + size.width / 2 * kShowScale + 30,
                                  screen.height / 3 + height / 3 + size.height / 2 * kShowScale);
            if (!getHasFirstDisplayCard()) highlightLater(card, 0.5f);
            focusCard.reset(card);
        } else {
            target = engine::Vec2(screen.width / 2 + 60, screen.height / 3 + height / 2);
            displayedCards.pushBack(card);
        }
        card->runAction(engine::MoveTo::create(0.5f, target));
        card->runAction(CatteCardMotion::pulse(1.5f, kShowScale, 0.5f));
    }
    closeGap(static_cast<int>(hand.size()));
}

void CardsetCattle::showAllCard(int lastCardId, bool isWinner) {
    engine::Log::format("%s::showAllCard : %d , %d", getTypeName().c_str(), lastCardId, isWinner ? 1 : 0);
    // The list is filled by displayCard and emptied at the end here, so a call without a showdown
    // before it, or a second call, changes nothing.
    if (displayedCards.empty()) return;
    if (focusCard) focusCard->enableLayoutEffect(false);
    // The front is the lowest slot that displayCard did not show.
    Card* last = displayedCards.front();
    last->setID(lastCardId);
    if (engine::Node* parent = last->getParent()) parent->reorderChild(last, kRevealedZOrder);
    if (isWinner) last->setOuterGlow(true);
    last->enableLayoutEffect(isWinner);
    displayedCards.clear();
}

void CardsetCattle::turnOff_Effect_DispalyCard(bool off) {
    // The flag is inverted: true puts the highlight out and false lights it again. focusCard is
    // still held after showAllCard, so this works until reset.
    if (focusCard) focusCard->enableLayoutEffect(!off);
}

// --- Status badge ---

void CardsetCattle::setStatus(CatteCardType kind) {
    logCall("setStatus", kind);
    // Must run before status is overwritten, because removeStatus looks at the old kind to decide
    // whether its badge may go.
    removeStatus(false);
    const char* frame = "guc_tung.png";
    // Distance below the screen centre before scaling: 90 at a height ratio of 0.5 puts the badge
    // 45 lower.
    float drop = 0.0f;
    switch (kind) {
        case kCatteCard_GucTung:
            drop = 67.5f;
            break;
        case kCatteCard_HotBai:
            frame = "hot_bai.png";
            drop = 90.0f;
            break;
        case kCatteCard_ThiepBai:
            frame = "thiep_bai.png";
            drop = 90.0f;
            break;
        default:
            break;
    }
    // Recorded before the holder check, so getStatus answers correctly even with no node to show a
    // badge in.
    status = kind;
    if (!foldCardHolder) return;
    const engine::Vec2 point(visible().width / 2, visible().height / 2 - drop * hr());
    engine::Sprite* badge = nullptr;
    if (kind == kCatteCard_GucTung) {
        badge = SpriteEffect::createWithPathAtPos(frame, point + engine::Vec2(12.5f * hr(), 0));
    } else {
        badge = engine::Sprite::createWithSpriteFrameName(frame);
        badge->setPosition(kind == kCatteCard_HotBai ? point + engine::Vec2(-30.0f * hr(), 0) : point);
        badge->setOpacity(0);
        badge->runAction(engine::FadeIn::create(0.25f));
    }
    foldCardHolder->addChild(badge, kBadgeZOrder, kBadgeTag);
}

// Takes away the picture but leaves status alone, so getStatus still gives the last kind set.
void CardsetCattle::removeStatus(bool force) {
    if (!foldCardHolder || (!force && status == kCatteCard_GucTung)) return;
    if (foldCardHolder->getChildByTag(kBadgeTag) != nullptr) foldCardHolder->removeChildByTag(kBadgeTag);
}

// --- Gaps and the next hand ---

void CardsetCattle::resetTagCard() {
    // Closes holes in the tags and keeps the order: with slot 2 gone, tags 0, 1, 3, 4, 5 become 0
    // to 4. The z-order becomes the slot as well, replacing the higher one from the deal.
    std::vector<Card*> left;
    for (int tag = 0; tag < countCard; ++tag) {
        if (Card* card = getCardAt(tag)) left.push_back(card);
    }
    for (size_t slot = 0; slot < left.size(); ++slot) {
        left[slot]->setTag(static_cast<int>(slot));
        reorderChild(left[slot], static_cast<int>(slot));
    }
}

void CardsetCattle::resizeCardset() {
    for (int slot = 0; slot < countCard; ++slot) {
        Card* card = getCardAt(slot);
        if (card == nullptr) continue;
        card->stopAllActions();
        // Stopping a raise or lower midway would leave the card busy, and so untappable, for good.
        card->setFinish(1);
        const engine::Vec2 place = slotPosition(slot);
        card->setOrgirinPos(place);
        card->runAction(engine::MoveTo::create(0.5f, place));
        // A raised card returns to the row with the others, so nothing is selected after a
        // relayout.
        card->setUpDown(false);
    }
    // One slot more than the cards leaves room for the part of the last card that reaches past its
    // slot. Five cards at 66 make 396, and on a 1200 wide screen the hand glides to x = 402.
    cardsetWidth = slotWidth * (countCard + 1);
    setContentSize(engine::Size(static_cast<float>(cardsetWidth) + 100, getContentSize().height));
    runAction(
        engine::MoveTo::create(0.5f, engine::Vec2((visible().width - static_cast<float>(cardsetWidth)) / 2, kHandY)));
}

// Call it after the cards have left this layer. Re-tagging scans up to the old count: were six
// lowered to five first, tag 5 would be missed. The layout comes last because it needs packed tags
// and the new count.
void CardsetCattle::closeGap(int left) {
    resetTagCard();
    countCard = std::max(0, countCard - left);
    resizeCardset();
}

void CardsetCattle::reset() {
    engine::Log::format("%s::reset", getTypeName().c_str());
    // Every hand card goes, the one a full hand still takes beyond the maximum included.
    const int lastTag = std::max(maxCard, countCard);
    for (int tag = 0; tag <= lastTag; ++tag) {
        if (getChildByTag(tag) != nullptr) removeChildByTag(tag);
    }
    countCard = 0;
    // Restores the full width before placeHand, which centres by it; closeGap has narrowed the row
    // during the hand.
    measureHand();
    isTouch = false;
    setHasFirstDisplayCard(false);
    placeHand();
    foldCount = 0;
    status = kCatteCard_None;
    // This takes the badge as well, guc tung included, without asking removeStatus. Children of
    // the card holder are not touched here.
    if (foldCardHolder) foldCardHolder->removeAllChildren();
    focusCard.reset();
    displayedCards.clear();
}
