/*
 * Lays out a hand of cards in three rows of five slots and lets the player swap two cards by
 * dragging one onto the other. A card's node tag is its slot number, counted from the bottom left,
 * and drawing order, hit tests, captions and the list of ids all rest on it. A touch is recorded
 * when it begins, turned into a drag by the next frame's update, and ended by a drop or a cancel;
 * a completed swap is reported to the delegate. The rest captions the rows and shades the cards
 * while rows are compared.
 */
#include "games/maubinh/CardsetMaubinh.h"

#include <algorithm>

#include "Utils/Utility.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "games/maubinh/MaubinhArrangeDelegate.h"

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 3;
constexpr int kLastColumn = kColumns - 1;
constexpr int kColumnWidth = 100;
// The two ends of the front row hold no card.
constexpr int kFrontRowLeftEnd = 10;
constexpr int kFrontRowRightEnd = 14;
constexpr int kLastRowCaptionTag = CardsetMaubinh::kFirstRowCaptionTag + kRows - 1;
constexpr float kWidth = 500.0f;
constexpr float kHeight = 390.0f;
constexpr float kBottom = 75.0f;
// The touch area reaches this far past the sides and above the top.
constexpr float kSideReach = 50.0f;
constexpr float kTopReach = 25.0f;
constexpr float kCaptionBelowRow = 25.0f;
constexpr float kCompareCaptionScale = 1.4285714f;
// Cards at rest use their slot tag as z-order, so 100 lifts the dragged card above them, while the
// row captions at 1000 still cover it.
constexpr int kDraggedZOrder = 100;
constexpr int kRowCaptionZOrder = 1000;
constexpr int kCompareCaptionZOrder = 100;

// The slot of the n-th card added: the back and middle rows fill up, then columns 1 to 3 on top.
int tagOfCard(int index) { return index < kFrontRowLeftEnd ? index : index + 1; }

// Vertical measures are multiplied by this ratio where they are used; horizontal ones such as the
// width and the side reach stay fixed.
float heightRatio() { return Utility::getHeightRatio(); }

}  // namespace

CardsetMaubinh* CardsetMaubinh::create(int highestTag, TypeCardPlay kind) {
    auto* hand = new CardsetMaubinh(highestTag, kind);
    return engine::finishCreate(hand, hand->init());
}

CardsetMaubinh::CardsetMaubinh(int highest, TypeCardPlay kind) : highestTag(highest), typeCard(kind) {}

CardsetMaubinh::~CardsetMaubinh() {
    delegate_ = nullptr;
    listener = nullptr;
}

bool CardsetMaubinh::init() {
    if (!engine::Layer::init()) return false;
    placeOnTable();
    removeChildByTag(kCompareCaptionTag);
    listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    // Without it a touch the system takes away would leave the press active, and every later one ignored.
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { cancelTouch(); };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
    setEventTouchEnable(true);
    // Needed for dragging: the card is picked up in update(), not in the touch callback.
    scheduleUpdate();
    return true;
}

// Centres the hand horizontally: with a visible width of 1280, x is (1280 - 500) / 2 = 390.
// reset() calls it again to undo any later move or resize.
void CardsetMaubinh::placeOnTable() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    setContentSize(engine::Size(kWidth, kHeight * heightRatio()));
    setPosition(engine::Vec2((visible.width - kWidth) / 2, kBottom * heightRatio()));
}

// A disabled listener hears no end of the touch it holds, so switching off ends the press here.
void CardsetMaubinh::setEventTouchEnable(bool enabled) {
    if (listener != nullptr) listener->setEnabled(enabled);
    if (!enabled) cancelTouch();
}

// --- Cards and slots ---

Card* CardsetMaubinh::getCardAt(int tag) const {
    // Null for an empty slot, for a tag outside the slots, and for a child that is not a card, so
    // callers can loop over all slots and test the result.
    if (tag < 0 || tag > highestTag) return nullptr;
    return dynamic_cast<Card*>(getChildByTag(tag));
}

