/*
 * Keeps the open card piles of six screen seats beside the inherited hand and moves cards into
 * them. A pile method takes a card from the own hand or another pile, or makes a new one, puts it
 * on the shared card holder and adds it to the seat's pile. The card's index in that pile then
 * gives its resting place, so the pile's order is also its layout. Seats 2 and 4 need a second,
 * delayed step that spreads their cards. The card holder and the seat points must be set before
 * cards are moved; without a holder, or for a seat outside 0 to 5, nothing is shown.
 */
#include "games/threepair/CardsetThreePair.h"

#include <algorithm>

#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {

constexpr float kFromMiddleSeconds = 0.35f;
constexpr float kFromHandSeconds = 0.5f;
constexpr float kRespaceSeconds = 0.15f;
constexpr float kRespaceAfter = 0.1f;
constexpr float kHandPause = 0.25f;
constexpr float kMyPileLeft = 15.0f;

engine::Size visible() { return engine::Director::getInstance()->getVisibleSize(); }

float heightRatio() { return Utility::getHeightRatio(); }

bool holds(const engine::RefVector<engine::BoxedInt>& ids, int id) {
    return std::any_of(ids.begin(), ids.end(), [id](const engine::BoxedInt* boxed) { return boxed->getValue() == id; });
}

// Both arguments are scales to reach, not a start and an end: the card goes from its present scale
// to `from` in the first half and to `to` in the second. With 1.2, 0.4 and 0.35 seconds it swells
// to 1.2 by 0.175 s and shrinks to 0.4 by 0.35 s.
engine::FiniteTimeAction* pulse(float from, float to, float seconds) {
    return engine::Sequence::create(engine::ScaleTo::create(seconds / 2, from),
                                    engine::ScaleTo::create(seconds / 2, to));
}

}  // namespace

CardsetThreePair* CardsetThreePair::create(int maxCards, TypeCardPlay kind) {
    auto* hand = new CardsetThreePair(maxCards, kind);
    return engine::finishCreate(hand, hand->init());
}

CardsetThreePair::CardsetThreePair(int maxCards, TypeCardPlay kind) : CardsetCattle(maxCards, kind), typeCard(kind) {}

void CardsetThreePair::setCardHolder(engine::Node* holder) {
    CardsetCattle::setCardHolder(holder);
    cardHolder = holder;
}

void CardsetThreePair::reset() {
    CardsetCattle::reset();
    for (auto& pile : pairPiles) pile.clear();
    for (auto& pile : dropPiles) pile.clear();
}

// Looks for a real card first, in the hand, then the drop piles, then the pair piles, and makes a
// probe card only when the table holds none. If even that fails the size is zero, and the own
// pile's cards would all share one spot.
engine::Size CardsetThreePair::cardSize() const {
    if (const Card* any = getCardAt(0)) return any->getContentSize();
    for (const auto& pile : dropPiles) {
        if (!pile.empty()) return pile.front()->getContentSize();
    }
    for (const auto& pile : pairPiles) {
        if (!pile.empty()) return pile.front()->getContentSize();
    }
    Card* probe = Card::create(0, typeCard);
    return probe != nullptr ? probe->getContentSize() : engine::Size();
}

// --- Pile places ---

void CardsetThreePair::addUserPos(const engine::Vec2& point) { seatPoints.push_back(point); }

// A seat out of range gets a shared empty pile, so callers may hold the returned reference and
// loop over it without checking the seat.
const engine::RefVector<Card>& CardsetThreePair::getPairPile(int seat) const {
    static const engine::RefVector<Card> kNone;
    return isSeat(seat) ? pairPiles[static_cast<size_t>(seat)] : kNone;
}

const engine::RefVector<Card>& CardsetThreePair::getDropPile(int seat) const {
    static const engine::RefVector<Card> kNone;
    return isSeat(seat) ? dropPiles[static_cast<size_t>(seat)] : kNone;
}

