/*
 * Animates the cards of one seat around the table, with positions worked out from the seat and its
 * origin. A played card flies out and waits in playedCard until foldCardEat or winCard sends it to
 * the fold row, while foldCard sends a card there straight from the seat. At the showdown showCard
 * lays two cards and showAllCard later reveals the first of them, so it depends on that call.
 * Between hands clear empties the layer and its lists, and reset lifts the block that a guc tung
 * badge puts on other badges.
 */
#include "games/catte/CardsetOfUserCatte.h"

#include <algorithm>

#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "games/catte/CatteCardMotion.h"
#include "ui/SpriteEffect.h"

namespace {

constexpr float kFlightSeconds = 0.35f;
constexpr float kShiftSeconds = 0.15f;
constexpr float kRowStep = 20.0f;
constexpr float kPlayScale = 0.7f;
constexpr float kFoldScale = 0.5f;
constexpr float kPulsePeak = 1.2f;
// The shown card flies for 0.35 s and shifts for 0.15 s, so it turns over at 0.5 s and lights up
// 0.15 s after that.
constexpr float kShowLightDelay = 0.65f;
constexpr int kShowZOrder = 101;

float hr() { return Utility::getHeightRatio(); }

}  // namespace

CardsetOfUserCatte* CardsetOfUserCatte::create(UserPos seat, const engine::Vec2& origin) {
    auto* layer = new CardsetOfUserCatte();
    return engine::finishCreate(layer, layer->init(seat, origin));
}

CardsetOfUserCatte::~CardsetOfUserCatte() = default;

// Seat and origin must be set before a card is placed, as the position methods read both. The
// layer covers the whole visible area, and its background is fully transparent.
bool CardsetOfUserCatte::init(UserPos userPos, const engine::Vec2& seatOrigin) {
    if (!engine::ui::Layout::init()) return false;
    seat = userPos;
    origin = seatOrigin;
    setBackGroundColorType(BackGroundColorType::Solid);
    setBackGroundColor(engine::Color3B(155, 155, 155));
    setBackGroundColorOpacity(0);
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    return true;
}

// --- Geometry ---

engine::Vec2 CardsetOfUserCatte::getFoldCardPos(int index) const {
    // Left seats step 20 to the right for each index, so index 2 lies at 100 + 40 = 140 from the
    // origin, and the top seat starts at -20. The right seats give one fixed point whatever the
    // index; their row grows because callBackAnimFoldCard pushes the earlier cards left.
    const float step = kRowStep * static_cast<float>(index);
    switch (seat) {
        case kUserPos_TopCentre:
            return origin + engine::Vec2(kRowStep * static_cast<float>(index - 1), 0);
        case kUserPos_RightLower:
            return origin + engine::Vec2(-100, 30 * hr());
        case kUserPos_LeftLower:
            return origin + engine::Vec2(100 + step, 30 * hr());
        case kUserPos_RightUpper:
            return origin + engine::Vec2(-100, 0);
        case kUserPos_LeftUpper:
            return origin + engine::Vec2(100 + step, 0);
    }
    return origin;
}

// The offsets point from the seat towards the middle of the table: to the right for left seats and
// to the left for right ones.
engine::Vec2 CardsetOfUserCatte::getMoveCardPos() const {
    switch (seat) {
        case kUserPos_TopCentre:
            return origin + engine::Vec2(90, 0);
        case kUserPos_RightLower:
            return origin + engine::Vec2(-200, 50 * hr());
        case kUserPos_LeftLower:
            return origin + engine::Vec2(200, 50 * hr());
        case kUserPos_RightUpper:
            return origin + engine::Vec2(-200, 30 * hr());
        case kUserPos_LeftUpper:
            return origin + engine::Vec2(200, 30 * hr());
    }
    return origin;
}

// Must agree with getFoldCardPos: the seats whose fold position ignores the index are the ones
// whose earlier cards have to be shifted.
bool CardsetOfUserCatte::rowGrowsLeft() const {
    return seat != kUserPos_TopCentre && seat != kUserPos_LeftLower && seat != kUserPos_LeftUpper;
}