// The centre of a slot in the hand's own coordinates. Tag 7 is row 1, column 2: with a column
// width of 100, x is half a card plus 200 and y is one and a half card heights. tagAt() is the
// reverse and must keep the same grid.
engine::Vec2 CardsetMaubinh::slotPosition(int tag, const engine::Size& cardSize) const {
    const int row = tag / kColumns;
    const int column = tag % kColumns;
    return {cardSize.width / 2 + static_cast<float>(column * columnWidth),
            cardSize.height / 2 + static_cast<float>(row) * cardSize.height};
}

// The side margins count as the outer columns: x = -30 divides to column 0, and x = 530 gives 5,
// which is cut to 4. The row is not cut, so a point above the front row can give 15 or more, which
// callers must expect. Without a usable row height the result is -1.
int CardsetMaubinh::tagAt(const engine::Vec2& point) const {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    const float height = rowHeight();
    if (height <= 0.0f) return -1;
    const int row = static_cast<int>(static_cast<float>(y) / height);
    const int column = std::min(x / columnWidth, kLastColumn);
    return row * kColumns + column;
}

// Rows stand at the cards' own height, whatever the hand's height.
float CardsetMaubinh::rowHeight() const {
    for (int tag = 0; tag <= highestTag; ++tag) {
        if (const Card* card = getCardAt(tag)) return card->getContentSize().height;
    }
    // With no card to measure, the rows share the hand's height equally.
    return getContentSize().height / kRows;
}

engine::Rect CardsetMaubinh::touchArea() const {
    const engine::Size size = getContentSize();
    return {-kSideReach, 0.0f, size.width + 2 * kSideReach, size.height + kTopReach * heightRatio()};
}

// countCard picks the slot, so the order of the calls decides where the cards go: the tenth card
// gets tag 9, the eleventh skips the empty corner and gets 11. The slot position is also stored as
// the card's origin. A null card or one beyond the limit is not added.
void CardsetMaubinh::addCard(Card* card) {
    if (card == nullptr) return;
    if (countCard >= kCardCount) {
        engine::Log::format("CardsetMaubinh::addCard: %d cards held already; card %d ignored", countCard,
                            card->getID());
        return;
    }
    const int tag = tagOfCard(countCard);
    const engine::Vec2 place = slotPosition(tag, card->getContentSize());
    card->setPosition(place);
    card->setOrgirinPos(place);
    addChild(card, tag, tag);
    ++countCard;
}

// The ids in slot order, bottom row first, with empty slots left out. Since a swap exchanges tags,
// the list follows the player's current arrangement.
engine::RefVector<engine::BoxedInt> CardsetMaubinh::getListCard_NEW() const {
    engine::RefVector<engine::BoxedInt> ids;
    for (int tag = 0; tag <= highestTag; ++tag) {
        if (const Card* card = getCardAt(tag)) ids.pushBack(engine::BoxedInt::create(card->getID()));
    }
    return ids;
}

void CardsetMaubinh::reset() {
    // This takes the captions and a card being dragged as well, so the press and drag flags below
    // must be cleared with it; switching touch on does not clear them.
    removeAllChildren();
    countCard = 0;
    columnWidth = kColumnWidth;
    isTouch = false;
    isResolved = false;
    isDrag = false;
    selectedTag = -1;
    placeOnTable();
    setScale(1.0f);
    setEventTouchEnable(true);
}

// --- Captions and shading ---