// The index is the seat number, so the points must have been added in seat order. A seat without a
// point falls back to the origin.
engine::Vec2 CardsetThreePair::seatPoint(int seat) const {
    return seat >= 0 && static_cast<size_t>(seat) < seatPoints.size() ? seatPoints[static_cast<size_t>(seat)]
                                                                      : engine::Vec2();
}

// Only the vertical offsets scale with the screen height. Seats 1, 3 and 5 step 15 to the right
// per card: at seat 3, index 2 lies 110 right of the seat point. Seats 2 and 4 ignore the index,
// because respace spreads them later. Seat 0 is answered by pairPosition.
engine::Vec2 CardsetThreePair::getOtherPairCardPos(int seat, int index) const {
    const float hr = heightRatio();
    const float k = static_cast<float>(index);
    switch (seat) {
        case 1:
            return seatPoint(seat) + engine::Vec2(15 * k - 30, 10 * hr);
        case 2:
            return seatPoint(seat) + engine::Vec2(-80, 30 * hr);
        case 3:
            return seatPoint(seat) + engine::Vec2(15 * k + 80, 30 * hr);
        case 4:
            return seatPoint(seat) + engine::Vec2(-80, 20 * hr);
        case 5:
            return seatPoint(seat) + engine::Vec2(15 * k + 80, 20 * hr);
        default:
            return engine::Vec2();
    }
}

engine::Vec2 CardsetThreePair::getOtherDropCardPos(int seat, int index) const {
    const float hr = heightRatio();
    const float k = static_cast<float>(index);
    switch (seat) {
        case 1:
            return seatPoint(seat) + engine::Vec2(15 * k - 30, -20 * hr);
        case 2:
            return seatPoint(seat) + engine::Vec2(-80, -10 * hr);
        case 3:
            return seatPoint(seat) + engine::Vec2(15 * k + 80, -10 * hr);
        case 4:
            return seatPoint(seat) + engine::Vec2(-80, -25 * hr);
        case 5:
            return seatPoint(seat) + engine::Vec2(15 * k + 80, -25 * hr);
        default:
            return engine::Vec2();
    }
}

// The own pile grows rightwards from just left of the screen centre, half a scaled card per index.
// With cards 100 wide the step is 20, so index 3 lies 45 right of the centre.
engine::Vec2 CardsetThreePair::pairPosition(int seat, int index) const {
    if (seat != 0) return getOtherPairCardPos(seat, index);
    const engine::Size card = cardSize();
    return {visible().width / 2 - kMyPileLeft + static_cast<float>(index) * card.width / 2 * kPileScale,
            visible().height / 2 - card.height * kPileScale};
}

// Same columns as the own pair pile, but 0.6 of a card height below the centre where the pairs lie
// 0.4 below, so the two rows overlap with a fifth of a card between them.
engine::Vec2 CardsetThreePair::dropPosition(int seat, int index) const {
    if (seat != 0) return getOtherDropCardPos(seat, index);
    const engine::Size card = cardSize();
    return {visible().width / 2 - kMyPileLeft + static_cast<float>(index) * card.width / 2 * kPileScale,
            visible().height / 2 - card.height / 4 * 6 * kPileScale};
}

// --- Moving cards ---

Card* CardsetThreePair::newPileCard(int cardId) const {
    Card* card = Card::create(cardId, typeCard);
    card->setBack(false);
    card->setFinish(false);
    return card;
}

void CardsetThreePair::addToHolder(Card* card, int zOrder, int tag) { cardHolder->addChild(card, zOrder, tag); }

// A child's position counts from its parent, so the hand's own position is added: a card at (120,
// 60) in a hand at (400, 70) goes to (520, 130). The retain keeps the card alive between its two
// parents, and the cleanup stops hand actions that would otherwise go on moving it.
void CardsetThreePair::moveOutOfHand(Card* card, int zOrder, int tag) {
    const engine::Vec2 onScreen = getPosition() + card->getPosition();
    card->retain();
    card->removeFromParentAndCleanup(true);
    card->setPosition(onScreen);
    addToHolder(card, zOrder, tag);
    card->release();
}