// Starting at the origin makes a later flight appear to come from the seat.
Card* CardsetOfUserCatte::newCard(int cardId) const {
    Card* card = Card::create(cardId, kTypeCardPlay_AceHigh);
    card->setPosition(origin);
    return card;
}

void CardsetOfUserCatte::darkenFoldRow() {
    for (Card* card : foldCards) card->setShadow(true);
}

// --- Tricks ---

void CardsetOfUserCatte::moveCard(int cardId, CatteCardType kind) {
    engine::Log::format("CardsetOfUserCatte::moveCard : seat %d , card %d", static_cast<int>(seat), cardId);
    if (cardId == Card::kNoCard) return;
    // A card is played once a hand: a repeated move would lay it again.
    if (std::find(laidCardIds.begin(), laidCardIds.end(), cardId) != laidCardIds.end()) {
        engine::Log::format("CardsetOfUserCatte: card %d already laid at seat %d; the repeat changes nothing", cardId,
                            static_cast<int>(seat));
        return;
    }
    // Kept until clear. addListCard records its ids here too, so a move repeated after the row was
    // rebuilt is also caught.
    laidCardIds.push_back(cardId);
    Card* card = newCard(cardId);
    card->setBack(false);
    card->setFinish(0);
    addChild(card, static_cast<int>(foldCards.size()) + 1);
    // The card waits here for foldCardEat or winCard. One of them has to run before the next
    // moveCard, which replaces this reference and would leave the earlier card lying outside the
    // row.
    playedCard.reset(card);
    card->runAction(engine::Sequence::create(engine::MoveTo::create(kFlightSeconds, getMoveCardPos()),
                                             engine::CallFunc::create([card] { card->callBackTurnOnLayoutEffect(); })));
    card->runAction(CatteCardMotion::pulse(kPulsePeak, kPlayScale, kFlightSeconds));
    if (kind != kCatteCard_None) setStatus(kind);
}

void CardsetOfUserCatte::foldCard() {
    if (foldCards.size() == kFoldLimit) return;
    // The call brings no id, so the 0 says nothing about which card was folded.
    Card* card = newCard(0);
    addChild(card, static_cast<int>(foldCards.size()) + 1);
    // The card joins the row before its flight starts, because the flight aims at the last index
    // of foldCards.
    foldCards.pushBack(card);
    startAnimFoldCardFromHand(card);
    setStatus(kCatteCard_ThiepBai);
}

void CardsetOfUserCatte::foldCardEat() {
    if (foldCards.size() == kFoldLimit) return;
    if (Card* card = playedCard) {
        card->setBack(true);
        const int before = static_cast<int>(foldCards.size());
        foldCards.pushBack(card);
        if (card->getParent() == nullptr) addChild(card, before + 1);
        // Ends a flight and pulse from moveCard that may still be running and would pull against
        // the new ones. It also cancels the highlight due at that landing.
        card->stopAllActions();
        startAnimFoldCard(card);
        playedCard.reset();
    }
    // Set even when no card was in the middle, but not when the row had reached its limit.
    setStatus(kCatteCard_ThiepBai);
}

void CardsetOfUserCatte::winCard() {
    Card* card = playedCard;
    // Without a played card the badge stays too. Otherwise the card keeps its face up on the way
    // to the row, where foldCardEat would turn it down.
    if (card == nullptr) return;
    foldCards.pushBack(card);
    card->stopAllActions();
    startAnimFoldCard(card);
    playedCard.reset();
    removeStatus(false);
}

void CardsetOfUserCatte::startAnimFoldCard(engine::Node* node) { startAnimFoldCardFromHand(node); }

void CardsetOfUserCatte::startAnimFoldCardFromHand(engine::Node* node) {
    auto* card = dynamic_cast<Card*>(node);
    if (card == nullptr) return;
    // The caller has already added the card, so its index is the size less one: the third card
    // flies to index 2.
    const engine::Vec2 slot = getFoldCardPos(static_cast<int>(foldCards.size()) - 1);
    card->runAction(engine::Sequence::create(
        engine::MoveTo::create(kFlightSeconds, slot),
        engine::CallFuncN::create([this](engine::Node* landed) { callBackAnimFoldCard(landed); })));
    card->runAction(CatteCardMotion::pulse(kPulsePeak, kFoldScale, kFlightSeconds));
    card->enableLayoutEffect(false);
}