void CardsetMaubinh::checkCard_NEW(MBType chiDau, MBType chiGiua, MBType chiCuoi) {
    // Row 0 is the bottom one, so the types are listed in the reverse of the parameter order.
    const MBType rowTypes[kRows] = {chiCuoi, chiGiua, chiDau};
    for (int row = 0; row < kRows; ++row) {
        const Card* first = nullptr;
        // The row is measured by its first card; in the front row that is normally tag 11, since
        // the ends stay empty. A row without cards is passed over.
        for (int tag = row * kColumns; tag < (row + 1) * kColumns && first == nullptr; ++tag) first = getCardAt(tag);
        if (first == nullptr) continue;
        const int captionTag = kFirstRowCaptionTag + row;
        // The old caption goes first, so repeated calls don't stack captions, and a type that
        // yields no sprite leaves the row without one.
        removeChildByTag(captionTag);
        engine::Sprite* caption = Utility::createTextTypeChi_NEW(rowTypes[row]);
        if (caption == nullptr) continue;
        const float height = first->getContentSize().height;
        // The row's centre: with cards 130 high, row 1 gives 65 + 130 = 195, and the caption then
        // sits 25 lower at a height ratio of 1.
        const int y = static_cast<int>(height / 2 + static_cast<float>(row) * height);
        caption->setPosition(
            engine::Vec2(getContentSize().width / 2, static_cast<float>(y) - kCaptionBelowRow * heightRatio()));
        addChild(caption, kRowCaptionZOrder, captionTag);
    }
}

void CardsetMaubinh::removeTextChi() { removeCaptions(kFirstRowCaptionTag, kLastRowCaptionTag); }

void CardsetMaubinh::removeCaptions(int firstTag, int lastTag) {
    for (int tag = firstTag; tag <= lastTag; ++tag) removeChildByTag(tag);
}

void CardsetMaubinh::setShadowOfRows(int firstTag, int lastTag, bool shown) {
    for (int tag = firstTag; tag <= lastTag; ++tag) {
        if (Card* card = getCardAt(tag)) card->setShadow(shown);
    }
}

// Shades the whole hand, then clears the shade from the row being compared, so each step also
// undoes the highlight of the one before. Any step other than the two tested below means the
// bottom row.
void CardsetMaubinh::showCardCompare_NEW(kStatusGame_MB step, MBType type) {
    removeTextChi();
    setShadowOfRows(0, highestTag, true);
    int first = 0;
    if (step == kStatusGameMB_CompareChiDau) {
        first = kFrontRowLeftEnd;
    } else if (step == kStatusGameMB_CompareChiGiua) {
        first = kColumns;
    }
    int y = 0;
    for (int tag = first; tag < first + kColumns; ++tag) {
        if (Card* card = getCardAt(tag)) {
            card->setShadow(false);
            // Read from the cards themselves, so the caption follows where the row actually
            // stands.
            y = static_cast<int>(card->getPositionY());
        }
    }
    removeChildByTag(kCompareCaptionTag);
    engine::Sprite* caption = Utility::createTextTypeChi_NEW(type);
    if (caption == nullptr) return;
    caption->setScale(kCompareCaptionScale);
    caption->setPosition(
        engine::Vec2(getContentSize().width / 2, static_cast<float>(y) - kCaptionBelowRow * heightRatio()));
    addChild(caption, kCompareCaptionZOrder, kCompareCaptionTag);
}

void CardsetMaubinh::setNormal() {
    // Removes every child tagged from the comparison caption to the last row caption. The
    // comparison tag must therefore stay the lowest of them, and no other child may use a tag in
    // that range.
    removeCaptions(kCompareCaptionTag, kLastRowCaptionTag);
    setShadowOfRows(0, highestTag, false);
}

// --- Touches ---

bool CardsetMaubinh::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // The press state belongs to one touch: a second finger is not claimed.
    if (isTouch || countCard == 0) return false;
    // Kept in the hand's coordinates because pickUp() reads it later, when the touch itself is no
    // longer at hand.
    touchStart = convertToNodeSpace(touch->getLocation());
    isTouch = touchArea().containsPoint(touchStart);
    if (isTouch) isResolved = false;
    return isTouch;
}

void CardsetMaubinh::update(float /*dt*/) {
    if (isTouch && !isResolved) pickUp();
}

// Picks the card under the touch's start, once per touch; a start above the highest slot picks
// nothing and stays unresolved.
void CardsetMaubinh::pickUp() {
    const int tag = tagAt(touchStart);
    // Returning before isResolved is set makes update() try again each frame until the touch ends.
    if (tag > highestTag) return;
    if (Card* card = getCardAt(tag)) {
        selectedTag = tag;
        isDrag = true;
        card->setUpDown(true);
        card->setBorderDrag(true);
        card->setPosition(touchStart);
        card->setLocalZOrder(kDraggedZOrder);
    }
    // Set for an empty slot too, so such a touch drags nothing for as long as it lasts.
    isResolved = true;
}

