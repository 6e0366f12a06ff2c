#pragma once

#include <string>
#include <vector>

#include "engine/BoxedInt.h"
#include "engine/Geometry.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/ui/Layout.h"
#include "games/Card.h"
#include "games/catte/CatteCardType.h"
#include "games/catte/UserPos.h"

// What one opponent puts on the Catte table, over the whole screen around the seat's origin: the
// card just played (on the seat's play spot), the fold row of earlier tricks (won cards face up,
// folded or beaten ones face down), the two showdown cards and the seat's status badge. It shows
// what the table tells it and holds no rule.
class CardsetOfUserCatte : public engine::ui::Layout {
public:
    static constexpr int kBadgeTag = 101;
    static constexpr int kBadgeZOrder = 100;
    static constexpr int kRevealedZOrder = 10101;
    static constexpr size_t kFoldLimit = 4;

    // Autoreleased; null when initialisation fails.
    static CardsetOfUserCatte* create(UserPos seat, const engine::Vec2& origin);
    ~CardsetOfUserCatte() override;

    virtual bool getHasFirstDisplayCard() const { return hasFirstDisplayCard; }
    virtual void setHasFirstDisplayCard(bool shown) { hasFirstDisplayCard = shown; }
    virtual bool getHasFirstMoveCard() const { return hasFirstMoveCard; }
    virtual void setHasFirstMoveCard(bool moved) { hasFirstMoveCard = moved; }
    virtual bool getHasFirstFoldCard() const { return hasFirstFoldCard; }
    virtual void setHasFirstFoldCard(bool folded) { hasFirstFoldCard = folded; }

    bool init(UserPos seat, const engine::Vec2& origin);
    using engine::ui::Layout::init;

    // The opponent played this card face up; -1, or a card already laid this hand, does nothing.
    void moveCard(int cardId, CatteCardType kind);
    // The opponent folded a card face down.
    void foldCard();
    // The opponent's played card was beaten.
    void foldCardEat();
    // The opponent won the trick with its played card.
    void winCard();
    // The seat's cards already put down, into the fold row at rest.
    void addListCard(const engine::RefVector<engine::BoxedInt>& ids);
    // The showdown: one card face down on the play spot, the other shown over it.
    void showCard(int hiddenCardId, int shownCardId);
    void moveShowCard(int cardId, bool flip);
    void showGucTung();
    // The result: the face-down showdown card takes the last card's id and turns up.
    void showAllCard(int lastCardId, bool isWinner);
    void setFocus(int cardId);
    void setStatus(CatteCardType kind);
    // A kind-1 badge goes only when forced.
    void removeStatus(bool force);
    void turnOff_Effect_DispalyCard(bool off);
    // Empties the layer: cards, badge, lists, and the played and shown cards it remembers.
    void clear();
    void reset();

    engine::Vec2 getFoldCardPos(int index) const;
    engine::Vec2 getMoveCardPos() const;
    void startAnimFoldCard(engine::Node* card);
    void startAnimFoldCardFromHand(engine::Node* card);
    void callBackAnimFoldCard(engine::Node* card);
    void callBackShowCard_Step1(engine::Node* card);
    void callBackShowCard_Step2(engine::Node* card);

    UserPos getSeat() const { return seat; }
    const engine::Vec2& getOrigin() const { return origin; }
    const engine::RefVector<Card>& getFoldCards() const { return foldCards; }
    const engine::RefVector<Card>& getShowCards() const { return showCards; }
    Card* getPlayedCard() const { return playedCard; }
    Card* getShownCard() const { return shownCard; }
    CatteCardType getStatus() const { return status; }

    std::string getTypeName() const override { return "CardsetOfUserCatte"; }

private:
    CardsetOfUserCatte() = default;
    // Seats whose fold row grows toward the left: the new card lands at one place, the earlier
    // ones slide away.
    bool rowGrowsLeft() const;
    void darkenFoldRow();
    Card* newCard(int cardId) const;

    bool hasFirstDisplayCard = false;
    bool hasFirstMoveCard = false;
    bool hasFirstFoldCard = false;
    UserPos seat = kUserPos_TopCentre;
    engine::Vec2 origin;
    engine::RefVector<Card> foldCards;
    // Kept by reference and forgotten on clear and reset, so no highlight touches a removed card.
    engine::RefPtr<Card> playedCard;
    engine::RefVector<Card> showCards;
    engine::RefPtr<Card> shownCard;
    CatteCardType status = kCatteCard_None;
    bool gucTungShown = false;
    // The ids this seat has put down this hand, played or reloaded into its row, until clear.
    std::vector<int> laidCardIds;
};
