#pragma once

#include <vector>

#include "engine/BoxedInt.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "games/Card.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The local player's Tiến Lên hand: up to thirteen face-up cards in one row along the bottom of the
// table. Taps and swipes raise and lower cards, a long press drags one card or a run of raised cards
// to another place, and an upward swipe plays the raised cards. It checks no rule: the selection goes
// to the server as it is, and cards leave only when the server's answer calls playCard.
class CardsetTLMN : public engine::Layer {
public:
    static constexpr int kShadowTag = 200;
    static constexpr float kLongPressSeconds = 0.35f;

    static CardsetTLMN* create(int maxCards, TypeCardPlay kind);
    ~CardsetTLMN() override;

    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // Ends the gesture as a release without its move would: drags drop, a play waiting for it runs.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void setCardHolder(engine::Node* board) { cardHolder = board; }
    void addCard(Card* card);
    void reset();
    // Sends the raised cards' ids, in slot order, as a play.
    void requestPlay();
    // The server's confirmation of the local player's play: those cards move to the board (and are
    // appended to `moved`). During a swipe or a long press it waits for the gesture to end.
    void playCard(const std::vector<int>& ids, engine::RefVector<Card>& moved);
    // Another move has reached the board: a play still waiting for its gesture no longer goes there.
    void boardReplaced() { pendingPlayOnBoard = false; }
    // Whether any of those cards is still in the hand.
    bool holdsAnyOf(const std::vector<int>& ids) const;

    int countLeft(int index) const;
    int countRight(int index) const;
    void choseMultyCard(int current, int previous);
    void reTagSingleMoveCard(int from, int to);
    void rePosSingleMoveCard(int from, int to);
    void reTagMultyMoveCard(int pressed, int to);
    void rePosMultyMoveCard(int pressed, int to);
    void touchMoveMultyCard(int pressed, const engine::Vec2& point);
    void addCardShadow(int slot, int tag);
    void resizeCardset();
    void resetTagCard();
    void callbackStartCardUp(engine::Node* card);
    void callbackLastCardDown(engine::Node* card);

    int getCountCard() const { return countCard; }
    int getSlotWidth() const { return slotWidth; }
    int getCardsetWidth() const { return cardsetWidth; }
    Card* getCardAt(int slot) const;
    engine::Vec2 slotPosition(int slot) const;

    std::string getTypeName() const override { return "CardsetTLMN"; }

private:
    CardsetTLMN(int maxCards, TypeCardPlay kind);
    void placeAtBottom();
    int indexAt(const engine::Vec2& point) const;
    int clampIndex(int index) const;
    void startLongPress();
    void endDrag();
    void endGesture();
    bool gestureRunning() const;
    // Takes the played cards out of the hand; onto the board, after `clearBoard`, when `toBoard`.
    void takePlayedCards(const std::vector<int>& ids, engine::RefVector<Card>& moved, bool toBoard, bool clearBoard);
    void removeShadows();
    void moveToSlot(Card* card, int slot);
    void setSlot(Card* card, int slot);
    float cardWidth() const;
    float cardHeight() const;

    int maxCard;
    TypeCardPlay typeCard;
    int countCard = 0;
    int slotWidth = 0;
    int cardsetWidth = 0;
    engine::Node* cardHolder = nullptr;
    bool isTouch = false;
    engine::Vec2 touchStart;
    float pressTime = 0.0f;
    bool isLongPress = false;
    bool isSwipeSelecting = false;
    int lastSwipeIndex = -1;
    bool isSingleDrag = false;
    bool isGroupDrag = false;
    int pressedIndex = -1;
    int groupLeft = 0;
    int groupRight = 0;
    // A confirmed play that came during a gesture, applied when the gesture ends.
    std::vector<int> pendingPlay;
    bool hasPendingPlay = false;
    bool pendingPlayOnBoard = false;
};