void CardsetMaubinh::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    // Moves that arrive before update() has picked a card up are ignored.
    if (!isDrag) return;
    Card* dragged = getCardAt(selectedTag);
    if (dragged == nullptr) return;
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    dragged->setPosition(point);
    dragged->setBorderDrag(true);
    showBorderUnder(point, dragged);
}

void CardsetMaubinh::showBorderUnder(const engine::Vec2& point, const Card* dragged) {
    const bool inside = touchArea().containsPoint(point);
    // No slot has tag -1, so outside the touch area every border but the dragged card's goes out.
    const int target = inside ? tagAt(point) : -1;
    for (int tag = 0; tag <= highestTag; ++tag) {
        Card* card = getCardAt(tag);
        if (card != nullptr && card != dragged) card->setBorderDrag(tag == target);
    }
}

void CardsetMaubinh::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    // Cleared before anything else: a tap that ends before the next update() is then never picked
    // up and moves no card.
    isTouch = false;
    if (!isDrag) return;
    if (Card* dragged = getCardAt(selectedTag)) {
        const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
        if (touchArea().containsPoint(point)) {
            dropOn(dragged, point);
        } else {
            returnToSlot(dragged);
        }
        // Uses the pointer fetched above, because after a swap selectedTag names the other card's
        // slot.
        endDrag(dragged);
    }
    isDrag = false;
}

// Ends the press as onTouchEnded() does, but the card always goes back to its own slot and nothing
// is swapped.
void CardsetMaubinh::cancelTouch() {
    isTouch = false;
    if (!isDrag) return;
    if (Card* dragged = getCardAt(selectedTag)) {
        returnToSlot(dragged);
        endDrag(dragged);
    }
    isDrag = false;
}

void CardsetMaubinh::endDrag(Card* dragged) {
    for (int tag = 0; tag <= highestTag; ++tag) {
        if (Card* card = getCardAt(tag)) card->setBorderDrag(false);
    }
    // A card still marked as up was not sent back by the drop, as when the drop found no card
    // under it.
    if (dragged->getUpDown()) returnToSlot(dragged);
}

void CardsetMaubinh::returnToSlot(Card* card) {
    card->runDown();
    card->setBorderDrag(false);
    // Takes the z-order from the tag, so a swap must set the new tags before calling this.
    card->setLocalZOrder(card->getTag());
}

// A drop on an empty end of the front row or on the card's own slot puts it back; one in the margin
// above the front row finds no card and leaves that to the end of the drag.
void CardsetMaubinh::dropOn(Card* dragged, const engine::Vec2& point) {
    const int target = tagAt(point);
    if (target == kFrontRowLeftEnd || target == kFrontRowRightEnd || target == dragged->getTag()) {
        returnToSlot(dragged);
        return;
    }
    if (Card* other = getCardAt(target)) swapCards(dragged, other);
}

// Exchanges tags first, then origins, then sends both cards home. Dragging tag 3 onto tag 11 gives
// the dragged card tag 11 and the slot in row 2, column 1, while the other takes row 0, column 3.
void CardsetMaubinh::swapCards(Card* dragged, Card* target) {
    const int from = dragged->getTag();
    const int to = target->getTag();
    dragged->setTag(to);
    target->setTag(from);
    dragged->setOrgirinPos(slotPosition(to, dragged->getContentSize()));
    target->setOrgirinPos(slotPosition(from, target->getContentSize()));
    for (Card* card : {dragged, target}) {
        // The target was never picked up, so it is marked as up here to go through the same return
        // as the dragged card.
        card->setUpDown(true);
        returnToSlot(card);
    }
    // Called last, so a delegate that reads the hand sees the new order.
    if (delegate_ != nullptr) delegate_->afterCardSwitch();
}
