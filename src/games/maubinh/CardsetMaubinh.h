#pragma once

#include <string>

#include "Controller/NewGameCoreController/NewMauBinhController/kStatusGame_MB.h"
#include "engine/BoxedInt.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "games/Card.h"
#include "mb.pb.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class MaubinhArrangeDelegate;

// The local player's thirteen Mậu Binh cards in three rows: the back row of five at the bottom
// (tags 0-4), the middle row of five (5-9) and the front row of three on top (11-13; the two ends
// 10 and 14 stay empty). A card's tag is its slot, row x 5 + column. Dragging one card onto another
// swaps the two and tells the delegate; the hand decides nothing of the game. It also writes the
// row kinds beside the rows and shades all rows but the one a reveal compares.
class CardsetMaubinh : public engine::Layer {
public:
    // The rank order the hand was made for.
    TypeCardPlay getTypeCardPlay() const { return typeCard; }
    static constexpr int kCardCount = 13;
    static constexpr int kCompareCaptionTag = 100;
    // The caption of row r has tag kFirstRowCaptionTag + r.
    static constexpr int kFirstRowCaptionTag = 101;

    static CardsetMaubinh* create(int highestTag, TypeCardPlay kind);
    ~CardsetMaubinh() override;

    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void setDelegate(MaubinhArrangeDelegate* delegate) { delegate_ = delegate; }
    // Switching off also ends a press in progress, the card going back to its slot.
    void setEventTouchEnable(bool enabled);
    // Into the next slot; a fourteenth card is ignored.
    void addCard(Card* card);
    // The card ids in tag order: back row, middle row, front row.
    engine::RefVector<engine::BoxedInt> getListCard_NEW() const;
    // The captions of the front, middle and back row, in this order (that of the row kinds).
    void checkCard_NEW(MBType chiDau, MBType chiGiua, MBType chiCuoi);
    void removeTextChi();
    // Shades every row but the one `step` compares and writes `type` enlarged under it.
    void showCardCompare_NEW(kStatusGame_MB step, MBType type);
    // No captions and no shade.
    void setNormal();
    // An empty hand, as after construction, with touches on.
    void reset();

    int getCountCard() const { return countCard; }
    Card* getCardAt(int tag) const;
    // Where a card of this size rests in the slot of `tag`, in the hand's coordinates.
    engine::Vec2 slotPosition(int tag, const engine::Size& cardSize) const;
    // The slot under a point of the hand.
    int tagAt(const engine::Vec2& point) const;
    engine::Rect touchArea() const;
    int getSelectedTag() const { return selectedTag; }
    bool isDragging() const { return isDrag; }

    std::string getTypeName() const override { return "CardsetMaubinh"; }

private:
    CardsetMaubinh(int highestTag, TypeCardPlay kind);
    void placeOnTable();
    void pickUp();
    float rowHeight() const;
    // Ends the press as a drop outside the hand would.
    void cancelTouch();
    void endDrag(Card* dragged);
    void dropOn(Card* dragged, const engine::Vec2& point);
    void swapCards(Card* dragged, Card* target);
    void returnToSlot(Card* card);
    void showBorderUnder(const engine::Vec2& point, const Card* dragged);
    void setShadowOfRows(int firstTag, int lastTag, bool shown);
    void removeCaptions(int firstTag, int lastTag);

    int highestTag;
    TypeCardPlay typeCard;
    int countCard = 0;
    int columnWidth = 100;
    MaubinhArrangeDelegate* delegate_ = nullptr;
    engine::EventListenerTouchOneByOne* listener = nullptr;
    bool isTouch = false;
    engine::Vec2 touchStart;
    bool isResolved = false;
    bool isDrag = false;
    int selectedTag = -1;
};