// The move and the pulse run side by side for the same time, so the card lands just as it reaches
// pile scale. The shadow is set only on landing, and a pause merely lengthens the move's branch
// after that.
void CardsetThreePair::flyIntoPile(Card* card, const engine::Vec2& target, float seconds, float pulseFrom, bool shadow,
                                   float pause) {
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::MoveTo::create(seconds, target), engine::CallFunc::create([card, shadow] { card->setShadow(shadow); })};
    if (pause > 0) steps.push_back(engine::DelayTime::create(pause));
    card->runAction(engine::Spawn::create(engine::Sequence::create(steps), pulse(pulseFrom, kPileScale, seconds)));
}

// The wait runs as an action of the hand, not of a card, so it ends with the hand. Callers pass
// the flight time plus a short margin, since a spread begun earlier would compete with cards still
// flying.
void CardsetThreePair::respaceLater(int seat, bool pairPile, float spacing, float delay) {
    if (seat != 2 && seat != 4) return;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create([this, seat, pairPile, spacing] { respace(seat, pairPile, spacing); })));
}

// Reads the pile when the delay is over, so cards added meanwhile are counted and a pile emptied
// meanwhile is left alone. The newest card stays on the spot and each older one moves further
// left: three cards at spacing 15 end up 30, 15 and 0 left of it.
void CardsetThreePair::respace(int seat, bool pairPile, float spacing) {
    const engine::RefVector<Card>& pile = pairPile ? getPairPile(seat) : getDropPile(seat);
    if (pile.size() < 2) return;
    const size_t last = pile.size() - 1;
    const engine::Vec2 spot =
        pairPile ? pairPosition(seat, static_cast<int>(last)) : dropPosition(seat, static_cast<int>(last));
    for (size_t i = 0; i < last; ++i) {
        const float shift = static_cast<float>(last - i) * spacing;
        pile.at(i)->runAction(engine::MoveTo::create(kRespaceSeconds, engine::Vec2(spot.x - shift, spot.y)));
    }
}

// Makes a new card in the middle of the screen, even for seat 0, where the own hand stays
// untouched. The card is pushed before its place is asked, hence the index of size minus one.
// Drawn pairs spread wider, 25 apart instead of 15.
void CardsetThreePair::getCardToPairPos(int seat, int cardId) {
    engine::Log::format("CardsetThreePair::getCardToPairPos , seat : %d , card_id : %d", seat, cardId);
    if (!isSeat(seat) || cardHolder == nullptr) return;
    auto& pile = pairPiles[static_cast<size_t>(seat)];
    Card* card = newPileCard(cardId);
    card->setPosition(engine::Vec2(visible().width / 2, visible().height / 2));
    addToHolder(card, kPairZOrder, seat);
    pile.pushBack(card);
    card->runAction(engine::Spawn::create(
        engine::MoveTo::create(kFromMiddleSeconds, pairPosition(seat, static_cast<int>(pile.size() - 1))),
        pulse(1.2f, kPileScale, kFromMiddleSeconds)));
    respaceLater(seat, true, kDrawnPairSpacing, kFromMiddleSeconds + kRespaceAfter);
}

void CardsetThreePair::getCardToDropPos(int seat, int cardId) {
    engine::Log::format("CardsetThreePair::getCardToDropPos , seat : %d , card_id : %d", seat, cardId);
    if (!isSeat(seat) || cardHolder == nullptr) return;
    auto& pile = dropPiles[static_cast<size_t>(seat)];
    Card* card = newPileCard(cardId);
    card->setPosition(engine::Vec2(visible().width / 2, visible().height / 2));
    addToHolder(card, kDropZOrder, seat);
    pile.pushBack(card);
    flyIntoPile(card, dropPosition(seat, static_cast<int>(pile.size() - 1)), kFromMiddleSeconds, 1.2f, true, 0.0f);
    respaceLater(seat, false, kPileSpacing, kFromMiddleSeconds + kRespaceAfter);
}