void CardsetOfUserCatte::callBackAnimFoldCard(engine::Node* /*card*/) {
    if (!rowGrowsLeft() || foldCards.empty()) return;
    // Shifts the cards before the newest by 20. In a right-hand row the first card lands at -100,
    // moves to -120 when the second lands and to -140 when the third does, giving -140, -120,
    // -100.
    for (size_t i = 0; i + 1 < foldCards.size(); ++i) {
        foldCards.at(i)->runAction(engine::MoveBy::create(kShiftSeconds, engine::Vec2(-kRowStep, 0)));
    }
}

void CardsetOfUserCatte::addListCard(const engine::RefVector<engine::BoxedInt>& ids) {
    for (const engine::BoxedInt* id : ids) {
        // Face-down cards share kNoCard, which identifies no single card, so it is not recorded.
        if (id->getValue() != Card::kNoCard) laidCardIds.push_back(id->getValue());
        Card* card = Card::create();
        card->setID(id->getValue(), kTypeCardPlay_AceHigh);
        card->setBack(id->getValue() == Card::kNoCard);
        foldCards.pushBack(card);
        card->setScale(kFoldScale);
        card->setPosition(getFoldCardPos(static_cast<int>(foldCards.size()) - 1));
        // No flight ends here to trigger the shift, so it is called directly to make room on the
        // right-hand seats.
        callBackAnimFoldCard(card);
        addChild(card, static_cast<int>(foldCards.size()) + 1);
    }
}

// --- Showdown and result ---

void CardsetOfUserCatte::showCard(int hiddenCardId, int shownCardId) {
    showCards.clear();
    darkenFoldRow();
    removeStatus(false);
    // The order matters: showAllCard takes the hidden card from the front of showCards, and the
    // shown one is read from the back just below.
    moveShowCard(hiddenCardId, false);
    moveShowCard(shownCardId, true);
    shownCard.reset(showCards.back());
}

void CardsetOfUserCatte::moveShowCard(int cardId, bool flip) {
    const int shown = static_cast<int>(showCards.size());
    Card* card = newCard(cardId);
    addChild(card, shown + kShowZOrder);
    playedCard.reset(card);
    showCards.pushBack(card);
    // Both cards fly to the same spot. The second lies above the first, at z-order 102 over 101,
    // and the later shift uncovers part of the one beneath.
    card->runAction(engine::MoveTo::create(kFlightSeconds, getMoveCardPos()));
    if (!flip) {
        card->runAction(CatteCardMotion::pulse(kPulsePeak, kPlayScale, kFlightSeconds));
        return;
    }
    // With the flag set the card still turns over but gets no highlight.
    if (!getHasFirstDisplayCard()) {
        card->scheduleOnce([card](float dt) { card->callBackTurnOnLayoutEffectTime(dt); }, kShowLightDelay,
                           "showdown_light");
    }
    // The pulse lasts as long as the flight, so the next step begins when the card reaches its
    // place.
    card->runAction(engine::Sequence::create(
        CatteCardMotion::pulse(kPulsePeak, kPlayScale, kFlightSeconds),
        engine::CallFuncN::create([this](engine::Node* node) { callBackShowCard_Step1(node); })));
}

void CardsetOfUserCatte::callBackShowCard_Step1(engine::Node* card) {
    // The shift of 20 right and 20 up is relative, so it needs the flight to be over. The card
    // turns face up after it.
    card->runAction(engine::Sequence::create(
        engine::MoveBy::create(kShiftSeconds, engine::Vec2(20, 20)),
        engine::CallFuncN::create([this](engine::Node* node) { callBackShowCard_Step2(node); })));
}

void CardsetOfUserCatte::callBackShowCard_Step2(engine::Node* node) {
    if (auto* card = dynamic_cast<Card*>(node)) card->setBack(false);
}

