#pragma once

#include <string>

#include "engine/BoxedInt.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "games/Card.h"
#include "games/catte/CatteCardType.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

// The local player's Catte hand at the bottom centre of the table: up to six face-up cards, one of
// which a tap raises. It animates the player's own cards through a hand (played to the middle,
// folded or beaten into the fold row, won face up, shown at the showdown) and shows the seat's
// status badge. It checks no rule and sends nothing: the table reads the raised card and calls the
// operations when the server answers.
class CardsetCattle : public engine::Layer {
public:
    // The rank order the hand was made for.
    TypeCardPlay getTypeCardPlay() const { return typeCard; }
    static constexpr int kBadgeTag = 101;
    static constexpr int kBadgeZOrder = 1100;

    // Autoreleased; null when initialisation fails.
    static CardsetCattle* create(int maxCards, TypeCardPlay kind);
    ~CardsetCattle() override;

    void update(float dt) override;
    bool init() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    virtual bool getHasFirstDisplayCard() const { return hasFirstDisplayCard; }
    virtual void setHasFirstDisplayCard(bool shown) { hasFirstDisplayCard = shown; }
    virtual bool getHasFirstMoveCard() const { return hasFirstMoveCard; }
    virtual void setHasFirstMoveCard(bool moved) { hasFirstMoveCard = moved; }

    // The table's node for the cards in the middle (played and shown cards).
    void setCardHolder(engine::Node* holder) { cardHolder.reset(holder); }
    // The table's node for the player's fold row and status badge.
    void setFoldCardHolder(engine::Node* holder) { foldCardHolder.reset(holder); }

    // A dealt card at the right end; `animate` opens it with a spring. A full hand does not take it
    // (logged).
    virtual void addCard(Card* card, bool animate);
    // addCard, telling whether the hand took the card.
    bool takeCard(Card* card, bool animate);
    // A face-up card of that id at the right end, as a hand is rebuilt; false (logged) for an id no
    // card has or a full hand.
    bool addFaceUpCard(int id);
    // The cards the player has already put down, into the fold row at rest.
    virtual void addListCard(const engine::RefVector<engine::BoxedInt>& ids);
    // The raised card's id; -1 when none is raised.
    virtual int getCardIdSelect() const;
    virtual void requestPlay();
    virtual void playCard(int cardId);
    // The hand card of that id folded; an id the hand does not hold (-1 among them) beats the
    // player's card in the middle, if one lies there.
    virtual void foldCard(int cardId);
    virtual void winCard();
    virtual void displayCard(int cardId);
    virtual void showAllCard(int lastCardId, bool isWinner);
    virtual void setStatus(CatteCardType kind);
    // A kind-1 badge goes only when forced.
    virtual void removeStatus(bool force);
    virtual void turnOff_Effect_DispalyCard(bool off);
    // Empties the hand, the fold row and the badge for the next hand.
    virtual void reset();

    int getCountCard() const { return countCard; }
    int getSlotWidth() const { return slotWidth; }
    int getCardsetWidth() const { return cardsetWidth; }
    int getFoldCount() const { return foldCount; }
    CatteCardType getStatus() const { return status; }
    Card* getCardAt(int slot) const;
    Card* getFocusCard() const { return focusCard; }
    const engine::RefVector<Card>& getDisplayedCards() const { return displayedCards; }
    // Where the card of slot `slot` rests in the hand.
    engine::Vec2 slotPosition(int slot) const;
    // Where fold-row card `index`, of that size, rests in the fold holder.
    engine::Vec2 foldPosition(int index, const engine::Size& cardSize) const;

    std::string getTypeName() const override { return "CardsetCattle"; }

protected:
    CardsetCattle(int maxCards, TypeCardPlay kind);

    void resetTagCard();
    void resizeCardset();
    void createEventListener();
    // Re-tags the cards left in the hand and lays them out again after `left` cards went.
    void closeGap(int left);
    // Moves the middle card of this trick (the card holder's first under tags 0 to the count) into
    // the fold row; false when there is none.
    bool foldFromHolder(bool darken);
    void logCall(const char* operation, int value) const;

private:
    void measureHand();
    void placeHand();
    Card* handCardWithId(int cardId) const;
    Card* holderCard() const;

    int slotWidth = 0;
    bool hasFirstDisplayCard = false;
    bool hasFirstMoveCard = false;
    int countCard = 0;
    int cardsetWidth = 0;
    bool isTouch = false;
    engine::RefPtr<engine::Node> cardHolder;
    engine::Vec2 touchStart;
    TypeCardPlay typeCard;
    engine::EventListenerTouchOneByOne* listener = nullptr;
    int maxCard;
    // Kept by reference and forgotten on reset, so no highlight touches a card gone from the table.
    engine::RefPtr<Card> focusCard;
    engine::RefPtr<engine::Node> foldCardHolder;
    int foldCount = 0;
    engine::RefVector<Card> displayedCards;
    CatteCardType status = kCatteCard_None;
};