// Seat 0 must give up a card it really holds, while another seat's hand is not known here and its
// card is made anew at the seat point.
void CardsetThreePair::playCardToDropPos(int seat, int cardId) {
    engine::Log::format("CardsetThreePair::playCardToDropPos , seat : %d , card_id : %d", seat, cardId);
    if (!isSeat(seat)) return;
    if (seat == 0) {
        moveToMyDropCard(cardId);
    } else {
        moveToOtherDropCard(seat, cardId);
    }
}

void CardsetThreePair::playCardToPairPos(int seat, const engine::RefVector<engine::BoxedInt>& ids) {
    engine::Log::format("CardsetThreePair::playCardToPairPos , seat : %d , cards : %zu", seat, ids.size());
    if (!isSeat(seat) || ids.empty()) return;
    if (seat == 0) {
        moveToMyPairCard(ids);
    } else {
        moveToOtherPairCard(seat, ids);
    }
}

void CardsetThreePair::moveToOtherDropCard(int seat, int cardId) {
    if (!isSeat(seat) || cardHolder == nullptr) return;
    auto& pile = dropPiles[static_cast<size_t>(seat)];
    Card* card = newPileCard(cardId);
    card->setPosition(seatPoint(seat));
    addToHolder(card, kDropZOrder, seat);
    pile.pushBack(card);
    flyIntoPile(card, dropPosition(seat, static_cast<int>(pile.size() - 1)), kFromMiddleSeconds, 1.2f, true, 0.0f);
    respaceLater(seat, false, kPileSpacing, kFromMiddleSeconds + kRespaceAfter);
}

void CardsetThreePair::moveToOtherPairCard(int seat, const engine::RefVector<engine::BoxedInt>& ids) {
    if (!isSeat(seat) || cardHolder == nullptr) return;
    auto& pile = pairPiles[static_cast<size_t>(seat)];
    // Each card gets its index as it is pushed, so a pile of two continues with 2 and 3. One
    // spread after the loop serves them all, because they fly for the same time.
    for (const engine::BoxedInt* id : ids) {
        Card* card = newPileCard(id->getValue());
        card->setPosition(seatPoint(seat));
        addToHolder(card, kPairZOrder, seat);
        pile.pushBack(card);
        flyIntoPile(card, pairPosition(seat, static_cast<int>(pile.size() - 1)), kFromHandSeconds, 1.2f, false, 0.0f);
    }
    respaceLater(seat, true, kPileSpacing, kFromHandSeconds + kRespaceAfter);
}

void CardsetThreePair::moveToMyDropCard(int cardId) {
    if (cardHolder == nullptr || getCountCard() == 0) return;
    // Only the first card with this id leaves, and an id the hand lacks changes nothing. The gap
    // is closed last, once the card is off the hand.
    for (int slot = 0; slot < getCountCard(); ++slot) {
        Card* card = getCardAt(slot);
        if (card == nullptr || card->getID() != cardId) continue;
        auto& pile = dropPiles[0];
        pile.pushBack(card);
        moveOutOfHand(card, kDropZOrder, kMyDropTag);
        flyIntoPile(card, dropPosition(0, static_cast<int>(pile.size() - 1)), kFromHandSeconds, 1.5f, true, kHandPause);
        closeGap(1);
        return;
    }
}