void CardsetOfUserCatte::showGucTung() {
    // With the list empty, a later showAllCard does nothing at this seat.
    showCards.clear();
    darkenFoldRow();
    setStatus(kCatteCard_GucTung);
}

void CardsetOfUserCatte::showAllCard(int lastCardId, bool isWinner) {
    if (showCards.empty()) return;
    for (Card* card : showCards) card->enableLayoutEffect(false);
    Card* hidden = showCards.front();
    // The real id replaces the one given to showCard. It has to be set before setFocus, which
    // finds the card by id.
    hidden->setID(lastCardId, kTypeCardPlay_AceHigh);
    if (hidden->getParent() != nullptr) hidden->getParent()->reorderChild(hidden, kRevealedZOrder);
    hidden->setBack(false);
    if (isWinner) setFocus(hidden->getID());
}

void CardsetOfUserCatte::setFocus(int cardId) {
    // Lights whatever matches the id and leaves the other cards as they are, so showAllCard puts
    // out the old highlights beforehand.
    for (Card* card : showCards) {
        if (card->getID() != cardId) continue;
        card->setBack(false);
        card->setOuterGlow(true);
        card->enableLayoutEffect(true);
    }
}

void CardsetOfUserCatte::turnOff_Effect_DispalyCard(bool off) {
    if (shownCard) shownCard->enableLayoutEffect(!off);
}

// --- Status badge ---

void CardsetOfUserCatte::setStatus(CatteCardType kind) {
    removeStatus(false);
    const engine::Vec2 base = getFoldCardPos(0);
    float drop = 25.0f * hr();
    const char* frame = "guc_tung.png";
    switch (kind) {
        case kCatteCard_GucTung:
            drop = 0.0f;
            break;
        case kCatteCard_HotBai:
            frame = "hot_bai.png";
            break;
        case kCatteCard_ThiepBai:
            frame = "thiep_bai.png";
            break;
        case kCatteCard_BatBai:
            frame = "bat_bai.png";
            break;
        default:
            break;
    }
    status = kind;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    // The width is needed for guc tung as well, though that badge is drawn by SpriteEffect: a
    // width of 120 moves it 30 to the left at right-hand seats and 30 to the right elsewhere.
    const float width = sprite->getContentSize().width;
    const bool rightSide = seat == kUserPos_RightLower || seat == kUserPos_RightUpper;
    if (kind == kCatteCard_GucTung) {
        gucTungShown = true;
        const engine::Vec2 at(rightSide ? base.x - width / 4 : base.x + width / 4, base.y - drop);
        addChild(SpriteEffect::createWithPathAtPos("guc_tung.png", at), kBadgeZOrder, kBadgeTag);
        return;
    }
    // While a guc tung badge shows no other badge is shown, though the status changes.
    if (gucTungShown) return;
    if (rightSide) {
        // Anchored at its right edge, the badge extends left, away from the screen border. With
        // the fold position at -100 from the origin the edge lies at -80; at left seats the left
        // edge lies at +80.
        sprite->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        sprite->setPosition(base.x + 20, base.y - drop);
    } else {
        sprite->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        sprite->setPosition(base.x - 20, base.y - drop);
    }
    sprite->setOpacity(0);
    sprite->runAction(engine::FadeIn::create(0.25f));
    addChild(sprite, kBadgeZOrder, kBadgeTag);
}

void CardsetOfUserCatte::removeStatus(bool force) {
    if (!force && status == kCatteCard_GucTung) return;
    if (getChildByTag(kBadgeTag) != nullptr) removeChildByTag(kBadgeTag);
}

// --- Between hands ---

void CardsetOfUserCatte::clear() {
    removeAllChildrenWithCleanup(true);
    status = kCatteCard_None;
    removeStatus(true);
    foldCards.clear();
    showCards.clear();
    playedCard.reset();
    shownCard.reset();
    // Forgetting the ids lets the same cards be laid again in the next hand. gucTungShown survives
    // this call.
    laidCardIds.clear();
}

void CardsetOfUserCatte::reset() {
    // The fold row and the laid ids stay. Clearing the flag lets setStatus show other badges
    // again, so after a guc tung hand clear alone is not enough.
    playedCard.reset();
    gucTungShown = false;
}