void CardsetThreePair::moveToMyPairCard(const engine::RefVector<engine::BoxedInt>& ids) {
    if (cardHolder == nullptr || getCountCard() == 0) return;
    // The cards are collected before any is moved, because taking one out changes the slots the
    // loop counts through.
    std::vector<Card*> leaving;
    for (int slot = 0; slot < getCountCard(); ++slot) {
        Card* card = getCardAt(slot);
        if (card != nullptr && holds(ids, card->getID())) leaving.push_back(card);
    }
    auto& pile = pairPiles[0];
    for (Card* card : leaving) {
        // Asked before the push, so the index is the present size: the same place the other
        // methods get from size minus one after it.
        const engine::Vec2 target = pairPosition(0, static_cast<int>(pile.size()));
        pile.pushBack(card);
        moveOutOfHand(card, kPairZOrder, card->getTag());
        flyIntoPile(card, target, kFromHandSeconds, 1.5f, false, kHandPause);
    }
    if (!leaving.empty()) closeGap(static_cast<int>(leaving.size()));
}

bool CardsetThreePair::moveDropCardToPairPile(int fromSeat, int cardId, int toSeat) {
    if (!isSeat(fromSeat) || !isSeat(toSeat) || cardHolder == nullptr) return false;
    auto& from = dropPiles[static_cast<size_t>(fromSeat)];
    const auto found =
        std::find_if(from.begin(), from.end(), [cardId](const Card* card) { return card->getID() == cardId; });
    if (found == from.end()) return false;
    engine::Log::format("CardsetThreePair::moveDropCardToPairPile , from : %d , card_id : %d , to : %d", fromSeat,
                        cardId, toSeat);
    Card* card = *found;
    // Held across the change of piles, so that the card survives even if the drop pile had the
    // last reference to it.
    card->retain();
    from.eraseObject(card);
    auto& to = pairPiles[static_cast<size_t>(toSeat)];
    to.pushBack(card);
    card->release();
    card->setLocalZOrder(kPairZOrder);
    // The card normally stays on the holder and only sinks from the drop order to the pair order.
    // When it has to change parent, it does so without cleanup.
    if (card->getParent() != cardHolder) {
        card->removeFromParentAndCleanup(false);
        cardHolder->addChild(card, kPairZOrder, card->getTag());
    }
    card->runAction(engine::Sequence::create(
        engine::MoveTo::create(kFromHandSeconds, pairPosition(toSeat, static_cast<int>(to.size() - 1))),
        engine::CallFunc::create([card] { card->setShadow(false); })));
    respaceLater(toSeat, true, kPileSpacing, kFromHandSeconds + kRespaceAfter);
    return true;
}

void CardsetThreePair::showAllDropCards(int seat, const engine::RefVector<engine::BoxedInt>& ids) {
    if (!isSeat(seat) || cardHolder == nullptr) return;
    auto& pile = dropPiles[static_cast<size_t>(seat)];
    for (const engine::BoxedInt* id : ids) {
        Card* card = newPileCard(id->getValue());
        addToHolder(card, kDropZOrder, seat);
        pile.pushBack(card);
        card->setPosition(dropPosition(seat, static_cast<int>(pile.size() - 1)));
        card->setScale(kPileScale);
        card->setShadow(true);
    }
    // The cards are placed at rest without a flight, but at seats 2 and 4 they still lie on one
    // spot until this spread runs.
    respaceLater(seat, false, kPileSpacing, kFromMiddleSeconds + kRespaceAfter);
}

void CardsetThreePair::showAllPairCards(int seat, const engine::RefVector<engine::BoxedInt>& ids) {
    if (!isSeat(seat) || cardHolder == nullptr) return;
    // Other seats' pairs fly in from the seat point, while the own ones are made in place and
    // never taken from the hand.
    if (seat != 0) {
        moveToOtherPairCard(seat, ids);
        return;
    }
    auto& pile = pairPiles[0];
    for (const engine::BoxedInt* id : ids) {
        Card* card = newPileCard(id->getValue());
        addToHolder(card, kPairZOrder, 0);
        pile.pushBack(card);
        card->setPosition(pairPosition(0, static_cast<int>(pile.size() - 1)));
        card->setScale(kPileScale);
    }
}

void CardsetThreePair::clearAtSeat(int seat) {
    if (!isSeat(seat)) return;
    pairPiles[static_cast<size_t>(seat)].clear();
    dropPiles[static_cast<size_t>(seat)].clear();
}
